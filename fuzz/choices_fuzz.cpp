// The "/"-splitting of synonyms and of designated choices, and the choice
// rows built from them. The first byte is the button count, the second the
// random draw, the rest the meaning or choice list.
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/textfile.h"
#include "tandril/practice/objective/choices.h"
#include "tandril/practice/synonymrun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  const int buttons = static_cast<int8_t>(data[0]);
  const double draw = data[1] / 255.0;  // 1.0 included: a draw must stay in range anyway
  const RandomSource random = [draw] { return draw; };
  const QByteArray bytes(reinterpret_cast<const char *>(data + 2), static_cast<qsizetype>(size - 2));
  const QString list = textfile::decode(bytes).text;

  // Splitting loses nothing: the parts joined again give the text.
  const QStringList synonyms = splitSynonyms(list);
  if (list.isEmpty() ? !synonyms.isEmpty() : synonyms.join(u'/') != list) std::abort();
  const QStringList parts = objective::choiceParts(list);
  if (parts.isEmpty() || parts.join(u'/') != list) std::abort();

  // Designated choices: the answer once at the right row, the other parts in
  // book order, then disabled rows.
  const int n = objective::choiceCount(buttons);
  if (n < objective::kMinChoices || n > objective::kMaxChoices) std::abort();
  const objective::Choices designated = objective::buildDesignatedChoices(list, buttons, random);
  if (designated.rows.size() != n || designated.right < 0 || designated.right >= n) std::abort();
  if (designated.rows[designated.right].text != parts[0]) std::abort();
  if (!objective::isRight(designated, designated.right, list)) std::abort();
  qsizetype part = 1;
  for (int k = 0; k < n; ++k) {
    if (k == designated.right) continue;
    const objective::ChoiceRow &row = designated.rows[k];
    if (row.enabled ? (part >= parts.size() || row.text != parts[part++]) : row.text != objective::noChoiceText())
      std::abort();
    if (objective::isRight(designated, k, list)) std::abort();
  }

  // Objective choices among the parts as a table's words.
  QList<TestRow> rows;
  for (const QString &p : parts) rows.append({QString(), p, list, QString()});
  const qsizetype question = data[1] % rows.size();
  const objective::Choices drawn = objective::buildObjectiveChoices(rows, rows.size(), question, buttons, random);
  if (drawn.rows.size() != n || drawn.rows[drawn.right].text != parts[question]) std::abort();
  if (!objective::isRight(drawn, drawn.right, parts[question])) std::abort();
  for (int k = 0; k < n; ++k)
    if (k != drawn.right && drawn.rows[k].enabled && drawn.rows[k].text == parts[question]) std::abort();
  return 0;
}
