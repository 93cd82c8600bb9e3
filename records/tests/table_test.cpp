#include "records/table.h"

#include <gtest/gtest.h>

namespace {

TEST(Table, CountsFromOneAndRefusesEveryIndexOutside) {
  rec::Table<float, 5> t;
  t(1) = 1.5f;
  t[5] = 5.5f;
  EXPECT_EQ(t.all().front(), 1.5f);
  EXPECT_EQ(t.all().back(), 5.5f);
  for (int bad : {0, 6, -1}) EXPECT_THROW(t(bad), rec::TableIndexError) << bad;
  EXPECT_EQ(t.range(2, 5).size(), 4u);
  EXPECT_TRUE(t.range(3, 2).empty());  // an empty range, even at the table's end
  EXPECT_THROW(t.range(0, 2), rec::TableIndexError);
  EXPECT_THROW(t.range(4, 6), rec::TableIndexError);
  const auto& c = t;
  EXPECT_EQ(c.range(5, 5).front(), 5.5f);
}

// Stored column by column, so that one column is a contiguous run.
TEST(Table2, ColumnMajorWithCheckedIndices) {
  rec::Table2<int, 3, 2> t;
  t(1, 2) = 7;
  t(3, 1) = 4;
  EXPECT_EQ(t(1, 2), 7);
  EXPECT_EQ(&t(1, 2) - &t(1, 1), 3);
  EXPECT_EQ(&t(3, 1) - &t(1, 1), 2);
  EXPECT_THROW(t(4, 1), rec::TableIndexError);
  EXPECT_THROW(t(1, 3), rec::TableIndexError);
  EXPECT_THROW(t(0, 0), rec::TableIndexError);
}

}  // namespace
