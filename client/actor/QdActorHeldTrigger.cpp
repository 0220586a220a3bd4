// A trigger's action held back until the player confirms it.
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/objects/IWorld.h"

namespace {

// Grounds whose triggers ask the expedition first.
constexpr int32_t kAskFirstGround = 0x20000;
constexpr int32_t kHeldTriggerText = 720011;
constexpr int32_t kHeldTriggerBox = 85;

}  // namespace

bool QdActor::HoldTriggerAction(QdTrigger* pkTrigger) {
  const IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr) return false;
  const ActorServices& kServices = ActorServices::Get();
  const bool bInExpedition = kServices.isInExpedition && kServices.isInExpedition();
  if (!m_bReserveOk && bInExpedition && pkWorld->IsGroundAttr(kAskFirstGround)) {
    SetCurrentTrigger(pkTrigger);
    if (kServices.showYesNoMsgBox) kServices.showYesNoMsgBox(kHeldTriggerText, Kt::GUID(), kHeldTriggerBox);
    return true;
  }
  m_bReserveOk = false;
  return false;
}
