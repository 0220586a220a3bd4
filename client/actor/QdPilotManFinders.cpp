// The registry's finders by class, NPC name and summon, and the player's
// small records: balloons, premium service, jumping event.
#include <cstring>

#include "base/memory/CAutoLock.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/objects/QdIWorldObject.h"
#include "rules/units/CUnit.h"

// Turns the class number into the pilot id of its gender 0 entry, then compares that id with each
// object's. The map is ordered by GUID, so of several matches the lowest GUID wins.
QdIWorldObject* QdPilotMan::FindActorByClassNo(int32_t classNo) {
  CLASS_PATH path;
  if (!GetClassPath(classNo, 0, path)) return nullptr;
  for (const auto& [guid, pilot] : m_kPilots) {
    QdIWorldObject* object = pilot->GetWorldObject();
    if (object != nullptr && object->GetID() == path.first) return object;
  }
  return nullptr;
}

QdIWorldObject* QdPilotMan::FindNpcActor(const std::wstring& name) const {
  for (const auto& [guid, pilot] : m_kPilots) {
    const CUnit* unit = pilot->GetUnit();
    // The first unit that matches ends the search, so null also comes back when that pilot has no
    // world object.
    if (unit != nullptr && unit->UnitType() == UT_NPC && unit->GetName() == name) return pilot->GetWorldObject();
  }
  return nullptr;
}

bool QdPilotMan::IsMySummon(const Kt::GUID& guid) const {
  CUnit* player = GetPlayerUnit();
  return guid.IsNotNull() && player != nullptr && player->IsSummonUnit(guid, false);
}

bool QdPilotMan::IsMySummonUnit(const CUnit* unit) const {
  // A bit test, since the type may carry other bits beside UT_SUMMONED.
  return unit != nullptr && (unit->UnitType() & UT_SUMMONED) != 0 && IsMySummon(unit->GetID());
}

void QdPilotMan::SetHideBalloon(bool hide) {
  m_bHideBalloon = hide;
  // Held for the whole walk so that no pilot is added or removed under it.
  Kt::CAutoLock lock(m_kPilotLock, true);
  for (const auto& [guid, pilot] : m_kPilots) {
    auto* actor = dynamic_cast<QdActor*>(pilot->GetWorldObject());
    if (actor != nullptr) actor->SetHideBalloon(hide);
  }
}

int32_t QdPilotMan::GetPremiumServiceNo() const {
  int32_t serviceNo = 0;
  // Copied bytewise because the record's bytes need not be aligned for an int32_t; a record of 3
  // bytes leaves the 0.
  if (m_kPremiumRecord.size() >= sizeof(serviceNo)) std::memcpy(&serviceNo, m_kPremiumRecord.data(), sizeof(serviceNo));
  return serviceNo;
}

// Leaves the use flag alone. NotUseJumpingEvent checks the number stored at the time of its call,
// so the number has to be set first.
void QdPilotMan::SetJumpingEvent(int32_t eventNo, int32_t remaining) {
  m_iJumpingEventNo = eventNo;
  m_iJumpingEventRemaining = remaining;
}
