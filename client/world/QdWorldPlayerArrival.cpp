// A player's arrival in the world: dressed from its look record, its
// sub-player and pet linked, and for the local player the registry, camera,
// chat, skills and interface following the new actor.
#include <cstdint>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/script/ScriptCall.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/actions/QdAction.h"
#include "client/world/camera/QdCameraModeFollow.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/skill/QdSkillOptionMan.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/player/QdPet.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/QdSubPlayer.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kDeadPlayerAction = 100002101;
constexpr int32_t kActionParamState = 1;
constexpr int32_t kFollowCamera = 1;
constexpr int32_t kSummonerClass = 51;
constexpr int32_t kAttrCommunityEvent = 0x180000;
constexpr uint16_t kAbilHiddenGauge = 1002;
constexpr uint16_t kAbilEventSpeed = 7083;
constexpr uint16_t kAbilProgressMap = 59100;
constexpr uint16_t kProgressMapPacket = 21351;
constexpr int32_t kArrivalIdleKind = 0;

// The shadow update comes after the look has been applied, so it is asked for an actor that is
// already dressed.
void DressFromLook(const QdPlayer& kPlayer, QdActor& kActor) {
  kActor.DressFromLook(kPlayer);
  QdWorldServices::Get().UpdateColorShadow(kActor);
}

// A sub-player placed before its player takes it as its owner and wears its
// look.
void LinkSubPlayer(QdPlayer& kPlayer, QdActor& kActor) {
  // Each missing piece ends the link quietly: no sub-player GUID, or no pilot found for it. The
  // owner and the look are tested separately, so a sub-player whose world object is not a QdActor
  // still gets its owner.
  if (kPlayer.GetSubPlayerGuid().IsNull()) return;
  const QdPilot* pkSubPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kPlayer.GetSubPlayerGuid());
  if (pkSubPilot == nullptr) return;
  if (auto* pkSub = dynamic_cast<QdSubPlayer*>(pkSubPilot->GetUnit())) pkSub->SetOwner(&kPlayer);
  if (auto* pkSubActor = dynamic_cast<QdActor*>(pkSubPilot->GetWorldObject())) pkSubActor->EquipAllItemFrom(kActor);
}

// The channel the client was on when the local player last arrived on a
// ground that is not instanced: the channel of the player's recent map,
// which an instanced ground hands on from there.
int16_t& OrdinaryGroundChannel() {
  // One value for the whole process, created on first use. It reads 0 until an arrival on an
  // ordinary ground has stored a channel, so a first arrival on an instanced ground hands on 0.
  static int16_t s_sChannel = 0;
  return s_sChannel;
}

// An ordinary arrival on channel 3 stores 3 and gives the player 3. If the next map is instanced
// and the client is connected to channel 7, the stored 3 stays and the player again gets 3. A map
// without a definition counts as ordinary.
void KeepRecentChannel(const QdWorld& kWorld, QdPlayer& kPlayer) {
  const tagTblDefMap* pkMap = QdWorld::GetMapDef(kWorld.GetMapNo());
  if (pkMap == nullptr || !QdWorld::IsInstancedGround(*pkMap)) {
    OrdinaryGroundChannel() = g_kNetwork.GetConnectedChannel();
  }
  kPlayer.SetRecentChannel(OrdinaryGroundChannel());
}

void FollowMyPlayer(QdWorld& kWorld, QdPlayer& kUnit, QdPilot& kPilot, QdActor& kActor) {
  QdWorldServices& kServices = QdWorldServices::Get();
  KeepRecentChannel(kWorld, kUnit);
  // SyncPartyProgressMap asks the same manager for the player's pilot at the end of ArrivePlayer,
  // so this registration has to come before that call.
  Kt::TSingleton<QdPilotMan>::Instance().SetPlayerPilot(kUnit.GetID());
  kServices.CopyChatList(kUnit);
  QdCameraMan& kCamera = kWorld.GetCameraMan();
  kCamera.SetCameraMode(kFollowCamera, &kActor, nullptr);
  // The mode is fetched again after SetCameraMode because the adjust info belongs to the follow
  // mode object. If the current mode is of another type the cast gives null and the settings are
  // skipped.
  if (auto* pkFollow = dynamic_cast<QdCameraModeFollow*>(kCamera.GetCameraMode())) {
    pkFollow->SetAdjustInfo(kWorld.GetFileSettings().GetFollowAdjustInfo());
  }
  QdSkillOptionMan::Instance().Load(kUnit.GetID());
  // The skill view is the arriving player's.
  g_kSkillTree.Reanalyse(&kUnit);
  CallScript("InitBasicSkillSet");
  kServices.RefreshMiniMaps();
  // For any other class the call is still made, with null in place of the actor.
  kServices.ResetSummonerState(kPilot.GetBaseClassID(-1) == kSummonerClass ? &kActor : nullptr);
}

// A battle-square map hides the gauge of a player the square does not
// know; a community-event map gives the event's speed.
void ApplyMapRules(const QdWorld& kWorld, CUnit& kUnit) {
  QdWorldServices& kServices = QdWorldServices::Get();
  if (kWorld.GetAttr() == IWorld::kBattleSquareGround && !kServices.IsKnownToBattleSquare(kUnit.GetID())) {
    kUnit.SetAbil(kAbilHiddenGauge, 1, false, false);
  } else if (kWorld.GetAttr() == kAttrCommunityEvent) {
    const int32_t iSpeed = kServices.GetCommunityEventSpeed();
    // A speed of 0 or less leaves the ability untouched, so 1 is the smallest value written here.
    if (iSpeed >= 1) kUnit.SetAbil(kAbilEventSpeed, iSpeed, false, false);
  }
}

void SendProgressMapValue(int32_t iValue) {
  Kt::Stream kPacket(kProgressMapPacket);
  kPacket.Push(iValue);
  client::SendPacket(kPacket);
}

}  // namespace

// The old action state is cleared before anything reserves a new action; clearing later could drop
// the death or idle action chosen below. The branches further down decide what a player gets by
// two questions: is it the local one, and is it dead.
void QdWorld::ArrivePlayer(CUnit& kUnit, QdPilot& kPilot, QdActor& kActor) {
  auto* pkPlayer = dynamic_cast<QdPlayer*>(&kUnit);
  if (pkPlayer == nullptr) {
    client::AssertLine("QdWorld::AddUnit", __LINE__, "pkPlayer");
    return;
  }
  // Decided by unit ID, since the pilot is registered as the player's own later, in
  // FollowMyPlayer.
  const bool bMine = Kt::TSingleton<QdPilotMan>::Instance().IsMyPlayer(kUnit.GetID());
  kActor.ClearActionState();
  // Dressing must precede LinkSubPlayer, which copies this actor's equipment to the sub-player.
  // Without an extra GUID the actor keeps what it already wears.
  if (pkPlayer->GetExtraGuid().IsNotNull()) DressFromLook(*pkPlayer, kActor);
  LinkSubPlayer(*pkPlayer, kActor);
  if (bMine) FollowMyPlayer(*this, *pkPlayer, kPilot, kActor);
  ApplyMapRules(*this, kUnit);
  // Dead players get the death action whether local or not. Among the living, just the others get
  // an arrival idle; the local player's actor has none reserved here.
  if (kUnit.IsDead()) {
    if (QdAction* pkAction = kActor.ReserveTransitActionByActionNo(kDeadPlayerAction, 0)) {
      pkAction->SetParam(kActionParamState, "DIE_IDLE");
    }
  } else if (!bMine) {
    if (const char* pcIdle = kActor.GetReservedActionName(kArrivalIdleKind)) kActor.ReserveTransitAction(pcIdle, 0);
  }
  // LinkPlayerPet returns at once for a player not marked as added, so the mark has to be set
  // first.
  pkPlayer->SetAddedToWorld(true);
  LinkPlayerPet(*pkPlayer, pkPlayer);
  SyncPartyProgressMap(&kPilot);
}

// The owner is a separate argument from the player whose pet slot is read, and it is handed on
// unchanged, null included.
void QdWorld::LinkPlayerPet(CUnit& kPlayer, CUnit* pkOwner) {
  auto* pkPlayer = dynamic_cast<QdPlayer*>(&kPlayer);
  if (pkPlayer == nullptr || !pkPlayer->IsAddedToWorld()) return;
  Kt::GUID kPet;
  if (kPlayer.GetInven()->GetPetSlotGuid(kPet) != Kt::S_OK || kPet.IsNull()) return;
  const QdPilot* pkPetPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kPet);
  // A pet whose pilot is not found is left without a link, and nothing here tries again.
  auto* pkPetUnit = pkPetPilot != nullptr ? dynamic_cast<QdPet*>(pkPetPilot->GetUnit()) : nullptr;
  if (pkPetUnit != nullptr) pkPetUnit->SetOwner(pkOwner);
}

// Runs for each arriving player but acts just for the local player's pilot or the party master's,
// and needs both present. Whichever of the two arrives second therefore does the work: if the
// master is in first, the local pilot's arrival triggers it.
void QdWorld::SyncPartyProgressMap(QdPilot* pkPilot) {
  if (GetWorld() == nullptr || pkPilot == nullptr) return;
  QdWorldServices& kServices = QdWorldServices::Get();
  Kt::GUID kMasterGuid;
  if (!kServices.GetPartyMaster(kMasterGuid)) return;
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  QdPilot* pkMine = kPilots.GetPlayerPilot();
  QdPilot* pkMaster = kPilots.FindPilot(kMasterGuid);
  if (pkMine == nullptr || pkMaster == nullptr || (pkPilot != pkMine && pkPilot != pkMaster)) return;
  auto* pkMasterUnit = dynamic_cast<QdPlayer*>(pkMaster->GetUnit());
  if (pkMasterUnit == nullptr) return;
  const int32_t iValue = kServices.GetProgressMapValue();
  // Say the service gives 5. A local player who is master stores 5 on its unit and sends 5.
  // Otherwise a master already holding 3 makes the client refresh with 3 and send nothing; a
  // master holding 0 makes the local pilot store 5 and send it.
  if (pkMine == pkMaster) {
    pkMasterUnit->SetAbil(kAbilProgressMap, iValue, false, false);
    SendProgressMapValue(iValue);
  } else if (pkMasterUnit->GetAbil(kAbilProgressMap) > 0) {
    kServices.RefreshProgressMap(pkMasterUnit->GetAbil(kAbilProgressMap));
  } else {
    pkMine->SetAbil(kAbilProgressMap, iValue);
    SendProgressMapValue(iValue);
  }
}
