#pragma once
// The note viewer's sort: the order of the exchange sort
//
//   for i = 1..n, for j = i+1..n: exchange rows i and j when row i's key is
//   greater than row j's
//
// ties included, in O(n log n) instead of the exchange's O(n²).
//
// Why it works. Each pass i leaves at i the first of the smallest keys left.
// Looking only at the rows of one key x, what the rows smaller than x do to
// them reduces to this: every smaller row at position s takes part once, in
// position order, and rotates the x rows that currently lie before s by one
// place (the first of them goes behind the others). How many x rows lie
// before s never falls, and it equals the number of x rows that stood before
// s at the start. So for x rows at x_1 < ... < x_g, the r_k smaller rows
// between x_k and x_{k+1} (after x_g for k = g) rotate the first k of them
// left by r_k. Once x is the smallest key left, its rows come out in their
// order of that moment.

#include <QList>
#include <QString>

#include <vector>

// Dense ranks of the words by their UTF-16 code units (equal words, equal
// ranks); descending reverses the ranks, so that the same ascending exchange
// gives the descending order.
std::vector<int> rankWords(const QList<QString> &words, bool descending);

// order[k] is the index of the row that the exchange sort puts at k.
std::vector<int> exchangeSortOrder(const std::vector<int> &ranks);

// The same order by running the exchange itself on the ranks, O(n²); kept
// for checking and for comparison.
std::vector<int> exchangeSortOrderDirect(const std::vector<int> &ranks);
