/*
 * Lends out actions from blocks it owns, keeping a list of free pointers into them and a count of
 * those out. Take and Give move pointers between the list and the caller under one lock. Destroy
 * frees the blocks at once or leaves a flag for the last Give.
 */
#include "client/app/NiActionPool.h"

#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "client/app/NiAction.h"

namespace {

constexpr size_t kFirstActionBlock = 8;

struct ActionPoolState {
  std::mutex kLock;
  std::vector<std::unique_ptr<NiAction[]>> kBlocks;
  std::vector<NiAction*> kFree;
  size_t uiNextBlock = kFirstActionBlock;
  size_t uiOut = 0;
  bool bDestroyWhenBack = false;
};

ActionPoolState& ActionPool() {
  static ActionPoolState s_kPool;
  return s_kPool;
}

// Needs the lock held and no action out. The free list points into the blocks, so both are emptied
// together.
void FreeActionBlocks(ActionPoolState& kPool) {
  kPool.kFree.clear();
  kPool.kBlocks.clear();
  kPool.uiNextBlock = kFirstActionBlock;
  kPool.bDestroyWhenBack = false;
}

bool GrowActionPool(ActionPoolState& kPool) {
  std::unique_ptr<NiAction[]> spBlock;
  try {
    spBlock.reset(new NiAction[kPool.uiNextBlock]);
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (size_t i = 0; i < kPool.uiNextBlock; ++i) kPool.kFree.push_back(&spBlock[i]);
  kPool.kBlocks.push_back(std::move(spBlock));
  // Blocks hold 8, 16, 32 and so on; earlier ones never move, so pointers already lent stay valid.
  kPool.uiNextBlock *= 2;
  return true;
}

}  // namespace

NiAction* NiActionPool::Take() {
  ActionPoolState& kPool = ActionPool();
  std::lock_guard<std::mutex> kGuard(kPool.kLock);
  if (kPool.kFree.empty() && !GrowActionPool(kPool)) return nullptr;
  NiAction* pkAction = kPool.kFree.back();
  kPool.kFree.pop_back();
  ++kPool.uiOut;
  // Taking an action cancels a pending Destroy; the blocks then stay until Destroy is called
  // again.
  kPool.bDestroyWhenBack = false;
  return pkAction;
}

void NiActionPool::Give(NiAction* pkAction) {
  if (!pkAction) return;
  pkAction->Clear();
  ActionPoolState& kPool = ActionPool();
  std::lock_guard<std::mutex> kGuard(kPool.kLock);
  kPool.kFree.push_back(pkAction);
  if (kPool.uiOut > 0) --kPool.uiOut;
  // This can free the block that holds pkAction itself, so the caller must not touch the action
  // after Give.
  if (kPool.bDestroyWhenBack && kPool.uiOut == 0) FreeActionBlocks(kPool);
}

void NiActionPool::Destroy() {
  ActionPoolState& kPool = ActionPool();
  std::lock_guard<std::mutex> kGuard(kPool.kLock);
  if (kPool.uiOut == 0) {
    FreeActionBlocks(kPool);
  } else {
    kPool.bDestroyWhenBack = true;
  }
}

size_t NiActionPool::BlockCount() {
  ActionPoolState& kPool = ActionPool();
  std::lock_guard<std::mutex> kGuard(kPool.kLock);
  return kPool.kBlocks.size();
}

size_t NiActionPool::OutCount() {
  ActionPoolState& kPool = ActionPool();
  std::lock_guard<std::mutex> kGuard(kPool.kLock);
  return kPool.uiOut;
}
