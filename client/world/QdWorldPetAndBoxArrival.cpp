// A pet or a dropped item box arriving in the world.
#include <cstdint>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/QdAddedPlayer.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/objects/ClientServices.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/player/QdPet.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdGroundItemBox.h"

namespace {

// Ability numbers passed to CUnit::GetAbil. Class and level together choose the definition
// DressPet looks up.
constexpr uint16_t kAbilPetClass = 2;
constexpr uint16_t kAbilPetLevel = 1;
constexpr uint16_t kAbilRidden = 815;
constexpr int32_t kPetOpeningKind = 1;
// The parts a pet class dresses by default.
constexpr int32_t kPetLookParts[] = {0x200000, 0x400000, 0x4};

// Looks up the pet definition by the unit's class and level and adds its default part for each
// entry of kPetLookParts. A class and level without a definition leave the actor as it was.
void DressPet(const CUnit& kUnit, QdActorPet& kActor) {
  QdClassPetDef kDef;
  const QdClassPetDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr();
  if (!kDefs.GetDef(kUnit.GetAbil(kAbilPetClass), static_cast<int16_t>(kUnit.GetAbil(kAbilPetLevel)), kDef)) return;
  for (const int32_t iLimit : kPetLookParts) kActor.AddToDefaultItem(iLimit, kDef.GetDefaultPart(iLimit), nullptr);
}

}  // namespace

void QdWorld::ArrivePet(CUnit& kUnit, QdActor& kActor, const Kt::GUID& kCaller) {
  if (auto* pkPet = dynamic_cast<QdPet*>(&kUnit)) pkPet->SetOwner(AddedPlayerOf(kCaller));
  if (auto* pkPetActor = dynamic_cast<QdActorPet*>(&kActor)) {
    DressPet(kUnit, *pkPetActor);
    // A ridden pet queues the riding action and skips the opening; any other pet transits to its
    // opening at once, if a name is reserved for one.
    if (kUnit.GetAbil(kAbilRidden) != 0) {
      kActor.ReserveTransitAction("a_riding_ground", 0);
    } else if (const char* pcOpening = kActor.GetReservedActionName(kPetOpeningKind)) {
      kActor.TransitAction(pcOpening, true, nullptr, 0, false);
    }
  } else {
    client::AssertLine("QdWorld::AddUnit", __LINE__, "pkPetActor");
  }
  if (!kCaller.IsNull() && Kt::TSingleton<QdPilotMan>::Instance().IsMyPlayer(kCaller)) {
    kActor.RebuildSkillCoolTimes();
    QdWorldServices::Get().OnMyPetArrived(kActor);
  }
  // Comes after DressPet, so the default parts have been added by the time the actor equips.
  kActor.EquipAllItem();
  kActor.SetLockBidirection(false);
}

// Sets where the box starts from. That is its own position, unless a dropper other than the local
// player is found, whose position then replaces it.
void QdWorld::ArriveDropBox(CUnit& kUnit, QdIWorldObject& kObject) {
  auto* pkBox = dynamic_cast<QdDropBox*>(&kObject);
  if (pkBox == nullptr) {
    client::AssertLine("QdWorld::AddUnit", __LINE__, "pkBox");
    return;
  }
  NiPoint3 kStart = pkBox->GetWorldTranslate();
  const auto* pkGroundBox = dynamic_cast<QdGroundItemBox*>(&kUnit);
  const Kt::GUID kDropper = pkGroundBox != nullptr && kUnit.HasCaller() ? kUnit.GetCaller() : Kt::GUID();
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  // A null dropper and the local player both give no pilot here, so the start stays at the box's
  // own position.
  const QdPilot* pkDropperPilot =
      kDropper.IsNull() || kPilots.IsMyPlayer(kDropper) ? nullptr : kPilots.FindPilot(kDropper);
  auto* pkDropper = pkDropperPilot != nullptr ? dynamic_cast<QdActor*>(pkDropperPilot->GetWorldObject()) : nullptr;
  if (pkDropper != nullptr) {
    kStart = pkDropper->GetPos();
    const CUnit* pkDropperUnit = pkDropperPilot->GetUnit();
    // A monster keeps what it drops until it falls.
    const bool bPlayer = pkDropperUnit != nullptr && pkDropperUnit->UnitType() == UT_PLAYER;
    // A dropper that takes the box ends the arrival here, before SetOfferer. A dropper whose pilot
    // has no unit is treated like a monster, since bPlayer is then false.
    if (!bPlayer && pkDropper->AddDropItem(pkBox)) return;
  }
  pkBox->SetOfferer(Kt::GUID(), kStart, 0.0f, m_fAccumTime);
}
