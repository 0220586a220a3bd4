/*
 * Gives code that asks for the local player a pilot whose unit and actor the test chooses. The
 * test sets the pointers on the pilot, then the pilot on the registry, and GetPlayerPilot leads
 * from there to the unit. Searches by GUID or range find nothing.
 */
#pragma once
// A pilot registry for tests whose local player is a unit the test makes:
// the pilot lends the unit (and an actor, when given) and answers nothing of
// its own.
#include <string>

#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"

namespace actiontest {

// Setters drop their values and GetAbil answers 0, so abilities a test needs belong on the unit.
class PlayerPilot : public IActionPilot {
 public:
  CUnit* GetUnit() const override { return unit; }
  Kt::GUID GetGuid() const override { return Kt::GUID(); }
  std::wstring GetName() const override { return L""; }
  IActionActor* GetActor() const override { return actor; }
  int32_t GetAbil(uint16_t) const override { return 0; }
  void SetAbil(uint16_t, int32_t) override {}
  int32_t GetBaseClassID(int32_t) const override { return 0; }
  bool IsCorrectClass(int32_t, bool) const override { return false; }
  bool IsHaveComboAction(int32_t) const override { return false; }
  uint32_t GetLastHPStamp() const override { return 0; }
  void SetLastHPStamp(uint32_t) override {}

  // Both pointers are borrowed: they are not deleted here and must stay valid while the pilot is
  // in use.
  CUnit* unit = nullptr;
  IActionActor* actor = nullptr;
};

class PlayerRegistry : public IPilotRegistry {
 public:
  IActionPilot* FindPilot(const Kt::GUID&) const override { return nullptr; }
  IActionActor* FindActor(const Kt::GUID&) const override { return nullptr; }
  IActionPilot* GetPlayerPilot() const override { return pilot; }
  // True means that a pilot is set; the GUID passed in is not written.
  bool GetPlayerPilotGuid(Kt::GUID&) const override { return pilot != nullptr; }
  bool IsMyPlayer(const Kt::GUID&) const override { return false; }
  bool IsMySummon(const CUnit*) const override { return false; }
  bool FindUnitsInRange(uint32_t, const NiPoint3&, float, UNIT_PTR_ARRAY&) const override { return false; }
  bool Broadcast(IActionPilot*, QdAction*, bool) override { return false; }
  void UpdateDirectionSlot(uint32_t, bool) override {}
  uint8_t GetSlotDirection() const override { return 0; }
  bool IsHideBalloon() const override { return false; }
  void RemoveReservePilotUnit(const Kt::GUID&, const char*, uint32_t) override {}

  IActionPilot* pilot = nullptr;
};

}  // namespace actiontest
