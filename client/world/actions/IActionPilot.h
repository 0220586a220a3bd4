#pragma once
// What actions, target lists and native states ask of a pilot, the
// controller that joins a unit to its actor. The pilot implements it.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "client/script/ScriptBorrowRegistry.h"

class CUnit;
class IActionActor;

class IActionPilot {
 public:
  // Script values that kept the pilot read as nil once it is gone.
  virtual ~IActionPilot() { ScriptBorrowRegistry::Leave(this); }

  virtual CUnit* GetUnit() const = 0;
  virtual Kt::GUID GetGuid() const = 0;
  // Empty without a unit.
  virtual std::wstring GetName() const = 0;
  // The pilot's world object when it is a character actor, else null.
  virtual IActionActor* GetActor() const = 0;
  // -1 without a unit.
  virtual int32_t GetAbil(uint16_t type) const = 0;
  // Sets the unit's ability with its client-side consequences (101
  // refreshes the gauges).
  virtual void SetAbil(uint16_t type, int32_t value) = 0;
  // The base class of the unit's promotion line (-1: the unit's own class).
  virtual int32_t GetBaseClassID(int32_t classNo) const = 0;
  virtual bool IsCorrectClass(int32_t classNo, bool flag) const = 0;
  virtual bool IsHaveComboAction(int32_t actionNo) const = 0;
  // The sync stamp of the last hit-point update; 0 at first.
  virtual uint32_t GetLastHPStamp() const = 0;
  virtual void SetLastHPStamp(uint32_t stamp) = 0;
};
