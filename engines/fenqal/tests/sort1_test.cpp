/*
 * Sorts seven-entry tables and compares them whole, so entries past the count must keep their
 * places, and a count of 12 must sort just the seven.
 */
#include "engines/fenqal/sort1.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace fenqal {
namespace {

TEST(FenqalSort1, SortsTheFirstNTimesOnly) {
  const struct {
    std::array<float, 7> in;
    int n;
    std::array<float, 7> out;
  } cases[] = {
      {{300, 100, 200, 0, 0, 0, 0}, 3, {100, 200, 300, 0, 0, 0, 0}},
      {{5, 4, 3, 2, 1, 9, 8}, 5, {1, 2, 3, 4, 5, 9, 8}},
      {{7, 6, 5, 4, 3, 2, 1}, 7, {1, 2, 3, 4, 5, 6, 7}},
      {{2, 1, 2, 1, 0, 0, 0}, 4, {1, 1, 2, 2, 0, 0, 0}},
      {{9, 1, 0, 0, 0, 0, 0}, 1, {9, 1, 0, 0, 0, 0, 0}},
      {{9, 1, 0, 0, 0, 0, 0}, 0, {9, 1, 0, 0, 0, 0, 0}},
      {{3, 2, 1, 0, 0, 0, 0}, 12, {0, 0, 0, 0, 1, 2, 3}},  // held to the table
  };
  for (const auto& c : cases) {
    // The sort works in place, so it gets a copy of the const case.
    auto t = c.in;
    sort1(t, c.n);
    EXPECT_EQ(t, c.out) << "n = " << c.n;
  }
}

}  // namespace
}  // namespace fenqal
