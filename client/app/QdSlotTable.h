#pragma once
// Numbered slots, each a list of functions added in order: the storage of
// the start-up, frame and shut-down registries.
#include <array>
#include <vector>

template <class Function, int Count>
class QdSlotTable {
 public:
  // A slot out of range or an empty function adds nothing.
  void Add(int iSlot, Function kFunction) {
    if (iSlot < 0 || iSlot >= Count || !kFunction) return;
    m_akSlots[static_cast<size_t>(iSlot)].push_back(std::move(kFunction));
  }
  bool IsFilled(int iSlot) const { return iSlot >= 0 && iSlot < Count && !m_akSlots[static_cast<size_t>(iSlot)].empty(); }
  // Empty for a slot out of range.
  const std::vector<Function>& Of(int iSlot) const {
    static const std::vector<Function> kNone;
    return iSlot >= 0 && iSlot < Count ? m_akSlots[static_cast<size_t>(iSlot)] : kNone;
  }
  void Clear() {
    for (std::vector<Function>& kSlot : m_akSlots) kSlot.clear();
  }

 private:
  std::array<std::vector<Function>, static_cast<size_t>(Count)> m_akSlots;
};
