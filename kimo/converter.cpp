#include "kimo/converter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "common/inifile.h"
#include "common/textfile.h"

namespace kimo {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString convertSimple(QString text, const QString &separator) {
  // An empty separator matches nothing (QString would put a break between
  // every character).
  if (!separator.isEmpty()) text.replace(separator, kCrLf, Qt::CaseSensitive);
  return trimSpaces(text);
}

QString convertLines(const QString &text, const QString &separator) {
  // Only a single character can equal a character of the line.
  const bool matchable = separator.size() == 1;
  const QChar sep = matchable ? separator[0] : QChar();
  const QStringView all(text);

  QString out;
  out.reserve(text.size() + text.size() / 16 + 2);
  qsizetype start = 0;
  while (true) {
    qsizetype end = all.indexOf(kCrLf, start);
    const bool last = end < 0;
    if (last) end = all.size();
    const QStringView line = all.sliced(start, end - start);
    // The empty piece after a final line break is not a line.
    if (last && line.isEmpty()) break;

    const qsizetype at = matchable ? line.indexOf(sep) : -1;
    if (at < 0) {
      out += line;
    } else {
      // Trimming the converted line touches only the word's start and the
      // meaning's end: the break in between stops it.
      QStringView word = line.first(at);
      QStringView meaning = line.sliced(at + 1);
      while (!word.isEmpty() && word.front() == u' ') word = word.sliced(1);
      while (!meaning.isEmpty() && meaning.back() == u' ') meaning.chop(1);
      out += word;
      out += kCrLf;
      out += meaning;
    }
    out += kCrLf;
    if (last) break;
    start = end + 2;
  }
  return trimSpaces(out);
}

}  // namespace

QString CVAL(const QString &workText, const QString &separator, bool lineMode) {
  return lineMode ? convertLines(workText, separator) : convertSimple(workText, separator);
}

QString workTextFromEditor(const QString &editorText) {
  // A pasted text may still hold its own CR LF or lone CR breaks.
  QString text = editorText;
  if (text.contains(u'\r')) {
    text.replace(kCrLf, QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
  }
  text.replace(u'\n', kCrLf);
  return text;
}

QString editorTextFromWork(const QString &workText) {
  QString text = workText;
  text.replace(kCrLf, QStringLiteral("\n"));
  return text;
}

QString exampleText(int k) {
  QString heading;
  switch (k) {
    case 0: heading = QCoreApplication::translate("kimo", "//스페이스로 단어와 뜻이 구분되어 있을 경우"); break;
    case 1: heading = QCoreApplication::translate("kimo", "//특정 문자(ex:콤마 혹은 세미콜론)로 단어와 뜻이 구분되어 있을 경우"); break;
    case 3: heading = QCoreApplication::translate("kimo", "//스페이스나 특정문자가 한 줄의 뜻에 중복 포함된 경우"); break;
    default: return {};
  }
  QString text = heading + kCrLf + kCrLf;
  for (int i = 1; i <= 10; ++i) {
    const QString n = QString::number(i);
    switch (k) {
      case 0: text += QCoreApplication::translate("kimo", "단어") + n + QStringLiteral(" Meaning") + n; break;
      case 1: text += QCoreApplication::translate("kimo", "단어") + n + QStringLiteral(",Meaning") + n; break;
      default:
        text += QCoreApplication::translate("kimo", "단어") + n + QStringLiteral(" Meaning") + n + QStringLiteral(", Second Meaning");
        break;
    }
    text += kCrLf;
  }
  return text;
}

QStringList wordBookLines(const QString &workText, const QString &dateText) {
  QStringList lines{QStringLiteral("#author"), QStringLiteral("오르반 탄드릴 SmartConverter"), QStringLiteral("#date"),
                    dateText};
  lines += workText.split(kCrLf, Qt::KeepEmptyParts);
  return lines;
}

QString SmartConverter::separator() const {
  switch (choice_) {
    case Choice::Space: return QStringLiteral(" ");
    case Choice::Character: return customSeparator_;
    case Choice::None: break;
  }
  return {};
}

QString SmartConverter::convert(const QString &workText) const {
  if (choice_ == Choice::None) return workText;
  return CVAL(workText, separator(), lineMode_);
}

bool SmartConverter::save(const QString &path, const QString &workText, const QDate &today, QString *error) const {
  return textfile::writeLines(path, wordBookLines(workText, shortDate(today)), error);
}

QString wordBookFolder(const QString &documents) {
  const QString settings = documents + QStringLiteral("/오르반 탄드릴 사용자설정/qlpsetting.ini");
  for (const QString &folder : {ini::Snapshot::load(settings).value(QStringLiteral("Variable"), QStringLiteral("NoteRoot")),
                                documents + QStringLiteral("/오르반 탄드릴 단어장"), documents})
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  return QDir::homePath();
}

QString SmartConverter::warningText() {
  return QCoreApplication::translate("kimo", "변환된 내용에 예외가 있을 수 있습니다.\n변환된 텍스트를 확인해 보시기 바랍니다.");
}


}  // namespace kimo
