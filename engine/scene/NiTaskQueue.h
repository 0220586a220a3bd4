#pragma once
// A first-in first-out ring of tasks (not owned) that doubles when full and
// never shrinks. Not locked: the owning manager guards it.
#include <cstdint>
#include <vector>

class NiTask;

class NiTaskQueue {
 public:
  NiTaskQueue() : m_kItems(1, nullptr) {}

  void Push(NiTask* pkTask);
  // The oldest task, or null when empty.
  NiTask* Pop();
  uint32_t GetCount() const;
  bool IsEmpty() const { return m_iHead < 0; }
  uint32_t GetCapacity() const { return static_cast<uint32_t>(m_kItems.size()); }

 private:
  void Grow();

  std::vector<NiTask*> m_kItems;
  int32_t m_iHead = -1;  // oldest entry, -1 when empty
  uint32_t m_uiTail = 0;  // where the next entry goes
};
