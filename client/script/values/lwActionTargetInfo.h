#pragma once
// The script value over one target of a target list. It names the entry by
// its list and position rather than by address: entries move when the list
// grows, and a position past the end (or a list gone) reads as no target.
// Swapping two entries therefore shows the swapped contents, as scripts
// expect.
#include <cstdint>

class QdActionTargetList;

class lwActionTargetInfo {
 public:
  lwActionTargetInfo() = default;
  lwActionTargetInfo(QdActionTargetList* list, int32_t index) : m_pkList(list), m_iIndex(index) {}

  QdActionTargetList* List() const { return m_pkList; }
  int32_t Index() const { return m_iIndex; }
  const void* Borrowed() const { return m_pkList; }
  void Forget() { m_pkList = nullptr; }

 private:
  QdActionTargetList* m_pkList = nullptr;
  int32_t m_iIndex = -1;
};
