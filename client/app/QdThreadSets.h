#pragma once
// The client's threads by group, so that their priorities and names can be
// set together: the loader task's threads and the four worker groups
// register their threads here (by OS thread id) as they start, and remove
// them as they end. Any thread.
#include <cstdint>
#include <mutex>
#include <vector>

class QdThreadSets {
 public:
  enum Group : int32_t { LOADER = 0, ADD_UNIT, EQUIPMENT, MEMORY, LOAD, GROUP_COUNT };
  static constexpr size_t MAX_THREADS = 20;
  static constexpr size_t MAX_EQUIPMENT_THREADS = 10;

  static QdThreadSets& Instance();

  void Add(Group eGroup, uint32_t uiThreadId);
  void Remove(Group eGroup, uint32_t uiThreadId);
  // At most uiMax threads of the group, in the order they were added.
  std::vector<uint32_t> List(Group eGroup, size_t uiMax) const;
  // The threads of a set: 0 the loader, 1 the add-unit group and then the
  // equipment group (at most 20 and 10, cut at 20), 2 the memory group, 3
  // the load group; nothing for another number.
  std::vector<uint32_t> ListSet(int32_t iSet) const;
  void Clear();

 private:
  mutable std::mutex m_kLock;
  std::vector<uint32_t> m_akGroups[GROUP_COUNT];
};
