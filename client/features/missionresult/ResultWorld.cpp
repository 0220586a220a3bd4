/*
 * Keeps one program-wide world pointer, null until SetResultWorld stores one; it is never deleted
 * here, so its lifetime is the setter's concern.
 */
#include "base/util/NeutralRegistry.h"
#include "client/features/missionresult/IResultWorld.h"

namespace {

IResultWorld*& CurrentResultWorld() {
  static IResultWorld* s_pkWorld = nullptr;
  return s_pkWorld;
}

}  // namespace

IResultWorld* ResultWorld() { return CurrentResultWorld(); }

void SetResultWorld(IResultWorld* pkWorld) { CurrentResultWorld() = pkWorld; }

NEUTRAL_HOOK(IResultWorld, SetResultWorld, [] { return CurrentResultWorld() != nullptr; });
