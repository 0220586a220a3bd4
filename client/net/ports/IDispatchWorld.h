#pragma once
// The loaded world as the cases use it.
#include <cstdint>
#include <string>

#include "base/util/POINT3.h"

class IDispatchHome;
class IDispatchHouse;
class ScriptObject;
struct SOptionalGuid;

namespace Kt {
class GUID;
class Stream;
}  // namespace Kt

class IDispatchWorld {
 public:
  virtual ~IDispatchWorld() = default;

  // The script value of the world.
  virtual ScriptObject ScriptValue() = 0;
  virtual int32_t GetMapNo() = 0;
  // The NPCs hidden for the local player are hidden or shown again.
  virtual void RefreshActorVisibility() = 0;
  // Player actors rebuild their name texts, NPC actors their marks.
  virtual void RefreshActorTexts() = 0;
  virtual void RemoveObjectOnNextUpdate(const Kt::GUID& guid) = 0;
  virtual void RemoveObject(const Kt::GUID& guid) = 0;
  virtual void ReequipAllActors() = 0;

  // The house interior of the map, a new one, and a house of a house town.
  virtual IDispatchHome* GetHome() = 0;
  virtual void RemoveHomeObject() = 0;
  virtual IDispatchHome* CreateHomeObject() = 0;
  virtual IDispatchHouse* FindHouse(const Kt::GUID& guid) = 0;

  virtual void SetOwnerInfo(const SOptionalGuid& owner) = 0;
  virtual void SetStateFlags(uint32_t flags) = 0;
  // The text of the world file's start element.
  virtual std::string GetStartScript() = 0;
  virtual void RecvUnitPosChange(Kt::Stream& packet) = 0;
  // The trigger of the ID (compared case-insensitively) as its script value;
  // false when there is none.
  virtual bool FindTrigger(const std::string& id, ScriptObject& out) = 0;
  // The trigger takes the byte as its enable state; false when none has the ID.
  virtual bool SetTriggerEnable(const std::string& id, uint8_t enable) = 0;
  virtual void ApplyWeatherFlags(uint32_t flags, bool flag) = 0;
  // The shine stone takes the item number and its taken look; false when
  // the world holds no such stone.
  virtual bool SetShineStoneItem(const Kt::GUID& guid, int32_t itemNo) = 0;
  // The number display shows a mission mark (0 to 2) at the position.
  virtual void ShowMissionMark(int32_t index, const POINT3& pos) = 0;
  // The defence modes' stage number.
  virtual int32_t GetDefenceStage() = 0;
};
