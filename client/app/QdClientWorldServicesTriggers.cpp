/*
 * Answers the world's questions about the local player, riding and triggers, and adjusts the
 * follow camera. Objects arrive as generic world objects and are cast to actors; one that is no
 * actor gives false or null, or is skipped. A move of the player refreshes the camera first and
 * then goes to an installed callback, which is kept in a function-local slot.
 */
#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdOskavel.h"
#include "client/world/QdWorld.h"
#include "client/world/camera/QdCameraModeFollow.h"
#include "rules/units/CUnit.h"

namespace {

QdClientWorldServices::CoupleMove& CoupleMoveFn() {
  static QdClientWorldServices::CoupleMove s_fnMove;
  return s_fnMove;
}

}  // namespace

void QdClientWorldServices::InstallCoupleMove(CoupleMove fnMove) { CoupleMoveFn() = std::move(fnMove); }

NEUTRAL_HOOK(QdClientWorldServices, InstallCoupleMove, [] { return static_cast<bool>(CoupleMoveFn()); });

// Null while there is no player actor.
QdIWorldObject* QdClientWorldServices::GetMyActor() { return QdPilotMan::Get().GetPlayerActor(); }

bool QdClientWorldServices::SetFollowCameraAdjust(const NiPoint3& kWidthZoomUp, const NiPoint3& kTarget) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  // The cast gives null in any other camera mode, so the adjustment is refused with false and not
  // stored for later.
  auto* pkFollow = pkWorld != nullptr ? dynamic_cast<QdCameraModeFollow*>(pkWorld->GetCameraMan().GetCameraMode()) : nullptr;
  if (pkFollow == nullptr) return false;
  pkFollow->SetAdjustCameraInfo(kWidthZoomUp.x, kWidthZoomUp.y, kWidthZoomUp.z, kTarget.x, kTarget.y, kTarget.z);
  return true;
}

void QdClientWorldServices::OnMyPositionChanged(const Kt::GUID& kGuid, uint8_t byKind) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) {
    QdCameraMan& kCameras = pkWorld->GetCameraMan();
    const int32_t iMode = kCameras.GetCameraModeType();
    auto* pkFollow = dynamic_cast<QdCameraModeFollow*>(kCameras.GetCameraMode());
    // Both tests are needed: the type picks out the two follow modes, and the cast proves that the
    // mode object has the call used below.
    if ((iMode == QdCameraMan::CAMERA_FOLLOW || iMode == QdCameraMan::CAMERA_FOLLOW_POINT) && pkFollow != nullptr) {
      pkFollow->RefreshCameraPosition();
    }
  }
  // Stands outside the world test, so the callback hears of the move even with no world or with
  // another camera mode.
  if (CoupleMoveFn()) CoupleMoveFn()(kGuid, byKind);
}

bool QdClientWorldServices::IsMyPlayer(const Kt::GUID& kGuid) { return QdPilotMan::Get().IsMyPlayer(kGuid); }

bool QdClientWorldServices::IsPlayerUnit(QdIWorldObject& kActor) {
  const QdPilot* pkPilot = kActor.GetPilot();
  // An object may lack a pilot and a pilot may lack a unit; either gap means it is no player.
  const CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  return pkUnit != nullptr && pkUnit->IsUnitType(UT_PLAYER);
}

bool QdClientWorldServices::IsRidingPet(QdIWorldObject& kActor) {
  const auto* pkActor = dynamic_cast<const QdActor*>(&kActor);
  return pkActor != nullptr && pkActor->IsRidingPet();
}

// False for anything but an actor, so only an actor can hold the action back.
bool QdClientWorldServices::HoldTriggerAction(QdIWorldObject& kActor, QdTrigger& kTrigger) {
  auto* pkActor = dynamic_cast<QdActor*>(&kActor);
  return pkActor != nullptr && pkActor->HoldTriggerAction(&kTrigger);
}

QdIWorldObject* QdClientWorldServices::GetRidingLink(QdIWorldObject& kObject) {
  auto* pkMine = dynamic_cast<QdActor*>(GetMyActor());
  // The link is the local player's actor, given only when kObject is its mount. With the player on
  // mount A, asking for A returns the player and asking for B returns null, as it does for a mount
  // ridden by someone else.
  return pkMine != nullptr && pkMine->GetMountActor() == &kObject ? pkMine : nullptr;
}

// Before the application object exists the answer is false.
bool QdClientWorldServices::IsSingleMode() { return g_pkApp != nullptr && g_pkApp->IsSingleMode(); }

QdTrigger* QdClientWorldServices::GetCurrentTrigger(QdIWorldObject& kActor) {
  const auto* pkActor = dynamic_cast<const QdActor*>(&kActor);
  return pkActor != nullptr ? pkActor->GetCurrentTrigger() : nullptr;
}

// Ignored for an object that is no actor, for which GetCurrentTrigger then still gives null.
void QdClientWorldServices::SetCurrentTrigger(QdIWorldObject& kActor, QdTrigger* pkTrigger) {
  if (auto* pkActor = dynamic_cast<QdActor*>(&kActor)) pkActor->SetCurrentTrigger(pkTrigger);
}
