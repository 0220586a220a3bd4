#pragma once
// What a gathering asks of the local player: the actor's current action
// and the actions it starts, the way it faces, the job skill's definition,
// the gather timer, the quick-slot toggle and the sounds of the result.
#include <cstdint>
#include <string>

#include "engine/system/NiPoint3.h"

class IJobSkillGatherer {
 public:
  virtual ~IJobSkillGatherer() = default;
  // False without the player's actor or without its current action; the
  // action calls below act on that action and do nothing without it.
  virtual bool HasCurrentAction() const = 0;
  virtual std::string CurrentActionType() const = 0;
  // The value of the current action's skill definition; 0 without one.
  virtual int32_t CurrentActionSkillAbil(uint16_t usType) const = 0;
  virtual void SetActionParam(int32_t iKey, const char* pcText) = 0;
  virtual void SetActionParamInt(int32_t iKey, int32_t iValue) = 0;
  // The current action gives way to the next one on its next update.
  virtual void ChangeActionOnNextUpdate() = 0;
  virtual void TransitAction(const std::string& kName) = 0;
  // Both release the actor's two-way facing first.
  virtual void FacePoint(const NiPoint3& kPoint) = 0;
  virtual void FaceDirection(uint8_t byDirection) = 0;
  // The skill's action name and the value of one of its abilities; false
  // without a definition of the skill.
  virtual bool FindSkill(int32_t iSkillNo, uint16_t usAbil, std::string& kActionName, int32_t& iAbil) const = 0;
  virtual void ShowGatherTimer(int32_t iSkillNo, int32_t iTimeMs) = 0;
  virtual void CloseGatherTimer() = 0;
  virtual void SetToggleState(int32_t iValue, bool bOn) = 0;
  virtual void PlaySound(const wchar_t* pcId) = 0;
};
