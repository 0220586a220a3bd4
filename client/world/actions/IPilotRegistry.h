#pragma once
// What actions, target lists, displays and native states ask of the pilot
// registry. The registry registers itself while it exists; without one
// nothing is found.
#include <cstdint>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

class CUnit;
class IActionActor;
class IActionPilot;
class QdAction;
class UNIT_PTR_ARRAY;

class IPilotRegistry {
 public:
  virtual ~IPilotRegistry() = default;

  static IPilotRegistry* GetCurrent();
  static void SetCurrent(IPilotRegistry* registry);
  // The local player's unit in the current registry; null without either.
  static CUnit* CurrentPlayerUnit();
  // The local player's GUID in the current registry; false without either.
  static bool CurrentPlayerGuid(Kt::GUID& guid);

  virtual IActionPilot* FindPilot(const Kt::GUID& guid) const = 0;
  virtual IActionActor* FindActor(const Kt::GUID& guid) const = 0;
  virtual IActionPilot* GetPlayerPilot() const = 0;
  // False while there is no local player.
  virtual bool GetPlayerPilotGuid(Kt::GUID& guid) const = 0;
  virtual bool IsMyPlayer(const Kt::GUID& guid) const = 0;
  // The unit is a summoned unit of the local player's unit.
  virtual bool IsMySummon(const CUnit* unit) const = 0;
  virtual bool FindUnitsInRange(uint32_t unitType, const NiPoint3& point, float distance,
                                UNIT_PTR_ARRAY& units) const = 0;
  // Sends the local player's action; with zeroElapsed the time since the
  // last one is sent as 0.
  virtual bool Broadcast(IActionPilot* pilot, QdAction* action, bool zeroElapsed) = 0;
  virtual void UpdateDirectionSlot(uint32_t ukey, bool enable) = 0;
  // The direction of the movement keys held: of left and right the later
  // pressed, of up and down likewise.
  virtual uint8_t GetSlotDirection() const = 0;
  virtual bool IsHideBalloon() const = 0;
  // Drops a unit still being built, with its buffered packets.
  virtual void RemoveReservePilotUnit(const Kt::GUID& guid, const char* function, uint32_t line) = 0;

  // The local player's unit and actor, through its pilot.
  CUnit* GetPlayerUnit() const;
  IActionActor* GetPlayerActor() const;
};
