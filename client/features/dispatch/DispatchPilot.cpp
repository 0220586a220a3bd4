/*
 * Shows one pilot to the packet cases through smaller views for its actor, drop box, pet, player
 * and house. Bind sorts out which of them apply by casting the world object and the unit, and each
 * getter then returns its view or null. Ability changes go to the unit first and reach the actor
 * after the unit has accepted them.
 */
#include "client/features/dispatch/DispatchPilot.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/world/effects/QdDropBox.h"
#include "rules/player/QdMyHome.h"
#include "rules/player/QdPet.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/CUnit.h"

void DispatchPilot::Bind(QdPilot* pilot) {
  // Set before GetUnit is called below, which reads it.
  m_pkPilot = pilot;
  m_kGuid = pilot != nullptr ? pilot->GetGuid() : Kt::GUID();
  QdActor* actor = pilot != nullptr ? dynamic_cast<QdActor*>(pilot->GetWorldObject()) : nullptr;
  m_kActor.Bind(actor, actor != nullptr ? this : nullptr);
  m_kDropBox.Bind(pilot != nullptr ? dynamic_cast<QdDropBox*>(pilot->GetWorldObject()) : nullptr);
  CUnit* unit = GetUnit();
  // A dynamic_cast of null gives null, so a missing unit or one of another kind clears the view
  // left by the previous Bind.
  m_kPet.Bind(dynamic_cast<QdPet*>(unit));
  m_kPlayer.Bind(dynamic_cast<QdPlayer*>(unit));
  m_kHome.Bind(dynamic_cast<QdMyHome*>(unit));
}

// Asks the pilot afresh on each call, while the pet, player and house views keep the unit found by
// the last Bind.
CUnit* DispatchPilot::GetUnit() { return m_pkPilot != nullptr ? m_pkPilot->GetUnit() : nullptr; }

IDispatchActor* DispatchPilot::GetActor() { return m_kActor.Actor() != nullptr ? &m_kActor : nullptr; }

IDispatchDropBox* DispatchPilot::GetDropBox() { return m_kDropBox.Box() != nullptr ? &m_kDropBox : nullptr; }

IDispatchPlayer* DispatchPilot::GetPlayer() { return m_kPlayer.Player() != nullptr ? &m_kPlayer : nullptr; }

IDispatchPet* DispatchPilot::GetPet() { return m_kPet.Pet() != nullptr ? &m_kPet : nullptr; }

IDispatchMyHome* DispatchPilot::GetMyHome() { return m_kHome.Home() != nullptr ? &m_kHome : nullptr; }

// -1 stands for no pilot, so a caller can't tell it from a stored -1.
int32_t DispatchPilot::GetAbil(uint16_t type) { return m_pkPilot != nullptr ? m_pkPilot->GetAbil(type) : -1; }

// Stored without a send; the actor shows what the unit took.
void DispatchPilot::SetAbil(uint16_t type, int32_t value) {
  CUnit* unit = GetUnit();
  if (unit == nullptr) return;
  if (!unit->SetAbil(type, value, false, false)) return;
  if (QdActor* actor = m_kActor.Actor()) actor->OnAbilChanged(type, value);
}

int64_t DispatchPilot::GetAbil64(uint16_t type) {
  CUnit* unit = GetUnit();
  return unit != nullptr ? unit->GetAbil64(type) : -1;
}

void DispatchPilot::SetAbil64(uint16_t type, int64_t value) {
  CUnit* unit = GetUnit();
  if (unit == nullptr) return;
  if (!unit->SetAbil64(type, value, false, false)) return;
  if (QdActor* actor = m_kActor.Actor()) actor->OnAbilChanged(type, value);
}

std::wstring DispatchPilot::GetName() { return m_pkPilot != nullptr ? m_pkPilot->GetName() : std::wstring(); }

void DispatchPilot::SetName(const std::wstring& name) {
  if (CUnit* unit = GetUnit()) unit->SetName(name);
}
