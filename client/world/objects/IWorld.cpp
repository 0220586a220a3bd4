/*
 * Keeps the current world and its ground state as process-wide atomics.
 */
#include "client/world/objects/IWorld.h"

#include <atomic>

#include "client/world/objects/WorldGroundState.h"

namespace {

std::atomic<IWorld*> g_pkCurrentWorld{nullptr};
std::atomic<uint32_t> g_uiWorldGroundState{0};

}  // namespace

IWorld* IWorld::GetCurrent() { return g_pkCurrentWorld.load(); }

void IWorld::SetCurrent(IWorld* world) {
  // Only the pointer is stored; the world before it is not deleted.
  g_pkCurrentWorld.store(world);
  // Ground state does not carry over from one world to the next.
  g_uiWorldGroundState.store(0);
}

uint32_t GetWorldGroundState() { return g_uiWorldGroundState.load(); }

void SetWorldGroundState(uint32_t uiState) { g_uiWorldGroundState.store(uiState); }
