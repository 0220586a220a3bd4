#pragma once
// What the mission manager asks of the loaded world: its mission level, its
// map and attributes, its triggers by name, its minimap set and its
// particles by slot.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

// A ground of this attribute keeps the mission chosen at its gate, and its
// entry windows stay open wherever the player walks.
constexpr int32_t kKeepsChosenMissionAttr = 5;

class IMissionWorld {
 public:
  virtual ~IMissionWorld() = default;
  virtual bool IsLoaded() const = 0;
  // 0 without a world.
  virtual int32_t GetMissionLevel() const = 0;
  // The loaded map's number; 0 without a world.
  virtual int32_t GetMapNo() const = 0;
  // Whether the loaded map has any of the attribute bits; false without a
  // world.
  virtual bool IsGroundAttr(int32_t iMask) const = 0;
  virtual bool HasPlayerActor() const = 0;
  // The type of the trigger the player's actor stands in; false when it
  // stands in none.
  virtual bool GetPlayerTriggerType(int32_t& iType) const = 0;
  virtual bool HasTriggerOfType(int32_t iType) const = 0;
  // False for a trigger the map has not, unlogged: the install points
  // are probed by name.
  virtual bool GetTriggerPos(const std::string& kName, NiPoint3& kOut) const = 0;
  virtual bool SelectMiniMap(const char* pcName) = 0;
  // Places the effect on the ground under the point: lifted before the ray
  // down, the hit lifted after it. A looping effect is switched to loop,
  // any other keeps its own setting. The effect's world slot, or -1 when
  // none is made.
  virtual int32_t PlaceGroundEffect(const std::string& kId, float fScale, bool bLoop, const NiPoint3& kPos,
                                    float fLiftBefore, float fLiftAfter) = 0;
  virtual void DetachParticle(int32_t iSlot) = 0;
  // The effect on the ground under the point, as PlaceGroundEffect finds
  // it, held by the actor of the GUID in its attach slot; false without the
  // actor or the effect.
  virtual bool AttachGroundEffectToActor(const Kt::GUID& kActor, int32_t iSlot, const std::string& kId, float fScale,
                                         const NiPoint3& kPos, float fLiftBefore, float fLiftAfter) = 0;
  // Takes off what the actor of the GUID holds in the attach slot; nothing
  // when the actor is gone.
  virtual void DetachFromActor(const Kt::GUID& kActor, int32_t iSlot) = 0;
  // A guardian of the class standing at the point as the unit of the GUID:
  // idle, looking in the direction and growing to the scale. Where it
  // stands; false, nothing left behind, when it cannot be made.
  virtual bool AddGuardianPreview(const Kt::GUID& kGuid, int32_t iClassNo, const NiPoint3& kPos,
                                  uint8_t byDirection, float fScale, NiPoint3& kStands) = 0;
  // The object leaves the world, and its pilot is released, at the next
  // update.
  virtual void RemoveObjectOnNextUpdate(const Kt::GUID& kGuid) = 0;
};
