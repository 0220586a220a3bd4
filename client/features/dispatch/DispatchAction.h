#pragma once
// An actor's current action as the packet cases see it. An action's steps
// are its animation slots.
#include "client/net/ports/IDispatchAction.h"

class QdAction;

class DispatchAction : public IDispatchAction {
 public:
  void Bind(QdAction* action) { m_pkAction = action; }
  QdAction* Action() const { return m_pkAction; }

  int32_t GetActionNo() override;
  std::string GetID() override;
  void SetActionPacket(std::unique_ptr<Kt::Stream> packet) override;
  void SetParam(int32_t number, const std::string& value) override;
  void SetNextActionName(const std::string& name) override;
  void ChangeToNextActionOnNextUpdate(bool first, bool second) override;

  bool HasSkillDef() override;
  int32_t GetSkillAbil(uint16_t type) override;
  int32_t GetSkillType() override;
  int32_t GetStepCount() override;
  int32_t GetCurrentStep() override;
  void SetCurrentStep(int32_t step) override;

 private:
  QdAction* m_pkAction = nullptr;
};
