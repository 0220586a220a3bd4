/*
 * Implements the gatherer interface without data members of its own. The actor and its action are
 * looked up at each use through the two private static helpers, so one object can serve across
 * changes of the player's actor.
 */
#pragma once
// The local player's actor, the skill definitions and the windows' scripts
// as a gathering sees them.
#include "client/features/jobskillspot/IJobSkillGatherer.h"

class QdAction;
class QdActor;

class ProgramJobSkillGatherer : public IJobSkillGatherer {
 public:
  bool HasCurrentAction() const override;
  std::string CurrentActionType() const override;
  int32_t CurrentActionSkillAbil(uint16_t usType) const override;
  void SetActionParam(int32_t iKey, const char* pcText) override;
  void SetActionParamInt(int32_t iKey, int32_t iValue) override;
  void ChangeActionOnNextUpdate() override;
  void TransitAction(const std::string& kName) override;
  void FacePoint(const NiPoint3& kPoint) override;
  void FaceDirection(uint8_t byDirection) override;
  bool FindSkill(int32_t iSkillNo, uint16_t usAbil, std::string& kActionName, int32_t& iAbil) const override;
  void ShowGatherTimer(int32_t iSkillNo, int32_t iTimeMs) override;
  void CloseGatherTimer() override;
  void SetToggleState(int32_t iValue, bool bOn) override;
  void PlaySound(const wchar_t* pcId) override;

 private:
  static QdActor* Actor();
  // Null when there is no actor or the actor has no action.
  static QdAction* Action();
};
