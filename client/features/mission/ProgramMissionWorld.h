/*
 * Lets the mission manager work against the IMissionWorld interface while the real map, actors and
 * effects stay behind this class. It has no fields, so an instance holds no state and owns nothing
 * it places.
 */
#pragma once
// The mission manager's world: the program's current world.
#include "client/features/mission/IMissionWorld.h"

class ProgramMissionWorld : public IMissionWorld {
 public:
  bool IsLoaded() const override;
  int32_t GetMissionLevel() const override;
  int32_t GetMapNo() const override;
  bool IsGroundAttr(int32_t iMask) const override;
  bool HasPlayerActor() const override;
  // iType is written only when the result is true.
  bool GetPlayerTriggerType(int32_t& iType) const override;
  bool HasTriggerOfType(int32_t iType) const override;
  bool GetTriggerPos(const std::string& kName, NiPoint3& kOut) const override;
  bool SelectMiniMap(const char* pcName) override;
  // Gives -1 when there is no world or the effect could not be made.
  int32_t PlaceGroundEffect(const std::string& kId, float fScale, bool bLoop, const NiPoint3& kPos, float fLiftBefore,
                            float fLiftAfter) override;
  void DetachParticle(int32_t iSlot) override;
  bool AttachGroundEffectToActor(const Kt::GUID& kActor, int32_t iSlot, const std::string& kId, float fScale,
                                 const NiPoint3& kPos, float fLiftBefore, float fLiftAfter) override;
  void DetachFromActor(const Kt::GUID& kActor, int32_t iSlot) override;
  // On success kStands receives the actor's position; on false it is untouched.
  bool AddGuardianPreview(const Kt::GUID& kGuid, int32_t iClassNo, const NiPoint3& kPos, uint8_t byDirection,
                          float fScale, NiPoint3& kStands) override;
  void RemoveObjectOnNextUpdate(const Kt::GUID& kGuid) override;
};
