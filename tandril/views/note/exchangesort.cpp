#include "tandril/views/note/exchangesort.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <string_view>

namespace {

std::u16string_view units(const QString &s) {
  return {reinterpret_cast<const char16_t *>(s.utf16()), static_cast<size_t>(s.size())};
}

// Counts of marked positions below a position.
class Fenwick {
 public:
  explicit Fenwick(int n) : tree_(static_cast<size_t>(n) + 1, 0) {}
  void mark(int position) {
    for (size_t i = static_cast<size_t>(position) + 1; i < tree_.size(); i += i & (~i + 1)) ++tree_[i];
  }
  // Marked positions p with p < end.
  int below(int end) const {
    int sum = 0;
    for (size_t i = static_cast<size_t>(end); i > 0; i -= i & (~i + 1)) sum += tree_[i];
    return sum;
  }

 private:
  std::vector<int> tree_;
};

void rotateLeft(std::deque<int> &rows, size_t by) {
  by %= rows.size();
  if (by <= rows.size() / 2) {
    for (size_t i = 0; i < by; ++i) {
      rows.push_back(rows.front());
      rows.pop_front();
    }
  } else {
    for (size_t i = by; i < rows.size(); ++i) {
      rows.push_front(rows.back());
      rows.pop_back();
    }
  }
}

}  // namespace

std::vector<int> rankWords(const QList<QString> &words, bool descending) {
  const int n = static_cast<int>(words.size());
  std::vector<int> index(static_cast<size_t>(n));
  std::iota(index.begin(), index.end(), 0);
  std::sort(index.begin(), index.end(), [&](int a, int b) { return units(words[a]) < units(words[b]); });
  std::vector<int> ranks(static_cast<size_t>(n), 0);
  int rank = 0;
  for (int k = 0; k < n; ++k) {
    if (k > 0 && units(words[index[k - 1]]) != units(words[index[k]])) ++rank;
    ranks[static_cast<size_t>(index[k])] = rank;
  }
  if (descending)
    for (int &r : ranks) r = rank - r;
  return ranks;
}

std::vector<int> exchangeSortOrder(const std::vector<int> &ranks) {
  const int n = static_cast<int>(ranks.size());
  std::vector<int> order;
  order.reserve(ranks.size());
  if (n == 0) return order;

  // The rows of each rank in position order (a counting sort by rank).
  const int top = *std::max_element(ranks.begin(), ranks.end());
  std::vector<int> start(static_cast<size_t>(top) + 2, 0);
  for (int r : ranks) ++start[static_cast<size_t>(r) + 1];
  std::partial_sum(start.begin(), start.end(), start.begin());
  std::vector<int> byRank(ranks.size());
  {
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (int i = 0; i < n; ++i) byRank[static_cast<size_t>(fill[static_cast<size_t>(ranks[i])]++)] = i;
  }

  Fenwick smaller(n);  // positions of the rows ranked below the current rank
  std::deque<int> rows;
  for (int r = 0; r <= top; ++r) {
    const int *x = byRank.data() + start[static_cast<size_t>(r)];
    const int g = start[static_cast<size_t>(r) + 1] - start[static_cast<size_t>(r)];
    if (g == 1) {
      order.push_back(x[0]);
    } else if (g > 1) {
      rows.clear();
      for (int k = 0; k < g; ++k) {
        rows.push_back(x[k]);
        const int end = k + 1 < g ? x[k + 1] : n;
        const int between = smaller.below(end) - smaller.below(x[k] + 1);
        if (k > 0 && between > 0) rotateLeft(rows, static_cast<size_t>(between));
      }
      order.insert(order.end(), rows.begin(), rows.end());
    }
    for (int k = 0; k < g; ++k) smaller.mark(x[k]);
  }
  return order;
}

std::vector<int> exchangeSortOrderDirect(const std::vector<int> &ranks) {
  const size_t n = ranks.size();
  std::vector<int> key(ranks), row(n);
  std::iota(row.begin(), row.end(), 0);
  for (size_t i = 0; i < n; ++i) {
    int k = key[i], id = row[i];
    for (size_t j = i + 1; j < n; ++j) {
      if (k > key[j]) {
        std::swap(k, key[j]);
        std::swap(id, row[j]);
      }
    }
    key[i] = k;
    row[i] = id;
  }
  return row;
}
