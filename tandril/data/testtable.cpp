#include "tandril/data/testtable.h"

#include <QDateTime>

#include <memory>
#include <random>

RandomSource timeSeededRandom() {
  auto engine = std::make_shared<std::mt19937_64>(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
  return [engine]() { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

QList<TestRow> makeTestTable(const WordTable &table, bool reverse) {
  QList<TestRow> rows;
  rows.reserve(table.entries.size());
  for (const WordEntry &e : table.entries) {
    if (reverse)
      rows.append({e.number, e.second, e.first, e.folder});
    else
      rows.append({e.number, e.first, e.second, e.folder});
  }
  return rows;
}
