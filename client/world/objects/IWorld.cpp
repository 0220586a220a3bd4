#include "client/world/objects/IWorld.h"

#include <atomic>

namespace {

std::atomic<IWorld*> g_pkCurrentWorld{nullptr};

}  // namespace

IWorld* IWorld::GetCurrent() { return g_pkCurrentWorld.load(); }

void IWorld::SetCurrent(IWorld* world) { g_pkCurrentWorld.store(world); }
