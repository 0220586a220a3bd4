#pragma once
// The pilot of a unit as the status effects see it: its GUID and name, its
// game-rules unit and its actor.
#include <string>

#include "base/text/GUID.h"

class CUnit;
class IStatusEffectActor;

class IStatusEffectPilot {
 public:
  virtual ~IStatusEffectPilot() = default;

  virtual const Kt::GUID& GetGuid() const = 0;
  virtual std::wstring GetName() const = 0;
  // Null while the unit or the actor does not exist.
  virtual CUnit* GetUnit() = 0;
  virtual IStatusEffectActor* GetActor() = 0;
};
