#include "common/texts.h"

#include <QCoreApplication>

QString trimSpaces(const QString &text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return begin == 0 && end == text.size() ? text : text.mid(begin, end - begin);
}

QString shortDate(const QDate &date, const QLocale &locale) { return locale.toString(date, QLocale::ShortFormat); }

namespace titles {
QString error() { return QCoreApplication::translate("titles", "오류"); }
QString notice() { return QCoreApplication::translate("titles", "안내"); }
QString warning() { return QCoreApplication::translate("titles", "주의"); }
}  // namespace titles
