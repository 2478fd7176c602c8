#include "common/print/sheetpainter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/textfile.h"

namespace print {

namespace {

// Latin, Greek, Cyrillic and IPA from DejaVu Sans, Hangul from Noto Sans CJK.
// (Latin taken from the CJK face loses its digits when a PDF's text is
// copied: they are substituted glyphs without a Unicode mapping.)
const QStringList kFamilies = {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK KR")};
constexpr double kMarginMm = 15;

// One face and size, measured on the device; line and ascent cover the
// Hangul fallback too, so mixed lines keep one pitch.
struct Style {
  QFont font;
  QFontMetricsF metrics;
  QPaintDevice *device;
  double line = 0;
  double ascent = 0;

  Style(double points, bool bold, QPaintDevice *device)
      : font(makeFont(points, bold)), metrics(font, device), device(device) {
    QFont hangul = font;
    hangul.setFamilies({kFamilies.last()});
    const QFontMetricsF fallback(hangul, device);
    ascent = std::max(metrics.ascent(), fallback.ascent());
    line = ascent + std::max(metrics.descent(), fallback.descent()) + std::max(metrics.leading(), 0.0);
  }

  static QFont makeFont(double points, bool bold) {
    QFont f;
    f.setFamilies(kFamilies);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
  }

  // Lines the text takes in the width; most entries take one and are not laid out.
  int lines(const QString &text, double width) const {
    if (text.isEmpty() || metrics.horizontalAdvance(text) <= width) return 1;
    QTextLayout layout(text, font, device);
    layout.setTextOption(wrapping());
    layout.beginLayout();
    int n = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
      l.setLineWidth(width);
      ++n;
    }
    layout.endLayout();
    return std::max(1, n);
  }

  // Draws the text from top in the width, wrapped, lines at this style's pitch.
  void draw(QPainter &painter, const QString &text, double x, double top, double width) const {
    painter.setFont(font);
    if (text.isEmpty()) return;
    if (metrics.horizontalAdvance(text) <= width) {
      painter.drawText(QPointF(x, top + ascent), text);
      return;
    }
    QTextLayout layout(text, font, device);
    layout.setTextOption(wrapping());
    layout.beginLayout();
    int n = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine(), ++n) {
      l.setLineWidth(width);
      l.setPosition(QPointF(0, n * line + ascent - l.ascent()));
    }
    layout.endLayout();
    layout.draw(&painter, QPointF(x, top));
  }

  static QTextOption wrapping() {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
  }
};

// The geometry of a sheet on one device, and the painting of its parts.
class Pages {
 public:
  Pages(const SheetSource &source, Sheet sheet, QPagedPaintDevice *device)
      : source_(source),
        sheet_(sheet),
        mm_(device->logicalDpiY() / 25.4),
        width_(device->width()),
        height_(device->height()),
        header_(11, true, device),
        headerSide_(9, false, device),
        footer_(9, false, device),
        word_(11, true, device),
        meaning_(10.5, false, device),
        number_(9, false, device),
        key_(10, false, device) {
    const int digits = int(QString::number(std::max<qsizetype>(1, source.entries.size())).size());
    numberWidth_ = number_.metrics.horizontalAdvance(QString(digits, u'0') + u'.') + 2 * mm_;
    gap_ = 4 * mm_;
    pad_ = 1.2 * mm_;
    headerHeight_ = header_.line + 5 * mm_;
    footerHeight_ = footer_.line + 4 * mm_;
    const double rest = width_ - numberWidth_;
    wordWidth_ = rest * 0.36 - gap_;
    meaningWidth_ = sheet == Sheet::WordList ? rest - wordWidth_ - gap_ : rest * 0.56 - gap_;
    keyColumnWidth_ = (width_ - gap_ * (kKeyColumns - 1)) / kKeyColumns;
  }

  static constexpr int kKeyColumns = 3;

  QList<PageSlice> paginate() {
    const int count = int(source_.entries.size());
    rowHeights_.resize(count);
    for (int i = 0; i < count; ++i) rowHeights_[i] = rowHeight(i);
    Measures m;
    m.body = bodyHeight();
    m.rowHeight = [this](int i) { return rowHeights_[i]; };
    m.keyHeight = [this](int i) { return keyHeight(i); };
    m.keyColumns = kKeyColumns;
    m.nameLine = nameLineHeight();
    return print::paginate(sheet_, count, m);
  }

  void paintPage(QPainter &painter, const PageSlice &page, int number, int total) {
    paintHeader(painter, page.kind);
    paintFooter(painter, number, total);
    double top = headerHeight_;
    if (page.kind == PageKind::Questions && number == 1) {
      paintNameLine(painter, top);
      top += nameLineHeight();
    }
    const double bottom = height_ - footerHeight_;
    for (int c = 0; c < page.columns.size(); ++c) {
      const ColumnSpan &span = page.columns[c];
      double y = top;
      for (int i = span.first; i < span.first + span.count; ++i) {
        const double h = page.kind == PageKind::AnswerKey ? keyHeight(i) : rowHeights_[i];
        // Only an entry taller than the whole body reaches past it.
        const bool clip = y + h > bottom;
        if (clip) {
          painter.save();
          painter.setClipRect(QRectF(0, y, width_, bottom - y));
        }
        switch (page.kind) {
          case PageKind::WordList: paintListRow(painter, i, y, h); break;
          case PageKind::Questions: paintQuestion(painter, i, y, h); break;
          case PageKind::AnswerKey: paintKey(painter, i, c * (keyColumnWidth_ + gap_), y); break;
        }
        if (clip) painter.restore();
        y += h;
      }
    }
  }

 private:
  double bodyHeight() const { return height_ - headerHeight_ - footerHeight_; }
  double nameLineHeight() const { return sheet_ == Sheet::TestSheet ? meaning_.line + 6 * mm_ : 0; }

  double rowHeight(int i) const {
    const SheetEntry &e = source_.entries[i];
    if (sheet_ == Sheet::WordList) {
      const int lines = std::max(word_.lines(e.word, wordWidth_), meaning_.lines(e.meaning, meaningWidth_));
      return lines * std::max(word_.line, meaning_.line) + 2 * pad_;
    }
    // Room to write by hand: at least 8 mm above the line.
    return std::max(meaning_.lines(e.meaning, meaningWidth_) * meaning_.line, 8 * mm_) + 2 * pad_;
  }

  double keyHeight(int i) const {
    return key_.lines(source_.entries[i].word, keyColumnWidth_ - numberWidth_) * key_.line + 0.6 * mm_;
  }

  void paintHeader(QPainter &painter, PageKind kind) {
    const QString side = pageHeading(kind) + QStringLiteral("   ") + source_.date;
    const double sideWidth = headerSide_.metrics.horizontalAdvance(side);
    painter.setPen(Qt::black);
    painter.setFont(header_.font);
    const QString name = header_.metrics.elidedText(source_.bookName, Qt::ElideRight, width_ - sideWidth - gap_);
    painter.drawText(QPointF(0, header_.ascent), name);
    painter.setFont(headerSide_.font);
    painter.drawText(QPointF(width_ - sideWidth, header_.ascent), side);
    const double rule = header_.line + 1.5 * mm_;
    painter.setPen(QPen(Qt::black, 0.3 * mm_));
    painter.drawLine(QPointF(0, rule), QPointF(width_, rule));
  }

  void paintFooter(QPainter &painter, int number, int total) {
    const QString label = pageLabel(number, total);
    painter.setPen(Qt::black);
    painter.setFont(footer_.font);
    const double x = (width_ - footer_.metrics.horizontalAdvance(label)) / 2;
    painter.drawText(QPointF(x, height_ - footer_.line + footer_.ascent), label);
  }

  void paintNameLine(QPainter &painter, double top) {
    const double baseline = top + 2 * mm_ + meaning_.ascent;
    painter.setPen(Qt::black);
    painter.setFont(meaning_.font);
    const QString name = QStringLiteral("이름");
    const QString score = QStringLiteral("점수");
    const QString outOf = QStringLiteral("/ %1").arg(source_.entries.size());
    painter.drawText(QPointF(0, baseline), name);
    const double nameEnd = meaning_.metrics.horizontalAdvance(name) + 2 * mm_;
    const double scoreAt = width_ * 0.6;
    const double outOfWidth = meaning_.metrics.horizontalAdvance(outOf);
    painter.drawText(QPointF(scoreAt, baseline), score);
    painter.drawText(QPointF(width_ - outOfWidth, baseline), outOf);
    painter.setPen(QPen(Qt::black, 0.2 * mm_));
    const double line = baseline + mm_;
    painter.drawLine(QPointF(nameEnd, line), QPointF(scoreAt - gap_, line));
    const double scoreEnd = scoreAt + meaning_.metrics.horizontalAdvance(score) + 2 * mm_;
    painter.drawLine(QPointF(scoreEnd, line), QPointF(width_ - outOfWidth - mm_, line));
  }

  void paintNumber(QPainter &painter, const Style &beside, int i, double x, double top) {
    const QString text = QString::number(i + 1) + u'.';
    painter.setPen(QColor(90, 90, 90));
    painter.setFont(number_.font);
    const double w = number_.metrics.horizontalAdvance(text);
    painter.drawText(QPointF(x + numberWidth_ - 2 * mm_ - w, top + beside.ascent), text);
    painter.setPen(Qt::black);
  }

  void paintListRow(QPainter &painter, int i, double y, double h) {
    const SheetEntry &e = source_.entries[i];
    const double top = y + pad_;
    paintNumber(painter, word_, i, 0, top);
    word_.draw(painter, e.word, numberWidth_, top, wordWidth_);
    meaning_.draw(painter, e.meaning, numberWidth_ + wordWidth_ + gap_, top, meaningWidth_);
    painter.setPen(QPen(QColor(200, 200, 200), 0.15 * mm_));
    painter.drawLine(QPointF(0, y + h), QPointF(width_, y + h));
    painter.setPen(Qt::black);
  }

  // The meaning, and a line to its right to write the word on; a meaning of
  // one line sits on the writing line.
  void paintQuestion(QPainter &painter, int i, double y, double h) {
    const SheetEntry &e = source_.entries[i];
    const int lines = meaning_.lines(e.meaning, meaningWidth_);
    const double writeLine = y + h - pad_;
    const double top = std::max(y + pad_, writeLine - lines * meaning_.line + (meaning_.line - meaning_.ascent));
    paintNumber(painter, meaning_, i, 0, top);
    meaning_.draw(painter, e.meaning, numberWidth_, top, meaningWidth_);
    painter.setPen(QPen(QColor(110, 110, 110), 0.2 * mm_));
    painter.drawLine(QPointF(numberWidth_ + meaningWidth_ + gap_, writeLine), QPointF(width_, writeLine));
    painter.setPen(Qt::black);
  }

  void paintKey(QPainter &painter, int i, double x, double y) {
    paintNumber(painter, key_, i, x, y);
    key_.draw(painter, source_.entries[i].word, x + numberWidth_, y, keyColumnWidth_ - numberWidth_);
  }

  const SheetSource &source_;
  Sheet sheet_;
  double mm_, width_, height_;
  Style header_, headerSide_, footer_, word_, meaning_, number_, key_;
  double numberWidth_ = 0, gap_ = 0, pad_ = 0, headerHeight_ = 0, footerHeight_ = 0;
  double wordWidth_ = 0, meaningWidth_ = 0, keyColumnWidth_ = 0;
  std::vector<double> rowHeights_;
};

QString documentName(const SheetSource &source, Sheet sheet) {
  const PageKind kind = sheet == Sheet::WordList ? PageKind::WordList : PageKind::Questions;
  return source.bookName.isEmpty() ? pageHeading(kind) : source.bookName + u' ' + pageHeading(kind);
}

}  // namespace

void setSheetPage(QPagedPaintDevice *device) {
  device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
}

SheetPainter::SheetPainter(SheetSource source, Sheet sheet) : source_(std::move(source)), sheet_(sheet) {}

bool SheetPainter::paint(QPagedPaintDevice *device) {
  QPainter painter;
  if (!device || !painter.begin(device)) return false;
  Pages pages(source_, sheet_, device);
  pages_ = pages.paginate();
  for (int p = 0; p < pages_.size(); ++p) {
    if (p > 0) device->newPage();
    pages.paintPage(painter, pages_[p], p + 1, int(pages_.size()));
  }
  return painter.end();
}

QByteArray pdfBytes(const SheetSource &source, Sheet sheet, int *pages) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  SheetPainter painter(source, sheet);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setTitle(documentName(source, sheet));
    writer.setCreator(QStringLiteral("오르반 탄드릴"));
    setSheetPage(&writer);
    if (!painter.paint(&writer)) return {};
  }
  if (pages) *pages = int(painter.pages().size());
  return buffer.data();
}

bool writePdf(const QString &path, const SheetSource &source, Sheet sheet, QString *error) {
  const QByteArray bytes = pdfBytes(source, sheet);
  if (bytes.isEmpty()) {
    if (error) *error = QStringLiteral("PDF를 만들지 못했습니다.");
    return false;
  }
  return textfile::writeBytes(path, bytes, error);
}

}  // namespace print
