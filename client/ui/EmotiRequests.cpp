/*
 * Answers two separate questions about an emotion, whether the actor's present state permits it
 * and whether the player has unlocked it, and builds the request packet. The three functions share
 * no state and do not call each other, so the caller has to combine them.
 */
#include "client/ui/EmotiRequests.h"

#include "base/text/TextConvert.h"
#include "client/ui/EmotiUnlockFlags.h"
#include "client/ui/QdEmotiMgr.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"

namespace {

constexpr uint16_t kEmotiRequest = 19011;
constexpr float kRequestDrop = 25.0f;

bool ActorStateAllowsEmotion(const IActionActor& kActor) {
  return !kActor.IsRidingPet() && !kActor.IsDownState() && !kActor.IsBlowUp() && kActor.IsMeetFloor();
}

}  // namespace

bool CheckCanDoEmotion(IActionActor* pkActor, int32_t iID) {
  const QdEmotiMgr::tagEmotion& kEmotion = QdEmotiMgr::Instance().GetEmotion(iID);
  // This comes before the actor test, so an empty entry passes even with a null actor.
  if (kEmotion.IsEmpty()) return true;
  if (!pkActor || !ActorStateAllowsEmotion(*pkActor)) return false;
  QdActionPool& kPool = QdActionPool::Instance();
  QdAction* pkAction = kPool.CreateAction(MB(kEmotion.m_kActionName));
  if (!pkAction) return false;
  // The action is created only to be asked and goes back to the pool whatever the answer.
  const bool bCanEnter = pkAction->CheckCanEnter(pkActor, pkAction);
  kPool.ReleaseAction(pkAction);
  return bCanEnter;
}

bool IsEmotionUnlocked(const QdPlayer& kPlayer, int32_t iID) {
  int32_t iSubType = 0;
  EmotiUnlockFlags kFlags;
  // The flags are read before the sub type is looked at, so a kind whose flags cannot be read is
  // refused even for sub type 0.
  if (!FindEmotiItemRow(EMOTI_KIND_EMOTION, iID, iSubType) || !kFlags.Read(kPlayer, EMOTI_KIND_EMOTION)) return false;
  if (iSubType == 0) return true;
  return kFlags.IsSet(iID);
}

Kt::Stream MakeEmotiRequest(uint8_t byKind, int32_t iID, const NiPoint3& kActorPos) {
  Kt::Stream kPacket(kEmotiRequest);
  // The order of the pushes and the type of each value form the packet's layout.
  kPacket.Push(byKind);
  kPacket.Push(iID);
  kPacket.Push(kActorPos.x);
  kPacket.Push(kActorPos.y);
  kPacket.Push(kActorPos.z - kRequestDrop);
  return kPacket;
}
