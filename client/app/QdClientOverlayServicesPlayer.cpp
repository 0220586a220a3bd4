/*
 * Answers questions about the local player, pet definitions, the current world, held keys and the
 * follow camera. Nothing is cached: each call reads the live program-wide objects again, and a
 * missing player, world or keyboard gives null or false instead of an error.
 */
#include "base/memory/TSingleton.h"
#include "client/actor/ClassPromotionAction.h"
#include "client/actor/QdActor.h"
#include "client/app/NiInputKeyboard.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdOption.h"
#include "client/net/HandlerNumbers.h"
#include "client/world/QdWorld.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/camera/QdCameraModeFollow.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/player/QdPlayer.h"

const QdAchievements* QdClientOverlayServices::PlayerAchievements() {
  auto* pkPlayer = dynamic_cast<QdPlayer*>(PlayerUnit());
  // This is the address of an object the player hands out by reference, so ask again after the
  // local player changes instead of keeping it.
  return pkPlayer != nullptr ? &pkPlayer->GetAchievements() : nullptr;
}

bool QdClientOverlayServices::IsClassPromotionActing() {
  const IActor* pkActor = PlayerActor();
  return pkActor != nullptr && IsClassPromotionAction(*pkActor);
}

int32_t QdClientOverlayServices::PetClassAbil(int32_t iClassNo, int32_t iLevel, uint16_t wType) {
  QdClassPetDef kDef;
  const QdClassPetDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr();
  // Class and level form one key. An unknown pair gives 0, which the caller cannot tell from an
  // ability whose value is 0.
  return kDefs.GetDef(tagTypeValue(iClassNo, iLevel), &kDef) ? kDef.GetAbil(wType) : 0;
}

bool QdClientOverlayServices::InCharacterSelect() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->GetID() == kCharacterSelectMap;
}

bool QdClientOverlayServices::IsActionKeyHeld(int32_t iAction) {
  const int32_t iKey = QdOption::Instance().GetBoundKey(iAction);
  const NiInputKeyboard* pkKeyboard = QdLocalManager::LocalKeyboard();
  // A key of 0 or less counts as unbound. The test must come before the cast, which would turn -1
  // into 4294967295.
  return iKey > 0 && pkKeyboard != nullptr && pkKeyboard->KeyIsDown(static_cast<uint32_t>(iKey));
}

// The zoomed-out end as the raise left it; only a follow camera has one.
bool QdClientOverlayServices::FollowCameraDistance(float& fDistance) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  // The settings are static and can be read under any camera mode, so the mode is checked first;
  // on false fDistance keeps the caller's value.
  if (pkWorld == nullptr || dynamic_cast<QdCameraModeFollow*>(pkWorld->GetCameraMan().GetCameraMode()) == nullptr)
    return false;
  fDistance = QdCameraMan::Settings().m_kFarInfo.m_fDistance;
  return true;
}
