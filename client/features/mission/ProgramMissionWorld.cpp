/*
 * Carries out the mission manager's questions and orders on the current QdWorld and on the actors
 * QdPilotMan holds. Nothing is kept between calls: the world and actors are looked up each time,
 * so a map change cannot leave an old pointer here. Without a world, questions give false or 0,
 * placing an effect gives -1, and removals do nothing. Ground effects pass through one ray helper,
 * and guardian previews are built as a pilot whose object is then added to the world.
 */
#include "client/features/mission/ProgramMissionWorld.h"

#include <algorithm>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "engine/system/NiMatrix3.h"

namespace {

// How far down the ground is searched, measured from the lifted starting point.
constexpr float kGroundRay = 500.0f;
constexpr int32_t kStaticShapes = 1;
// The map's ground bodies stand in collision group 1.
constexpr int32_t kGroundGroups = 1 << 1;
// The point ThrowRay's result is compared with to recognise a miss.
const NiPoint3 kRayMiss(-1.0f, -1.0f, -1.0f);
constexpr int32_t kPreviewObjectGroup = 9;
constexpr float kPreviewGrowMs = 300.0f;

// A ray that finds no ground leaves the effect where the ray started.
NiPoint3 GroundUnderPoint(QdWorld& kWorld, const NiPoint3& kPos, float fLiftBefore, float fLiftAfter) {
  // The first lift lets the ray start above ground that rises over kPos; the second raises the
  // effect off the surface. For a height of 100 with lifts of 50 and 2, the ray starts at 150:
  // ground at 104 gives 106, and a miss gives 152.
  const NiPoint3 kStart = kPos + NiPoint3(0.0f, 0.0f, fLiftBefore);
  NiPoint3 kGround = kWorld.ThrowRay(kStart, NiPoint3(0.0f, 0.0f, -1.0f), kGroundRay, kStaticShapes, kGroundGroups);
  if (kGround == kRayMiss) kGround = kStart;
  kGround.z += fLiftAfter;
  return kGround;
}

// Null both when there is no player actor and when it is not a QdActor.
const QdActor* PlayerActor() { return dynamic_cast<const QdActor*>(QdPilotMan::Get().GetPlayerActor()); }

}  // namespace

bool ProgramMissionWorld::IsLoaded() const { return QdWorld::GetWorld() != nullptr; }

// The map-entry notification's difficulty is the map's mission level.
int32_t ProgramMissionWorld::GetMissionLevel() const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->GetDifficultyLevel() : 0;
}

int32_t ProgramMissionWorld::GetMapNo() const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->GetMapNo() : 0;
}

bool ProgramMissionWorld::IsGroundAttr(int32_t iMask) const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->IsGroundAttr(iMask);
}

bool ProgramMissionWorld::HasPlayerActor() const { return PlayerActor() != nullptr; }

bool ProgramMissionWorld::GetPlayerTriggerType(int32_t& iType) const {
  const QdActor* pkActor = PlayerActor();
  const QdTrigger* pkTrigger = pkActor != nullptr ? pkActor->GetCurrentTrigger() : nullptr;
  // One test covers a missing player and a player in no trigger; iType is then left unwritten.
  if (pkTrigger == nullptr) return false;
  iType = pkTrigger->GetTriggerType();
  return true;
}

bool ProgramMissionWorld::HasTriggerOfType(int32_t iType) const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return false;
  const auto& kTriggers = pkWorld->GetTriggers();
  return std::any_of(kTriggers.begin(), kTriggers.end(), [iType](const auto& kEntry) {
    // The trigger list may hold null entries, which must be passed over before the type is read.
    return kEntry.second != nullptr && kEntry.second->GetTriggerType() == iType;
  });
}

// A trigger node the map lacks is logged by the world's own look-up.
bool ProgramMissionWorld::GetTriggerPos(const std::string& kName, NiPoint3& kOut) const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->FindTriggerLoc(kName.c_str(), kOut);
}

bool ProgramMissionWorld::SelectMiniMap(const char* pcName) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->SetMiniMapCamera(pcName);
}

int32_t ProgramMissionWorld::PlaceGroundEffect(const std::string& kId, float fScale, bool bLoop, const NiPoint3& kPos,
                                               float fLiftBefore, float fLiftAfter) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return -1;
  // The scale option is set for every effect, while looping is given twice, as an option bit and
  // as an argument.
  const uint32_t uiMask = QdParticle::OPTION_SCALE | (bLoop ? QdParticle::OPTION_LOOP : 0u);
  NiPointer<QdParticle> spEffect =
      QdParticleMan::Instance().GetParticle(kId.c_str(), uiMask, fScale, bLoop, false, 0.0f, false, false, false);
  if (spEffect == nullptr) return -1;
  return pkWorld->AttachParticle(spEffect, GroundUnderPoint(*pkWorld, kPos, fLiftBefore, fLiftAfter), fScale);
}

bool ProgramMissionWorld::AttachGroundEffectToActor(const Kt::GUID& kActor, int32_t iSlot, const std::string& kId,
                                                    float fScale, const NiPoint3& kPos, float fLiftBefore,
                                                    float fLiftAfter) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  auto* pkActor = dynamic_cast<QdActor*>(QdPilotMan::Get().FindActor(kActor));
  const auto& kAttach = ActorServices::Get().attachParticleAtPoint;
  // The attach service is a replaceable call that may be unset, so it is tested along with the
  // world and the actor before any ray is thrown.
  if (pkWorld == nullptr || pkActor == nullptr || !kAttach) return false;
  // The actor's script attach with no turn: a ground-following effect takes
  // the same unturned base its slope is applied to.
  return kAttach(*pkActor, iSlot, GroundUnderPoint(*pkWorld, kPos, fLiftBefore, fLiftAfter), NiMatrix3::IDENTITY, kId,
                 fScale);
}

void ProgramMissionWorld::DetachParticle(int32_t iSlot) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->DetachParticle(iSlot);
}

void ProgramMissionWorld::DetachFromActor(const Kt::GUID& kActor, int32_t iSlot) {
  if (auto* pkActor = dynamic_cast<QdActor*>(QdPilotMan::Get().FindActor(kActor))) pkActor->DetachFrom(iSlot);
}

bool ProgramMissionWorld::AddGuardianPreview(const Kt::GUID& kGuid, int32_t iClassNo, const NiPoint3& kPos,
                                             uint8_t byDirection, float fScale, NiPoint3& kStands) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return false;
  QdPilotMan& kPilots = QdPilotMan::Get();
  // The pilot comes first because it supplies the object the world takes in. Both go by kGuid, so
  // the caller needs that one value to remove the preview later.
  QdPilot* pkPilot = kPilots.NewPilot(kGuid, iClassNo, 0, "MONSTER");
  if (pkPilot == nullptr) return false;
  NiPoint3 kAt = kPos;
  QdWorld::SAddObjectInfo kInfo;
  kInfo.kGuid = kGuid;
  kInfo.pkObject = pkPilot->GetWorldObject();
  // AddObject gets the address of the local copy, as kPos itself is const.
  kInfo.pkPosition = &kAt;
  kInfo.iGroup = kPreviewObjectGroup;
  if (kInfo.pkObject == nullptr || !pkWorld->AddObject(kInfo)) {
    // The object did not enter the world, so only the pilot has to be undone; without this it
    // would stay registered under kGuid.
    kPilots.RemovePilot(kGuid);
    return false;
  }
  auto* pkActor = dynamic_cast<QdActor*>(kInfo.pkObject);
  if (pkActor == nullptr) {
    // By now the world holds the object, so the removal is left to its next update instead of
    // dropping the pilot here.
    pkWorld->RemoveObjectOnNextUpdate(kGuid);
    return false;
  }
  // Read back from the actor after it was added, since it may not stand exactly at kPos. Written
  // only on this path to success.
  kStands = pkActor->GetPos();
  pkActor->ReserveTransitAction("a_idle", 0);
  pkActor->SetLockBidirection(false);
  pkActor->SetLookingDirection(byDirection, true);
  // Sets the size to reach and the 300 milliseconds to reach it in.
  pkActor->SetTargetScale(fScale, kPreviewGrowMs);
  return true;
}

void ProgramMissionWorld::RemoveObjectOnNextUpdate(const Kt::GUID& kGuid) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->RemoveObjectOnNextUpdate(kGuid);
}
