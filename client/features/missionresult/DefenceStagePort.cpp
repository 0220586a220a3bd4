/*
 * Keeps the one defence stage port in a function-local static that starts as null, so setting or
 * reading it works at any point of start-up.
 */
#include "base/util/NeutralRegistry.h"
#include "client/features/missionresult/IDefenceStagePort.h"

namespace {

IDefenceStagePort*& CurrentDefenceStagePort() {
  static IDefenceStagePort* s_pkPort = nullptr;
  return s_pkPort;
}

}  // namespace

IDefenceStagePort* DefenceStagePort() { return CurrentDefenceStagePort(); }

void SetDefenceStagePort(IDefenceStagePort* pkPort) { CurrentDefenceStagePort() = pkPort; }

NEUTRAL_HOOK(IDefenceStagePort, SetDefenceStagePort, [] { return CurrentDefenceStagePort() != nullptr; });
