/*
 * Keeps one list of thread ids per group behind a single mutex and hands out copies, so a caller
 * can walk a list while threads come and go. ListSet builds its sets through List and takes no
 * lock itself, since the mutex is not recursive.
 */
#include "client/app/QdThreadSets.h"

#include <algorithm>

QdThreadSets& QdThreadSets::Instance() {
  static QdThreadSets kSets;
  return kSets;
}

void QdThreadSets::Add(Group eGroup, uint32_t uiThreadId) {
  if (eGroup < 0 || eGroup >= GROUP_COUNT) return;
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_akGroups[eGroup].push_back(uiThreadId);
}

// Drops every entry equal to the id, so one Remove undoes repeated Adds of the same thread.
void QdThreadSets::Remove(Group eGroup, uint32_t uiThreadId) {
  if (eGroup < 0 || eGroup >= GROUP_COUNT) return;
  std::lock_guard<std::mutex> kGuard(m_kLock);
  std::vector<uint32_t>& kGroup = m_akGroups[eGroup];
  kGroup.erase(std::remove(kGroup.begin(), kGroup.end(), uiThreadId), kGroup.end());
}

std::vector<uint32_t> QdThreadSets::List(Group eGroup, size_t uiMax) const {
  if (eGroup < 0 || eGroup >= GROUP_COUNT) return {};
  std::lock_guard<std::mutex> kGuard(m_kLock);
  const std::vector<uint32_t>& kGroup = m_akGroups[eGroup];
  return std::vector<uint32_t>(kGroup.begin(), kGroup.begin() + static_cast<std::ptrdiff_t>(std::min(uiMax, kGroup.size())));
}

std::vector<uint32_t> QdThreadSets::ListSet(int32_t iSet) const {
  switch (iSet) {
    case 0: return List(LOADER, MAX_THREADS);
    // With 15 add-unit and 10 equipment threads the joined list has 25 entries and is cut to 20,
    // leaving 5 equipment threads. The two lists are read under separate locks.
    case 1: {
      std::vector<uint32_t> kThreads = List(ADD_UNIT, MAX_THREADS);
      const std::vector<uint32_t> kEquipment = List(EQUIPMENT, MAX_EQUIPMENT_THREADS);
      kThreads.insert(kThreads.end(), kEquipment.begin(), kEquipment.end());
      if (kThreads.size() > MAX_THREADS) kThreads.resize(MAX_THREADS);
      return kThreads;
    }
    case 2: return List(MEMORY, MAX_THREADS);
    case 3: return List(LOAD, MAX_THREADS);
    default: return {};
  }
}

void QdThreadSets::Clear() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  for (std::vector<uint32_t>& kGroup : m_akGroups) kGroup.clear();
}
