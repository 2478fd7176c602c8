#include "common/print/sheetpainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <memory>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/textfile.h"

namespace print {

namespace {

// Latin, Greek, Cyrillic and IPA are set in DejaVu Sans, Hangul and Han in
// Noto Sans CJK KR. Each run of text is given its face here rather than by
// Qt's font fallback: the print preview replays the pages at the screen's
// resolution and sizes fallback glyphs wrongly there, and Latin digits taken
// from the CJK face lose their text when a PDF is copied from.
const QString kLatinFamily = QStringLiteral("DejaVu Sans");
const QString kHangulFamily = QStringLiteral("Noto Sans CJK KR");
constexpr double kMarginMm = 15;

bool isCjk(char16_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
         (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xD840 && c <= 0xD87F) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Spaces, digits and punctuation go with the run around them.
bool isNeutral(QChar c) {
  return c.isSpace() || c.isPunct() || c.isDigit() || c.isSymbol() || c.isLowSurrogate() || c.isMark();
}

enum class Faces { Latin, Hangul, Mixed };

Faces facesOf(const QString &text) {
  bool latin = false, hangul = false;
  for (const QChar c : text) {
    if (isNeutral(c)) continue;
    (isCjk(c.unicode()) ? hangul : latin) = true;
    if (latin && hangul) return Faces::Mixed;
  }
  return hangul ? Faces::Hangul : Faces::Latin;
}

// One size and weight on the device, in both faces; line and ascent cover
// both, so mixed lines keep one pitch.
struct Style {
  QFont latin, hangul;
  QFontMetricsF latinMetrics, hangulMetrics;
  QPaintDevice *device;
  double line = 0;
  double ascent = 0;

  Style(double points, bool bold, QPaintDevice *device)
      : latin(makeFont(kLatinFamily, points, bold, device)),
        hangul(makeFont(kHangulFamily, points, bold, device)),
        latinMetrics(latin, device),
        hangulMetrics(hangul, device),
        device(device) {
    ascent = std::max(latinMetrics.ascent(), hangulMetrics.ascent());
    line = ascent + std::max(latinMetrics.descent(), hangulMetrics.descent()) +
           std::max(latinMetrics.leading(), 0.0);
  }

  // Sized in the device's pixels, which the preview's replay keeps.
  static QFont makeFont(const QString &family, double points, bool bold, QPaintDevice *device) {
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, int(std::lround(points * device->logicalDpiY() / 72.0))));
    f.setBold(bold);
    return f;
  }

  const QFont &fontFor(Faces faces) const { return faces == Faces::Hangul ? hangul : latin; }
  const QFontMetricsF &metricsFor(Faces faces) const { return faces == Faces::Hangul ? hangulMetrics : latinMetrics; }

  // The width of a text that is set in one face; mixed texts are laid out.
  double advance(const QString &text) const {
    const Faces faces = facesOf(text);
    if (faces != Faces::Mixed) return metricsFor(faces).horizontalAdvance(text);
    return layout(text, 1e9).maximumWidth();
  }

  // Lines the text takes in the width; most entries take one and are not laid out.
  int lines(const QString &text, double width) const {
    const Faces faces = facesOf(text);
    if (text.isEmpty() || (faces != Faces::Mixed && metricsFor(faces).horizontalAdvance(text) <= width)) return 1;
    return std::max(1, layout(text, width).lineCount());
  }

  // Draws the text from top in the width, wrapped, lines at this style's pitch.
  void draw(QPainter &painter, const QString &text, double x, double top, double width) const {
    if (text.isEmpty()) return;
    const Faces faces = facesOf(text);
    if (faces != Faces::Mixed && metricsFor(faces).horizontalAdvance(text) <= width) {
      painter.setFont(fontFor(faces));
      painter.drawText(QPointF(x, top + ascent), text);
      return;
    }
    layout(text, width).draw(&painter, QPointF(x, top));
  }

  // The text wrapped to the width with a face for every run; layouts are
  // made for long or mixed texts only.
  struct Laid {
    std::unique_ptr<QTextLayout> layout;
    int lineCount() const { return layout->lineCount(); }
    double maximumWidth() const { return layout->maximumWidth(); }
    void draw(QPainter *painter, QPointF at) const { layout->draw(painter, at); }
  };

  Laid layout(const QString &text, double width) const {
    auto laid = std::make_unique<QTextLayout>(text, latin, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    laid->setTextOption(option);
    QList<QTextLayout::FormatRange> runs;
    QTextCharFormat latinFormat, hangulFormat;
    latinFormat.setFont(latin);
    hangulFormat.setFont(hangul);
    // Neutral characters take the face of the letter before them (the first
    // letter's for those at the start).
    bool cjk = facesOf(text) == Faces::Hangul;
    for (const QChar c : text)
      if (!isNeutral(c)) {
        cjk = isCjk(c.unicode());
        break;
      }
    int start = 0;
    for (int i = 0; i <= text.size(); ++i) {
      bool here = cjk;
      if (i < text.size() && !isNeutral(text[i])) here = isCjk(text[i].unicode());
      if (i == text.size() || here != cjk) {
        if (i > start) runs.append({start, i - start, cjk ? hangulFormat : latinFormat});
        start = i;
        cjk = here;
      }
    }
    laid->setFormats(runs);
    laid->beginLayout();
    int n = 0;
    for (QTextLine l = laid->createLine(); l.isValid(); l = laid->createLine(), ++n) {
      l.setLineWidth(width);
      l.setPosition(QPointF(0, n * line + ascent - l.ascent()));
    }
    laid->endLayout();
    return Laid{std::move(laid)};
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
    numberWidth_ = number_.latinMetrics.horizontalAdvance(QString(digits, u'0') + u'.') + 2 * mm_;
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
    const double sideWidth = headerSide_.advance(side);
    painter.setPen(Qt::black);
    // A name too long for the header loses its end, one line kept.
    QString name = source_.bookName;
    const double room = width_ - sideWidth - gap_;
    if (header_.advance(name) > room) {
      const double ellipsis = header_.advance(QStringLiteral("…"));
      while (!name.isEmpty() && header_.advance(name) + ellipsis > room) name.chop(std::max<qsizetype>(1, name.size() / 8));
      name += QStringLiteral("…");
    }
    header_.draw(painter, name, 0, 0, room);
    headerSide_.draw(painter, side, width_ - sideWidth, header_.ascent - headerSide_.ascent, sideWidth + 1);
    const double rule = header_.line + 1.5 * mm_;
    painter.setPen(QPen(Qt::black, 0.3 * mm_));
    painter.drawLine(QPointF(0, rule), QPointF(width_, rule));
  }

  void paintFooter(QPainter &painter, int number, int total) {
    const QString label = pageLabel(number, total);
    painter.setPen(Qt::black);
    const double w = footer_.advance(label);
    footer_.draw(painter, label, (width_ - w) / 2, height_ - footer_.line, w + 1);
  }

  void paintNameLine(QPainter &painter, double top) {
    const double textTop = top + 2 * mm_;
    const double baseline = textTop + meaning_.ascent;
    painter.setPen(Qt::black);
    const QString name = QCoreApplication::translate("sheetpainter", "이름");
    const QString score = QCoreApplication::translate("sheetpainter", "점수");
    const QString outOf = QStringLiteral("/ %1").arg(source_.entries.size());
    const double nameWidth = meaning_.advance(name), scoreWidth = meaning_.advance(score);
    const double outOfWidth = meaning_.advance(outOf);
    const double scoreAt = width_ * 0.6;
    meaning_.draw(painter, name, 0, textTop, nameWidth + 1);
    meaning_.draw(painter, score, scoreAt, textTop, scoreWidth + 1);
    meaning_.draw(painter, outOf, width_ - outOfWidth, textTop, outOfWidth + 1);
    const double nameEnd = nameWidth + 2 * mm_;
    painter.setPen(QPen(Qt::black, 0.2 * mm_));
    const double line = baseline + mm_;
    painter.drawLine(QPointF(nameEnd, line), QPointF(scoreAt - gap_, line));
    const double scoreEnd = scoreAt + scoreWidth + 2 * mm_;
    painter.drawLine(QPointF(scoreEnd, line), QPointF(width_ - outOfWidth - mm_, line));
  }

  void paintNumber(QPainter &painter, const Style &beside, int i, double x, double top) {
    const QString text = QString::number(i + 1) + u'.';
    painter.setPen(QColor(90, 90, 90));
    painter.setFont(number_.latin);
    const double w = number_.latinMetrics.horizontalAdvance(text);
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
    writer.setCreator(QCoreApplication::translate("sheetpainter", "오르반 탄드릴"));
    setSheetPage(&writer);
    if (!painter.paint(&writer)) return {};
  }
  if (pages) *pages = int(painter.pages().size());
  return buffer.data();
}

bool writePdf(const QString &path, const SheetSource &source, Sheet sheet, QString *error) {
  const QByteArray bytes = pdfBytes(source, sheet);
  if (bytes.isEmpty()) {
    if (error) *error = QCoreApplication::translate("sheetpainter", "PDF를 만들지 못했습니다.");
    return false;
  }
  return textfile::writeBytes(path, bytes, error);
}

}  // namespace print
