/*
 * Passes the packet cases' questions and orders on to the QdAction given to Bind, translating
 * strings and step numbers on the way. The methods use that pointer without a check, so an action
 * must be bound before any of them is called.
 */
#include "client/features/dispatch/DispatchAction.h"

#include "base/text/Stream.h"
#include "client/world/actions/QdAction.h"

int32_t DispatchAction::GetActionNo() { return m_pkAction->GetActionNo(); }

std::string DispatchAction::GetID() { return m_pkAction->GetID(); }

void DispatchAction::SetActionPacket(std::unique_ptr<Kt::Stream> packet) {
  m_pkAction->SetParamAsPacket(std::move(packet));
}

void DispatchAction::SetParam(int32_t number, const std::string& value) {
  m_pkAction->SetParam(number, value.c_str());
}

void DispatchAction::SetNextActionName(const std::string& name) { m_pkAction->SetNextActionName(name.c_str()); }

// The action keeps one switch: the first flag.
void DispatchAction::ChangeToNextActionOnNextUpdate(bool first, bool) {
  m_pkAction->ChangeToNextActionOnNextUpdate(first);
}

bool DispatchAction::HasSkillDef() { return m_pkAction->GetSkillDef() != nullptr; }

// Without a skill definition the answer is 0 and the action is not asked.
int32_t DispatchAction::GetSkillAbil(uint16_t type) { return HasSkillDef() ? m_pkAction->GetSkillAbil(type) : 0; }

int32_t DispatchAction::GetSkillType() { return m_pkAction->GetSkillType(); }

int32_t DispatchAction::GetStepCount() { return static_cast<int32_t>(m_pkAction->GetSlotCount()); }

int32_t DispatchAction::GetCurrentStep() { return static_cast<int32_t>(m_pkAction->GetCurrentSlot()); }

// A negative step is ignored; cast to unsigned, -1 would ask for slot 4294967295.
void DispatchAction::SetCurrentStep(int32_t step) {
  if (step >= 0) m_pkAction->SetSlot(static_cast<uint32_t>(step));
}
