#pragma once
// An actor's current action as the cases use it.
#include <cstdint>
#include <memory>
#include <string>

namespace Kt {
class Stream;
}

class IDispatchAction {
 public:
  virtual ~IDispatchAction() = default;

  virtual int32_t GetActionNo() = 0;
  // The action's ID ("a_AwakeCharge", ...).
  virtual std::string GetID() = 0;
  // The action takes the packet over and frees the one it held.
  virtual void SetActionPacket(std::unique_ptr<Kt::Stream> packet) = 0;
  virtual void SetParam(int32_t number, const std::string& value) = 0;
  virtual void SetNextActionName(const std::string& name) = 0;
  virtual void ChangeToNextActionOnNextUpdate(bool first, bool second) = 0;

  // The skill definition the action was made from.
  virtual bool HasSkillDef() = 0;
  // 0 without a skill definition.
  virtual int32_t GetSkillAbil(uint16_t type) = 0;
  virtual int32_t GetSkillType() = 0;
  virtual int32_t GetStepCount() = 0;
  virtual int32_t GetCurrentStep() = 0;
  virtual void SetCurrentStep(int32_t step) = 0;
};
