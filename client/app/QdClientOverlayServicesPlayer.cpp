#include "base/memory/TSingleton.h"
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

namespace {

// The promotion's action numbers and ids, of both races.
constexpr int32_t kPromotionActions[] = {100009801, 100009901};
const char* const kPromotionActionIds[] = {"a_class_promotion_human", "a_class_promotion_dragonian"};

}  // namespace

const QdAchievements* QdClientOverlayServices::PlayerAchievements() {
  auto* pkPlayer = dynamic_cast<QdPlayer*>(PlayerUnit());
  return pkPlayer != nullptr ? &pkPlayer->GetAchievements() : nullptr;
}

bool QdClientOverlayServices::IsClassPromotionActing() {
  const auto* pkActor = dynamic_cast<const QdActor*>(PlayerActor());
  if (pkActor == nullptr) return false;
  const int32_t iActionNo = pkActor->GetActionNo();
  for (int32_t iPromotion : kPromotionActions)
    if (iActionNo == iPromotion) return true;
  const std::string kActionId = pkActor->GetActionID();
  for (const char* pcPromotion : kPromotionActionIds)
    if (kActionId == pcPromotion) return true;
  return false;
}

int32_t QdClientOverlayServices::PetClassAbil(int32_t iClassNo, int32_t iLevel, uint16_t wType) {
  QdClassPetDef kDef;
  const QdClassPetDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr();
  return kDefs.GetDef(tagTypeValue(iClassNo, iLevel), &kDef) ? kDef.GetAbil(wType) : 0;
}

bool QdClientOverlayServices::InCharacterSelect() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->GetID() == kCharacterSelectMap;
}

bool QdClientOverlayServices::IsActionKeyHeld(int32_t iAction) {
  const int32_t iKey = QdOption::Instance().GetBoundKey(iAction);
  const NiInputKeyboard* pkKeyboard = QdLocalManager::LocalKeyboard();
  return iKey > 0 && pkKeyboard != nullptr && pkKeyboard->KeyIsDown(static_cast<uint32_t>(iKey));
}

// The zoomed-out end as the raise left it; only a follow camera has one.
bool QdClientOverlayServices::FollowCameraDistance(float& fDistance) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr || dynamic_cast<QdCameraModeFollow*>(pkWorld->GetCameraMan().GetCameraMode()) == nullptr)
    return false;
  fDistance = QdCameraMan::Settings().m_kFarInfo.m_fDistance;
  return true;
}
