#pragma once
// Choices with running weights: a choice of weight 0 or below is left out,
// a draw takes r from 0 to the total less one and picks the first choice
// whose running weight exceeds r. The total holds at the 32-bit maximum
// instead of wrapping; an empty list draws nothing.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/util/Random.h"

template <class T>
class TWeightedList {
 public:
  struct Entry {
    T value;
    int32_t iCumulative;
  };

  void Add(const T& value, int32_t weight) {
    if (weight <= 0) return;
    const int64_t total = std::min<int64_t>(int64_t{Total()} + weight, INT32_MAX);
    m_kEntries.push_back({value, static_cast<int32_t>(total)});
  }

  // The choice a value r in 0 .. total - 1 stands for.
  const T* Pick(int32_t r) const {
    for (const Entry& entry : m_kEntries) {
      if (entry.iCumulative > r) return &entry.value;
    }
    return nullptr;
  }
  const T* Draw() const { return Empty() ? nullptr : Pick(Kt::RandomBelow(Total())); }

  int32_t Total() const { return m_kEntries.empty() ? 0 : m_kEntries.back().iCumulative; }
  bool Empty() const { return m_kEntries.empty(); }
  const std::vector<Entry>& Entries() const { return m_kEntries; }

 private:
  std::vector<Entry> m_kEntries;
};
