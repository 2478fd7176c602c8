#include "tandril/history/entrykey.h"

namespace history {

QString entryKey(const QString &word, const QString &meaning) {
  return word.simplified().normalized(QString::NormalizationForm_C) + QChar(0x1F) +
         meaning.simplified().normalized(QString::NormalizationForm_C);
}

}  // namespace history
