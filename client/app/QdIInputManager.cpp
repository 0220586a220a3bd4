/*
 * Keeps the observers in one shared set of lists and hands each input event to them in turn until
 * one consumes it. Adding and removing only fill two waiting lists; ApplyObservers moves their
 * content into the active list and sorts it. DispatchInput walks the active list alone, so a new
 * observer hears nothing before the next apply. The lists hold plain pointers and own none of the
 * observers.
 */
#include "client/app/QdIInputManager.h"

#include <algorithm>

#include "client/app/QdIInputObserver.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr int kObserverLogChannel = 12;
constexpr int kObserverAssertChannel = 16;

struct ObserverLists {
  std::vector<QdIInputObserver*> kObservers;
  std::vector<QdIInputObserver*> kPendingAdditions;
  std::vector<QdIInputObserver*> kPendingRemovals;
  // The walk's position and length live here and not in DispatchInput, so ResetObservers can end a
  // walk under way: the count becomes 0 and the loop stops at its next test.
  int32_t iDispatchCursor = 0;
  int32_t iDispatchCount = 0;
};

ObserverLists& Lists() {
  static ObserverLists kLists;
  return kLists;
}

bool Contains(const std::vector<QdIInputObserver*>& kList, const QdIInputObserver* pkObserver) {
  return std::find(kList.begin(), kList.end(), pkObserver) != kList.end();
}

bool EraseFrom(std::vector<QdIInputObserver*>& kList, const QdIInputObserver* pkObserver) {
  auto kIt = std::find(kList.begin(), kList.end(), pkObserver);
  if (kIt == kList.end()) return false;
  kList.erase(kIt);
  return true;
}

void SortObservers() {
  std::vector<QdIInputObserver*>& kObservers = Lists().kObservers;
  // Ascending, so priority 1 is asked before priority 5. std::sort is not stable: observers of
  // equal priority have no promised order.
  std::sort(kObservers.begin(), kObservers.end(),
            [](const QdIInputObserver* a, const QdIInputObserver* b) { return a->GetPriority() < b->GetPriority(); });
}

// For the log only: a 64-bit address keeps just its low 32 bits.
unsigned int AddressOf(const QdIInputObserver* pkObserver) {
  return static_cast<unsigned int>(reinterpret_cast<uintptr_t>(pkObserver));
}

}  // namespace

bool QdIInputManager::AddInputObserver(QdIInputObserver* pkObserver) {
  ObserverLists& kLists = Lists();
  if (!pkObserver) {
    NiLogger(kObserverAssertChannel, "[ASSERT](%s-%d) pkIInputObserver\n", "QdIInputManager::AddInputObserver",
             __LINE__);
    return false;
  }
  NiLogger(kObserverLogChannel, "[QdIInputManager] AddInputObserver %#X, (%d)\n", AddressOf(pkObserver),
           static_cast<int>(kLists.kPendingAdditions.size()));
  // Adding takes back a removal still waiting. An observer removed and added again before the
  // apply simply keeps its place in the active list.
  EraseFrom(kLists.kPendingRemovals, pkObserver);
  // False means nothing was queued, which is also the answer when a waiting removal was just taken
  // back.
  if (Contains(kLists.kObservers, pkObserver)) return false;
  kLists.kPendingAdditions.push_back(pkObserver);
  return true;
}

bool QdIInputManager::RemoveInputObserver(QdIInputObserver* pkObserver) {
  ObserverLists& kLists = Lists();
  if (!pkObserver) {
    NiLogger(kObserverAssertChannel, "[ASSERT](%s-%d) pkIInputObserver\n", "QdIInputManager::RemoveInputObserver",
             __LINE__);
    return false;
  }
  NiLogger(kObserverLogChannel, "[QdIInputManager] RemoveInputObserver %#X, (%d)\n", AddressOf(pkObserver),
           static_cast<int>(kLists.kPendingRemovals.size()));
  if (EraseFrom(kLists.kPendingAdditions, pkObserver))
    NiLogger(kObserverLogChannel, "[QdIInputManager] RemoveInputObserver from WaitObserver %#X\n",
             AddressOf(pkObserver));
  // An observer that was only waiting to be added ends here with false, although its registration
  // has been withdrawn.
  if (!Contains(kLists.kObservers, pkObserver)) return false;
  kLists.kPendingRemovals.push_back(pkObserver);
  return true;
}

bool QdIInputManager::ApplyObservers() {
  ObserverLists& kLists = Lists();
  // Removals go first, and the sort follows the erasing, because it calls GetPriority on every
  // observer left in the list. Erasing itself only compares pointers.
  if (!kLists.kPendingRemovals.empty()) {
    NiLogger(kObserverLogChannel, "[QdIInputManager] Remove %d Observer\n",
             static_cast<int>(kLists.kPendingRemovals.size()));
    for (QdIInputObserver* pkObserver : kLists.kPendingRemovals) {
      if (EraseFrom(kLists.kObservers, pkObserver))
        NiLogger(kObserverLogChannel, "[QdIInputManager] Remove %#X Observer\n", AddressOf(pkObserver));
    }
    SortObservers();
    kLists.kPendingRemovals.clear();
    NiLogger(kObserverLogChannel, "[QdIInputManager] After Remove %d observer remains\n",
             static_cast<int>(kLists.kObservers.size()));
  }
  if (kLists.kPendingAdditions.empty()) return true;
  NiLogger(kObserverLogChannel, "[QdIInputManager] Add %d Observer\n",
           static_cast<int>(kLists.kPendingAdditions.size()));
  for (QdIInputObserver* pkObserver : kLists.kPendingAdditions) {
    // AddInputObserver does not look for duplicates in the waiting list, so an observer added
    // twice before one apply is caught here and gets one place.
    if (Contains(kLists.kObservers, pkObserver)) {
      NiLogger(kObserverLogChannel, "[QdIInputManager] Add %#X Observer, but Already inserted\n",
               AddressOf(pkObserver));
    } else {
      kLists.kObservers.push_back(pkObserver);
    }
  }
  SortObservers();
  kLists.kPendingAdditions.clear();
  NiLogger(kObserverLogChannel, "[QdIInputManager] After Add %d observer exists\n",
           static_cast<int>(kLists.kObservers.size()));
  return true;
}

bool QdIInputManager::DispatchInput(QdInput* pkInput) {
  ObserverLists& kLists = Lists();
  // The count is fixed before the walk, so the active list must not shrink through ApplyObservers
  // inside ProcessInput.
  kLists.iDispatchCount = static_cast<int32_t>(kLists.kObservers.size());
  for (kLists.iDispatchCursor = 0; kLists.iDispatchCursor < kLists.iDispatchCount; ++kLists.iDispatchCursor) {
    QdIInputObserver* pkObserver = kLists.kObservers[kLists.iDispatchCursor];
    if (pkObserver && pkObserver->ProcessInput(pkInput)) return true;
  }
  return false;
}

const std::vector<QdIInputObserver*>& QdIInputManager::Observers() { return Lists().kObservers; }

void QdIInputManager::ResetObservers() { Lists() = ObserverLists{}; }
