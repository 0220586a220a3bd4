/*
 * Ties a pilot to the unit it drives and to the world object that shows it. One SetUnit overload
 * builds a unit through the unit factory and passes it to the other, which releases the old unit,
 * registers and attaches the new one and picks its pickup script. Abilities, name and GUID are
 * read from and written to that unit, with fallbacks or an assert line when there is none. SetAbil
 * also tells the actor services and the world object of the change, while Update reacts to a death
 * message.
 */
#include <cstdint>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/text/Stream.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdPilot.h"
#include "client/actor/PilotClassRules.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdEntity.h"
#include "rules/units/QdObjectUnit.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

// The revive a player's death tries by itself.
constexpr int32_t kAutoReviveKind = 4;

QdTotalObjectMgr& PilotUnitFactory() { return Kt::TSingleton<QdTotalObjectMgr>::Instance(); }

// Keeps the low 32 bits, which is what the %#X of the log lines prints; in a 64-bit build two
// different units can therefore show the same number.
unsigned int Address(const void* pointer) { return static_cast<unsigned int>(reinterpret_cast<uintptr_t>(pointer)); }

// Units the skill targeting may have aimed at.
bool IsTargetKind(uint32_t type) {
  switch (type) {
    case UT_PLAYER:
    case UT_MONSTER:
    case UT_PET:
    case UT_BOSSMONSTER:
    case UT_SUMMONED:
    case UT_ENTITY:
    case UT_SUB_PLAYER:
      return true;
    default:
      return false;
  }
}


}  // namespace

// The world object is only let go, not deleted. The skill target and the log line need the unit's
// GUID, so both come before the unit is released.
QdPilot::~QdPilot() {
  m_pkWorldObject = nullptr;
  if (m_pkUnit == nullptr) return;
  if (IsTargetKind(m_pkUnit->UnitType()) && ActorServices::Get().forgetSkillTarget) {
    ActorServices::Get().forgetSkillTarget(m_pkUnit->GetID());
  }
  NiLogger(12, "[QdPilot] %s pilot(%#X) is destroying\n", MB(m_pkUnit->GetID().str()).c_str(), Address(m_pkUnit));
  ReleaseUnit(m_pkUnit);
  m_pkUnit = nullptr;
}

// Detaching comes first, while the unit is still alive, so that it no longer refers to this pilot.
// m_pkUnit is left as it was: the caller has to clear or replace it at once.
void QdPilot::ReleaseUnit(CUnit* unit) {
  unit->Detach(this);
  PilotUnitFactory().UnRegistUnit(unit);
  PilotUnitFactory().ReleaseUnit(unit);
}

void QdPilot::SetUnit(CUnit* unit) {
  if (unit == nullptr) {
    client::AssertLine("QdPilot::SetUnit", __LINE__, "pkUnit");
    return;
  }
  const std::string newGuid = MB(unit->GetID().str());
  // Going on with the same unit would release it below and then register and attach the released
  // unit.
  if (unit == m_pkUnit) {
    client::AssertLine("QdPilot::SetUnit", __LINE__, "pkOldUnit != pkUnit");
    NiLogger(8, "[QdPilot] SetUnit %s(%#X) who has same unit\n", newGuid.c_str(), Address(unit));
    return;
  }
  if (m_pkUnit != nullptr) {
    const std::string oldGuid = MB(m_pkUnit->GetID().str());
    if (m_pkUnit->GetID() == unit->GetID()) {
      NiLogger(12, "[QdPilot] SetUnit %s(%#X) -> %s(%#X) - same GUID\n", oldGuid.c_str(), Address(m_pkUnit),
               newGuid.c_str(), Address(unit));
    } else {
      NiLogger(12, "[QdPilot] SetUnit %s(%#X) -> %s(%#X)\n", oldGuid.c_str(), Address(m_pkUnit), newGuid.c_str(),
               Address(unit));
    }
    // The old unit leaves the factory before the new one is registered, also when both carry the
    // same GUID.
    ReleaseUnit(m_pkUnit);
  }
  PilotUnitFactory().RegistUnit(unit);
  unit->Attach(this);
  m_pkUnit = unit;
  // Has to follow the assignment, as the script is chosen from m_pkUnit without a null check.
  SetPickupScriptOfUnit();
}

// Unit types not named here, and a pet whose caller is not the local player, get an empty script,
// which replaces the one an earlier unit left. Without a world object nothing happens, and
// SetWorldObject does not call this itself.
void QdPilot::SetPickupScriptOfUnit() {
  if (m_pkWorldObject == nullptr) return;
  const char* script = "";
  if (m_pkUnit->IsUnitType(UT_NPC)) {
    script = "NPC_Common";
  } else if (m_pkUnit->IsUnitType(UT_GROUNDBOX)) {
    script = "GroundItemBox_Pickup";
  } else if (m_pkUnit->IsUnitType(UT_PLAYER)) {
    script = "Actor_Pickup";
  } else if (m_pkUnit->IsUnitType(UT_PET)) {
    if (IsLocalPlayerGuid(m_pkUnit->GetCallerGuid())) script = "Pet_Pickup";
  } else if (m_pkUnit->IsUnitType(UT_ENTITY)) {
    script = "Entity_Pickup";
  }
  m_pkWorldObject->SetPickupScript(script);
  m_pkWorldObject->SetMouseOverScript("");
  m_pkWorldObject->SetMouseOutScript("");
}

// Builds the unit completely before the pilot takes it: ability 2 is the class, 1 the level and 3
// the gender. These writes go straight to the unit, so the reactions in QdPilot::SetAbil do not
// run. If the factory gives no unit, the pilot keeps its old one.
void QdPilot::SetUnit(const Kt::GUID& guid, uint32_t unitType, int32_t classNo, int32_t level, int32_t gender) {
  CUnit* unit = PilotUnitFactory().CreateUnit(static_cast<EUnitType>(unitType), guid);
  if (unit == nullptr) {
    client::AssertLine("QdPilot::SetUnit", __LINE__, "pkUnit");
    return;
  }
  // A player keeps its class and level in its own record, which its
  // ability setter does not write.
  if (auto* player = dynamic_cast<QdPlayer*>(unit)) {
    player->SetClassOrLevelRaw(2, classNo);
    player->SetClassOrLevelRaw(1, level);
  } else {
    // The class goes in as a plain value, so that a unit whose class and
    // level are looked up together (a pet) finds both when the level follows.
    unit->CUnit::SetAbil(2, classNo, false, false);
    unit->SetAbil(1, level, false, false);
  }
  unit->SetAbil(3, gender, false, false);
  // Entities and object units take the rest of their set-up from a
  // creation record of their class.
  if (unitType == UT_ENTITY) {
    SEntityUnitInfo info;
    info.kGuid = guid;
    info.kClassKey.iClass = classNo;
    info.kClassKey.sLevel = static_cast<int16_t>(level);
    unit->Create(&info);
  } else if (unitType == UT_OBJECT) {
    SObjectUnitInfo info;
    info.iDefNo = classNo;
    info.kGuid = guid;
    unit->Create(&info);
  }
  SetUnit(unit);
}

// The caller owns the copy. It carries the input slots and combo tables but has no unit, world
// object or ability texts copied into it.
QdPilot* QdPilot::CreateCopy() const {
  auto* copy = new QdPilot;
  copy->m_kInputSlots = m_kInputSlots;
  copy->m_kMountedInputSlots = m_kMountedInputSlots;
  copy->m_kComboTable = m_kComboTable;
  copy->m_kConnectComboTable = m_kConnectComboTable;
  return copy;
}

// The pointer leads into the table itself, so it must not be kept past a RemoveAbilText of the
// same number.
const std::string* QdPilot::GetAbilText(int32_t number) const {
  const auto found = m_kAbilTexts.find(number);
  return found != m_kAbilTexts.end() ? &found->second : nullptr;
}

// A second text for a number replaces the first; the third argument is ignored.
void QdPilot::SetAbilText(int32_t number, const std::string& text, int32_t) { m_kAbilTexts[number] = text; }

void QdPilot::RemoveAbilText(int32_t number) { m_kAbilTexts.erase(number); }

// The checks run from left to right, so a null cause is never read and a message too short for a
// code is ignored.
void QdPilot::Update(Kt::CSubject<Kt::Stream*>*, Kt::Stream* cause) {
  uint16_t code = 0;
  if (cause == nullptr || !cause->Pop(code) || code != UM_DIED || m_pkUnit == nullptr) return;
  const ActorServices& services = ActorServices::Get();
  const bool player = IsPlayerPilot();
  if (player) {
    // The automatic revive is not tried over a mission's result screen.
    const int32_t mission = services.missionResultState ? services.missionResultState() : 0;
    // Without a missionResultState service the state counts as 0 and the revive is tried. The
    // dialog is the fallback: it opens when the revive fails or has no service. In another state,
    // such as 3, both are skipped, yet unitDied is still told below.
    if (mission == 0 || mission == 15) {
      const bool revived = services.revivePlayer && services.revivePlayer(kAutoReviveKind);
      if (!revived && services.openDeadDialog) services.openDeadDialog();
    }
  }
  if (services.unitDied) services.unitDied(m_pkUnit->GetID(), player);
}

bool QdPilot::IsPlayerPilot() const { return m_pkUnit != nullptr && IsLocalPlayerGuid(m_pkUnit->GetID()); }

// Without a current registry nobody counts as the local player, so a death then brings neither
// revive nor dialog.
bool QdPilot::IsLocalPlayerGuid(const Kt::GUID& guid) {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  return registry != nullptr && registry->IsMyPlayer(guid);
}

void QdPilot::SetGuid(const Kt::GUID& guid) {
  if (m_pkUnit == nullptr) {
    client::AssertLine("QdPilot::SetGuid", __LINE__, "QdPilot::SetGuid() Unit is NULL");
    return;
  }
  m_pkUnit->SetID(guid);
}

void QdPilot::SetName(const std::wstring& name) {
  if (m_pkUnit == nullptr) {
    client::AssertLine("QdPilot::SetName", __LINE__, "NULL");
    return;
  }
  m_pkUnit->SetName(name);
}

// A missing unit gives -1, which a caller cannot tell from a stored -1.
int64_t QdPilot::GetAbil64(uint16_t type) const { return m_pkUnit != nullptr ? m_pkUnit->GetAbil64(type) : -1; }

// Unlike SetAbil, this tells neither the services nor the world object.
void QdPilot::SetAbil64(uint16_t type, int64_t value) {
  if (m_pkUnit != nullptr) m_pkUnit->SetAbil64(type, value, false, false);
}

bool QdPilot::HasHideAbil() const { return GetAbil(1002) != 0 || GetAbil(1003) != 0; }

// The leading :: picks the free function, since the bare name would find this method; level and
// class come from abilities 1 and 2.
bool QdPilot::CanUseSkill(int32_t skillNo) const { return ::CanUseSkill(skillNo, GetAbil(1), GetAbil(2)); }

QdPilot* QdPilot::SetWorldObject(QdIWorldObject* worldObject) {
  m_pkWorldObject = worldObject;
  return this;
}

Kt::GUID QdPilot::GetGuid() const {
  if (m_pkUnit != nullptr) return m_pkUnit->GetID();
  client::AssertLine("QdPilot::GetGuid", __LINE__, "QdPilot::GetGuid() Unit is NULL");
  return Kt::GUID::NullData();
}

std::wstring QdPilot::GetName() const { return m_pkUnit != nullptr ? m_pkUnit->GetName() : std::wstring(); }

// Only the low nibble, the moving-direction code, is queued: 0x84 gives 4. A world object that is
// not a QdActor, or none at all, is left alone.
void QdPilot::SetActorDirection(uint8_t direction, uint32_t term, const NiPoint3& position) {
  if (auto* actor = dynamic_cast<QdActor*>(m_pkWorldObject)) actor->QueueMove(direction & 0x0F, term, position);
}

IActionActor* QdPilot::GetActor() const { return dynamic_cast<QdActor*>(m_pkWorldObject); }

void QdPilot::SetAbil(uint16_t type, int32_t value) {
  // Read before the write, because some reactions below need both the old and the new value.
  const int32_t old = GetAbil(type);
  if (m_pkUnit != nullptr) m_pkUnit->SetAbil(type, value, false, false);
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  // The actor is looked up by the unit's GUID in the registry and may be null even when
  // m_pkWorldObject is set, so the cases below check it.
  auto* actor = registry != nullptr && m_pkUnit != nullptr
                    ? dynamic_cast<QdActor*>(registry->FindActor(m_pkUnit->GetID()))
                    : nullptr;
  const ActorServices& services = ActorServices::Get();
  switch (type) {
    case 2:
      // Runs after the write, so the unit already holds the new class.
      ReloadClassXml();
      break;
    case 101:
      if (actor != nullptr && actor->IsMyActor() && services.lowHealthWarning) services.lowHealthWarning(old, value);
      break;
    case 61002:
      // Passes a fixed 1 and the current ability 7003, not the old and new values of this ability.
      if (m_pkUnit != nullptr && services.lowHealthWarning) services.lowHealthWarning(1, GetAbil(7003));
      break;
    case 505:
      if (actor == nullptr) break;
      if (actor->IsMyActor() && services.refreshPlayers) services.refreshPlayers();
      actor->UpdateName(L"");
      actor->EquipAllItem();
      break;
    case 50201:
      if (actor != nullptr && services.costumeFlagsChanged) {
        services.costumeFlagsChanged(actor, static_cast<uint32_t>(old), static_cast<uint32_t>(value));
      }
      break;
    default:
      break;
  }
  // Comes last and for every ability number, handled above or not, and even without a unit; it
  // passes the value asked for, not one read back.
  if (m_pkWorldObject != nullptr) m_pkWorldObject->OnAbilChanged(type, value);
}

int32_t QdPilot::GetBaseClassID(int32_t classNo) const {
  // -1 asks for the pilot's own class. The summoned flag comes from the pilot's unit even when
  // another class is passed.
  if (classNo == -1) classNo = GetAbil(2);
  return ::GetBaseClassID(classNo, m_pkUnit != nullptr && m_pkUnit->UnitType() == UT_SUMMONED);
}

bool QdPilot::IsCorrectClass(int32_t classNo, bool strict) const { return ::IsCorrectClass(GetAbil(2), classNo, strict); }
