/*
 * Answers the couple manager from the running program: actors come from the current QdWorld,
 * pilots and the local player from QdPilotMan, times from the shared game clock, and the skill
 * tree and messages go through the dispatcher's ports. The class holds no state, so each call
 * looks its object up again and no pointer outlives a change of world here. A lookup gives null
 * when a link on the way from GUID to actor, pilot or unit is missing.
 */
#include "client/features/couple/ProgramCoupleWorld.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IMissionPort.h"
#include "client/net/ports/ISkillTreePort.h"
#include "client/world/QdWorld.h"
#include "base/memory/TSingleton.h"
#include "rules/player/QdPlayer.h"
#include "rules/time/QdGameClock.h"

namespace {

constexpr const char* kEffectNode = "char_root";
constexpr float kSoundVolume = 0.0f;
constexpr float kSoundMinDistance = 80.0f;
constexpr float kSoundMaxDistance = 180.0f;
constexpr uint64_t kTicksPerSecond = 10000000;
constexpr int32_t kNpcBalloonType = 11;
constexpr int32_t kNpcBalloonMs = 4000;

QdActor* FindActor(const Kt::GUID& kGuid) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  // A dynamic_cast of null is null, so no world, no such object and an object that is not an actor
  // all end in the same result.
  return dynamic_cast<QdActor*>(pkWorld != nullptr ? pkWorld->FindObject(kGuid) : nullptr);
}

}  // namespace

bool ProgramCoupleWorld::HasWorld() const { return QdWorld::GetWorld() != nullptr; }

bool ProgramCoupleWorld::GroundAttr(int32_t& iAttr) const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  // Without a world iAttr is left as the caller set it, so the return value must be checked first.
  if (pkWorld == nullptr) return false;
  iAttr = static_cast<int32_t>(pkWorld->GetAttr());
  return true;
}

bool ProgramCoupleWorld::GetPlayerPilotGuid(Kt::GUID& kGuid) const {
  return QdPilotMan::Get().GetPlayerPilotGuid(kGuid);
}

QdPlayer* ProgramCoupleWorld::GetPlayerUnit() const {
  return dynamic_cast<QdPlayer*>(QdPilotMan::Get().GetPlayerUnit());
}

QdPlayer* ProgramCoupleWorld::FindPlayerActor(const Kt::GUID& kGuid) const {
  const QdActor* pkActor = FindActor(kGuid);
  const QdPilot* pkPilot = pkActor != nullptr ? pkActor->GetPilot() : nullptr;
  // A pilot whose unit is not a QdPlayer gives null here.
  return dynamic_cast<QdPlayer*>(pkPilot != nullptr ? pkPilot->GetUnit() : nullptr);
}

QdPlayer* ProgramCoupleWorld::FindPlayerUnit(const Kt::GUID& kGuid) const {
  QdPilotMan& kPilots = QdPilotMan::Get();
  // Neither branch goes through the world's actors, so a registered pilot is found even when
  // FindPlayerActor has no actor for it.
  if (kPilots.IsMyPlayer(kGuid)) return GetPlayerUnit();
  const QdPilot* pkPilot = kPilots.FindPilot(kGuid);
  return dynamic_cast<QdPlayer*>(pkPilot != nullptr ? pkPilot->GetUnit() : nullptr);
}

void ProgramCoupleWorld::RedrawName(const Kt::GUID& kGuid) {
  if (QdActor* pkActor = FindActor(kGuid)) pkActor->UpdateName(std::wstring());
}

void ProgramCoupleWorld::PlayEffect(const Kt::GUID& kGuid, const SCoupleEffect& kEffect) {
  QdActor* pkActor = FindActor(kGuid);
  if (pkActor == nullptr) return;
  pkActor->AttachNamedParticle(kEffect.pcParticle, kEffect.iSlot, kEffectNode, pkActor->GetEffectScale(), 0, 1, 0, 0,
                               false, kEffect.bNoFollowParentRotation);
  pkActor->AttachToSound(0, kEffect.pcSound, kSoundVolume, kSoundMinDistance, kSoundMaxDistance);
}

bool ProgramCoupleWorld::IsReservedPilot(const Kt::GUID& kGuid) const {
  return QdPilotMan::Get().IsReservedPilot(kGuid);
}

void ProgramCoupleWorld::RebuildSkillTree(QdPlayer& kPlayer) {
  // The port pointer may be null; the rebuild is then skipped without a sign to the caller.
  if (ISkillTreePort* pkTree = Ports().skillTree) pkTree->Reanalyse(kPlayer);
}

int64_t ProgramCoupleWorld::NowSeconds() const {
  // The clock is asked for its time in units of 10,000,000 ticks, which makes the result seconds.
  return Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(kTicksPerSecond);
}

Kt::PackedTime ProgramCoupleWorld::LocalTime() const {
  win32::SYSTEMTIME kNow{};
  Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(&kNow);
  return Kt::PackedTime(kNow);
}

void ProgramCoupleWorld::ShowStateMessage(uint8_t byState) {
  if (IMissionPort* pkMission = Ports().mission) pkMission->ShowResultMsgByCode(byState);
}

void ProgramCoupleWorld::ShowNpcBalloon(const Kt::GUID& kNpc, const std::wstring& kText) {
  QdActorNpc* pkNpc = NiDynamicCast<QdActorNpc>(FindActor(kNpc));
  // An actor that is not an NPC fails the cast above and says nothing; for an NPC the balloon is
  // given 4000 ms.
  if (pkNpc != nullptr) pkNpc->ShowChatBalloon(kNpcBalloonType, kText, kNpcBalloonMs, false);
}
