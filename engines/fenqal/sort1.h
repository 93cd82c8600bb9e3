// SORT1: puts the first n front times in ascending order, in place; the rest are not touched.
// Shared by the engine and the problem editor, which both sort the times after reading them.
#pragma once

#include <span>

namespace fenqal {

// A bubble sort with a shrinking bound: equal times are never exchanged. n beyond the table is
// held to the table's size.
void sort1(std::span<float> times, int n);

}  // namespace fenqal
