// Fixed-size tables counted from 1, as the programs' records and algorithms count them. Every
// index is checked: an index outside the table throws TableIndexError, which the kit reports as
// a run-time failure instead of letting the program overwrite memory.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>

namespace rec {

struct TableIndexError : std::out_of_range {
  using std::out_of_range::out_of_range;
};

[[noreturn]] inline void table_index_error(long index, long size) {
  throw TableIndexError("table index " + std::to_string(index) + " outside 1.." +
                        std::to_string(size));
}

template <class T, int N>
class Table {
 public:
  static constexpr int kSize = N;
  T& operator()(int i) { return data_[check(i)]; }
  const T& operator()(int i) const { return data_[check(i)]; }
  T& operator[](int i) { return data_[check(i)]; }
  const T& operator[](int i) const { return data_[check(i)]; }
  static constexpr int size() { return N; }
  void fill(const T& v) { data_.fill(v); }
  // Elements first..last (1-based, inclusive) as a span.
  std::span<T> range(int first, int last) {
    if (last < first) return {};
    check(first);
    check(last);
    return std::span<T>(data_.data() + (first - 1), static_cast<std::size_t>(last - first + 1));
  }
  std::span<const T> range(int first, int last) const {
    if (last < first) return {};
    check(first);
    check(last);
    return std::span<const T>(data_.data() + (first - 1),
                              static_cast<std::size_t>(last - first + 1));
  }
  std::span<T> all() { return std::span<T>(data_); }
  std::span<const T> all() const { return std::span<const T>(data_); }

 private:
  static std::size_t check(int i) {
    if (i < 1 || i > N) table_index_error(i, N);
    return static_cast<std::size_t>(i - 1);
  }
  std::array<T, N> data_{};
};

// A two-dimensional table, (row, column) from (1, 1), stored column by column like the programs'
// arrays so that a column can be passed as a range.
template <class T, int R, int C>
class Table2 {
 public:
  T& operator()(int i, int j) { return data_[check(i, j)]; }
  const T& operator()(int i, int j) const { return data_[check(i, j)]; }
  static constexpr int rows() { return R; }
  static constexpr int cols() { return C; }
  void fill(const T& v) { data_.fill(v); }

 private:
  static std::size_t check(int i, int j) {
    if (i < 1 || i > R) table_index_error(i, R);
    if (j < 1 || j > C) table_index_error(j, C);
    return static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(j - 1) * R;
  }
  std::array<T, static_cast<std::size_t>(R) * C> data_{};
};

}  // namespace rec
