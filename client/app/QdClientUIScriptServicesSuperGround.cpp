/*
 * Asks an installed check whether a floor move by some delta is allowed.
 */
#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientUIScriptServices.h"

namespace {

std::function<bool(int32_t)>& FloorCheckFn() {
  static std::function<bool(int32_t)> s_fnCheck;
  return s_fnCheck;
}

}  // namespace

// With no check installed every move is allowed, unlike the revive hook, whose default is refusal.
// The check's own answer is returned unchanged.
bool QdClientUIScriptServices::CanMoveSuperGroundFloor(int32_t iDelta) {
  return !FloorCheckFn() || FloorCheckFn()(iDelta);
}

void QdClientUIScriptServices::InstallSuperGroundFloorCheck(std::function<bool(int32_t)> fnCheck) {
  FloorCheckFn() = std::move(fnCheck);
}

NEUTRAL_HOOK(QdClientUIScriptServices, InstallSuperGroundFloorCheck, [] { return static_cast<bool>(FloorCheckFn()); });
