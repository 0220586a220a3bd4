#pragma once
// The index of the last record whose key is not above the given key, in a
// vector sorted by key (records compare by their leading key with <); -1
// when the vector is empty or the key lies below the first record's.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Kt {

template <class Record>
int32_t FindFloorIndex(const std::vector<Record>& records, const Record& key) {
  if (records.empty()) return -1;
  size_t lo = 0;
  size_t hi = records.size() - 1;
  // Bisection over [lo, hi]: an equal key answers at once, else the range
  // narrows to two neighbours.
  while (hi - lo > 1) {
    const size_t mid = lo + (hi - lo) / 2;
    if (records[mid] < key) {
      lo = mid;
    } else if (key < records[mid]) {
      hi = mid;
    } else {
      return static_cast<int32_t>(mid);
    }
  }
  if (lo != hi && !(key < records[hi])) return static_cast<int32_t>(hi);
  if (key < records[lo]) return -1;
  return static_cast<int32_t>(lo);
}

}  // namespace Kt
