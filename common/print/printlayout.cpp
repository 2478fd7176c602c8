#include "common/print/printlayout.h"

#include <QCoreApplication>

#include <algorithm>

namespace print {

namespace {

// Fills columns top to bottom and pages column by column. A small tolerance
// keeps a row that fits exactly from moving on through rounding.
QList<PageSlice> flow(PageKind kind, int count, double body, double firstBody, int columns,
                      const std::function<double(int)> &height) {
  QList<PageSlice> pages;
  PageSlice page{kind, {}};
  ColumnSpan column{0, 0};
  double used = 0;
  auto room = [&] { return (pages.isEmpty() ? firstBody : body) * (1 + 1e-9); };
  for (int i = 0; i < count; ++i) {
    const double h = height ? height(i) : 1.0;
    if (column.count > 0 && used + h > room()) {
      page.columns.append(column);
      if (page.columns.size() >= columns) {
        pages.append(page);
        page.columns.clear();
      }
      column = {i, 0};
      used = 0;
    }
    ++column.count;
    used += h;
  }
  if (column.count > 0) page.columns.append(column);
  if (!page.columns.isEmpty()) pages.append(page);
  return pages;
}

}  // namespace

int PageSlice::entryCount() const {
  int n = 0;
  for (const ColumnSpan &c : columns) n += c.count;
  return n;
}

QList<PageSlice> paginate(Sheet sheet, int count, const Measures &measures) {
  const int keyColumns = std::max(1, measures.keyColumns);
  QList<PageSlice> pages;
  if (sheet == Sheet::WordList) {
    pages = flow(PageKind::WordList, count, measures.body, measures.body, 1, measures.rowHeight);
    if (pages.isEmpty()) pages.append(PageSlice{PageKind::WordList, {}});
    return pages;
  }
  pages = flow(PageKind::Questions, count, measures.body, measures.body - measures.nameLine, 1, measures.rowHeight);
  if (pages.isEmpty()) {
    pages.append(PageSlice{PageKind::Questions, {}});
    return pages;
  }
  pages += flow(PageKind::AnswerKey, count, measures.body, measures.body, keyColumns, measures.keyHeight);
  return pages;
}

QString pageLabel(int page, int pages) { return QStringLiteral("%1 / %2").arg(page).arg(pages); }

namespace {

// The headings as source texts: the printed page shows them translated, the
// name proposed for a PDF file keeps them as they are.
const char *headingSource(PageKind kind) {
  switch (kind) {
    case PageKind::WordList: return QT_TRANSLATE_NOOP("printlayout", "단어 목록");
    case PageKind::Questions: return QT_TRANSLATE_NOOP("printlayout", "시험지");
    case PageKind::AnswerKey: return QT_TRANSLATE_NOOP("printlayout", "정답");
  }
  return "";
}

}  // namespace

QString pageHeading(PageKind kind) { return QCoreApplication::translate("printlayout", headingSource(kind)); }

QString bookNameOf(const QStringList &names) {
  if (names.isEmpty()) return {};
  if (names.size() == 1) return names.first();
  return QCoreApplication::translate("printlayout", "%1 외 %2권").arg(names.first()).arg(names.size() - 1);
}

QString nameOfBook(const QString &pathOrAddress) {
  QString name = pathOrAddress;
  while (name.endsWith(u'/')) name.chop(1);
  name = name.mid(name.lastIndexOf(u'/') + 1);
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot > 0) name.truncate(dot);
  return name.isEmpty() ? pathOrAddress : name;
}

QString proposedPdfName(const QString &bookName, Sheet sheet) {
  QString name = bookName.trimmed().isEmpty() ? QStringLiteral("단어장") : bookName.trimmed();
  for (QChar &c : name)
    if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) c = u'_';
  const PageKind kind = sheet == Sheet::WordList ? PageKind::WordList : PageKind::Questions;
  return name + u' ' + QString::fromUtf8(headingSource(kind)) + QStringLiteral(".pdf");
}

}  // namespace print
