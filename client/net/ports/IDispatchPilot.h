#pragma once
// A registered pilot as the cases use it: its game-rules unit, its world
// object, its abilities and its name. The unit kinds the cases treat apart
// (player, pet, house) are reached through their own views; each is null
// when the unit is not of that kind.
#include <cstdint>
#include <string>

class CUnit;
class IDispatchActor;
class IDispatchDropBox;
class IDispatchMyHome;
class IDispatchPet;
class IDispatchPlayer;

namespace Kt {
class GUID;
}

class IDispatchPilot {
 public:
  virtual ~IDispatchPilot() = default;

  virtual const Kt::GUID& GetGuid() = 0;
  // Null while the pilot has no unit.
  virtual CUnit* GetUnit() = 0;
  // The world object as an actor, or as a drop box; null otherwise.
  virtual IDispatchActor* GetActor() = 0;
  virtual IDispatchDropBox* GetDropBox() = 0;
  virtual IDispatchPlayer* GetPlayer() = 0;
  virtual IDispatchPet* GetPet() = 0;
  virtual IDispatchMyHome* GetMyHome() = 0;

  // Abilities of the unit (-1 without one); storing also shows the change
  // on the actor (gauges, speed, states).
  virtual int32_t GetAbil(uint16_t type) = 0;
  virtual void SetAbil(uint16_t type, int32_t value) = 0;
  virtual int64_t GetAbil64(uint16_t type) = 0;
  virtual void SetAbil64(uint16_t type, int64_t value) = 0;

  virtual std::wstring GetName() = 0;
  virtual void SetName(const std::wstring& name) = 0;
};
