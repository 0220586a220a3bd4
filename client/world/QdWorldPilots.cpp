// The pilots of the world's units: making one for a new unit, the hidden
// actors, and actions queued on the placed actors.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorMonster.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/QdObject.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdGroundItemBox.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

// Added to the class number of a pickable box when its pilot is made: class 12 is requested as
// 10012.
constexpr int32_t kPickableBoxClassOffset = 10000;
constexpr uint16_t kAbilFlying = 3053;  // 1: the unit flies

// The pilot kind of a unit type; null for the types whose pilot has none.
const char* PilotKindOf(uint32_t uiType) {
  switch (uiType) {
    case UT_MONSTER:
    case UT_BOSSMONSTER:
      return "MONSTER";
    case UT_PET:
      return "PET";
    case UT_NPC:
      return "NPC";
    case UT_SUMMONED:
      return "SUMMONED";
    case UT_OBJECT:
      return "OBJECT";
    case UT_MYHOME:
      return "MYHOME";
    case UT_SUB_PLAYER:
      return "SUB_PLAYER";
    default:
      return nullptr;
  }
}

// A box on the ground the local player may pick up shows as its pickable
// class.
bool IsPickableByPlayer(const CUnit& kUnit) {
  // Needs a current world, the local player's unit and a unit that really is a ground box; if any
  // is missing the box counts as not pickable and keeps its plain class.
  if (QdWorld::GetWorld() == nullptr) return false;
  const CUnit* pkPlayer = Kt::TSingleton<QdPilotMan>::Instance().GetPlayerUnit();
  const auto* pkBox = dynamic_cast<const QdGroundItemBox*>(&kUnit);
  if (pkPlayer == nullptr || pkBox == nullptr) return false;
  const std::vector<Kt::GUID>& kOwners = pkBox->GetOwners();
  // A box without owners is open to everyone; otherwise the player's GUID must be among them.
  return kOwners.empty() || std::find(kOwners.begin(), kOwners.end(), pkPlayer->GetID()) != kOwners.end();
}

// Tells from the current action whether the actor is playing a death. Only the first five
// characters are compared, so "a_die" and "a_die_01" both match; an actor without an action, or an
// action without a skill definition, is not dying.
bool IsDying(const QdActor& kActor) {
  const QdAction* pkAction = kActor.GetAction();
  const CSkillDef* pkSkill = pkAction != nullptr ? pkAction->GetSkillDef() : nullptr;
  return pkSkill != nullptr && pkSkill->GetActionName().compare(0, 5, L"a_die") == 0;
}

}  // namespace

// Hidden either by class number or by unit type. The class comes from the pilot, so it can be
// answered before the pilot has a unit; an actor without a pilot is not hidden.
bool QdWorld::IsHiddenActor(const QdActor* pkActor) const {
  const QdPilot* pkPilot = pkActor != nullptr ? pkActor->GetQdPilot() : nullptr;
  if (pkPilot == nullptr) return false;
  if (IsHiddenClassNo(pkPilot->GetAbil(2))) return true;
  const CUnit* pkUnit = pkPilot->GetUnit();
  return pkUnit != nullptr && IsHiddenType(static_cast<int32_t>(pkUnit->UnitType()));
}

// Makes the pilot for a unit, and through it the world object. bCreated is true exactly when a
// pilot is returned. On null, AddUnit goes on to look for a pilot already known under the GUID.
QdPilot* QdWorld::CreatePilot(CUnit* pkUnit, bool& bCreated) {
  bCreated = false;
  if (pkUnit == nullptr) {
    client::AssertLine("QdWorld::CreatePilot", __LINE__, "pkUnit");
    return nullptr;
  }
  const uint32_t uiType = pkUnit->UnitType();
  int32_t iClassNo = pkUnit->GetAbil(2);
  // Only the local copy is raised; the unit keeps its own class number.
  if (uiType == UT_GROUNDBOX && IsPickableByPlayer(*pkUnit)) iClassNo += kPickableBoxClassOffset;
  const std::string kGuid = MB(pkUnit->GetID().str());
  NiLogger(12, "[QdWorld] CreatePilot %s - Start Create Pilot\n", kGuid.c_str());
  QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().NewPilot(pkUnit->GetID(), iClassNo, pkUnit->GetAbil(3),
                                                                      PilotKindOf(uiType));
  NiLogger(12, "[QdWorld] CreatePilot %s - End Create Pilot(%d)\n", kGuid.c_str(), pkPilot != nullptr ? 1 : 0);
  bCreated = pkPilot != nullptr;
  // The flight kind is set on the new object, so it applies only where the pilot already has a
  // QdActorMonster.
  if (pkPilot != nullptr && (pkUnit->IsUnitType(UT_MONSTER) || uiType == UT_SUMMONED) &&
      pkUnit->GetAbil(kAbilFlying) == 1) {
    if (auto* pkMonster = dynamic_cast<QdActorMonster*>(pkPilot->GetWorldObject())) pkMonster->SetFlightKind(1);
  }
  return pkPilot;
}

// Disposes of a pilot, its world object and a unit the pilot does not hold. Neither pointer may be
// used afterwards. If either is null nothing is disposed of, not even the other one.
void QdWorld::DestroyPilotAndUnit(CUnit* pkUnit, QdPilot* pkPilot) {
  if (pkUnit == nullptr || pkPilot == nullptr) return;
  if (QdIWorldObject* pkObject = pkPilot->GetWorldObject()) {
    // Keeps a reference for this block, so the object outlives its clean-up and the hand-over to
    // the worker.
    const NiPointer<QdIWorldObject> spObject(pkObject);
    // Detached first, since the pilot is deleted at the end of this function and the object must
    // not keep pointing at it.
    pkObject->SetPilot(nullptr);
    pkObject->BeforeCleanUp();
    QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).DoDeleteObject(pkObject, 0);
  }
  // Only a unit other than the pilot's own is released here. The comparison has to come before the
  // pilot is deleted, and the log line before the unit is released, because it reads the unit's
  // GUID.
  if (pkUnit != pkPilot->GetUnit()) {
    NiLogger(12, "[QdPilot] %s unit(%#X) is destroying\n", MB(pkUnit->GetID().str()).c_str(),
             static_cast<unsigned>(reinterpret_cast<uintptr_t>(pkUnit)));
    QdTotalObjectMgr& kUnits = Kt::TSingleton<QdTotalObjectMgr>::Instance();
    kUnits.UnRegistUnit(pkUnit);
    kUnits.ReleaseUnit(pkUnit);
  }
  delete pkPilot;
}

// Calls kVisit for the actors of one object group; objects that are not actors are passed over.
// The visitor must not add or remove world objects, since the loops hold iterators into those same
// maps.
void QdWorld::ForEachActorOfGroup(int32_t iGroup, const std::function<void(QdActor&)>& kVisit) const {
  for (const ObjectMap& kMap : m_akContObject) {
    for (const auto& kEntry : kMap) {
      QdIWorldObject* pkObject = kEntry.second;
      if (pkObject->GetObjectGroup() != iGroup) continue;
      if (auto* pkActor = dynamic_cast<QdActor*>(pkObject)) kVisit(*pkActor);
    }
  }
}

void QdWorld::RefreshPlayers() {
  ForEachActorOfGroup(OGT_PLAYER, [](QdActor& kActor) {
    kActor.UpdateName(std::wstring());
    kActor.EquipAllItem();
  });
}

void QdWorld::RefreshMonsterNames() {
  ForEachActorOfGroup(OGT_MONSTER, [](QdActor& kActor) { kActor.UpdateName(std::wstring()); });
  // A map object's own refresh is its quest mark.
  ForEachActorOfGroup(OGT_OBJECT, [](QdActor& kActor) {
    if (auto* pkObject = dynamic_cast<QdObject*>(&kActor)) pkObject->UpdateQuestMark();
  });
}

void QdWorld::RefreshNpcQuestInfo() {
  ForEachActorOfGroup(OGT_NPC, [](QdActor& kActor) {
    if (auto* pkNpc = dynamic_cast<QdActorNpc*>(&kActor)) pkNpc->PopSavedQuestSimpleInfo();
  });
}

// Queues the named action on each placed actor whose unit matches the type mask. Objects without
// an actor, pilot or unit are skipped.
void QdWorld::ReserveTransitActionToActors(const std::string& kName, uint32_t uiMask) {
  for (const ObjectMap& kMap : m_akContObject) {
    for (const auto& kEntry : kMap) {
      auto* pkActor = dynamic_cast<QdActor*>(static_cast<QdIWorldObject*>(kEntry.second));
      const QdPilot* pkPilot = pkActor != nullptr ? pkActor->GetQdPilot() : nullptr;
      const CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
      if (pkUnit == nullptr || !pkUnit->IsUnitType(uiMask)) continue;
      // Dying is tested as well as dead, so that no action is queued behind a death still being
      // played.
      if (pkPilot->GetAbil(101) == 0 || pkUnit->IsDead() || IsDying(*pkActor)) continue;
      pkActor->ReserveTransitAction(kName, 0);
    }
  }
}

// Applies the event visibility answered for this map's NPCs. If no answer is available everything
// stays as it is, and GUIDs without a placed actor are ignored.
void QdWorld::RefreshNpcEventVisibility() {
  QdWorldServices& kServices = QdWorldServices::Get();
  std::vector<std::pair<Kt::GUID, bool>> kAnswer;
  if (!kServices.GetNpcEventVisibility(m_iMapNo, kAnswer)) return;
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  for (const auto& [kGuid, bHide] : kAnswer) {
    QdPilot* pkPilot = kPilots.FindPilot(kGuid);
    QdActor* pkActor = pkPilot != nullptr ? dynamic_cast<QdActor*>(pkPilot->GetWorldObject()) : nullptr;
    if (pkActor == nullptr) continue;
    pkActor->SetHide(bHide);
    // The shadow is switched with the same flag, so a hidden NPC leaves none behind and a shown
    // one gets it back.
    kServices.SetHideShadow(*pkActor, bHide);
  }
}
