/*
 * Carries out a gathering's requests on the local player's actor, its current action, the skill
 * definitions and the window scripts. Calls that touch the player look the actor and action up
 * afresh and keep no pointer between calls. When either is gone, queries give empty or zero
 * answers and commands do nothing. The timer, toggle and sound calls go on without checking for an
 * actor here.
 */
#include "client/features/jobskillspot/ProgramJobSkillGatherer.h"

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/jobskillspot/JobSkillGatherTimer.h"
#include "client/net/DispatchOutput.h"
#include "client/script/ScriptCall.h"
#include "client/script/action/lwActionMethods.h"
#include "client/script/values/lwAction.h"
#include "client/world/actions/QdAction.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"

// The cast also gives null when the player's actor is not a QdActor, and the callers treat that
// like having no actor.
QdActor* ProgramJobSkillGatherer::Actor() { return dynamic_cast<QdActor*>(QdPilotMan::Get().GetPlayerActor()); }

QdAction* ProgramJobSkillGatherer::Action() {
  QdActor* pkActor = Actor();
  return pkActor != nullptr ? pkActor->GetAction() : nullptr;
}

bool ProgramJobSkillGatherer::HasCurrentAction() const { return Action() != nullptr; }

std::string ProgramJobSkillGatherer::CurrentActionType() const {
  const QdAction* pkAction = Action();
  return pkAction != nullptr ? pkAction->GetActionType() : std::string();
}

int32_t ProgramJobSkillGatherer::CurrentActionSkillAbil(uint16_t usType) const {
  const QdAction* pkAction = Action();
  // Zero covers both a missing action and a missing ability; the manager's toggle handling acts
  // only on values above zero.
  return pkAction != nullptr ? pkAction->GetSkillAbil(usType) : 0;
}

void ProgramJobSkillGatherer::SetActionParam(int32_t iKey, const char* pcText) {
  if (QdAction* pkAction = Action()) pkAction->SetParam(iKey, pcText);
}

void ProgramJobSkillGatherer::SetActionParamInt(int32_t iKey, int32_t iValue) {
  if (QdAction* pkAction = Action()) lwActionMethods::SetParamInt(lwAction(pkAction), iKey, iValue);
}

void ProgramJobSkillGatherer::ChangeActionOnNextUpdate() {
  if (QdAction* pkAction = Action()) lwActionMethods::ChangeToNextActionOnNextUpdate(lwAction(pkAction), false, false);
}

void ProgramJobSkillGatherer::TransitAction(const std::string& kName) {
  if (QdActor* pkActor = Actor()) pkActor->TransitAction(kName, true, nullptr, 0, false);
}

void ProgramJobSkillGatherer::FacePoint(const NiPoint3& kPoint) {
  QdActor* pkActor = Actor();
  if (pkActor == nullptr) return;
  // The lock is released before the turn, here and in FaceDirection, so that it is off when the
  // new facing is applied.
  pkActor->SetLockBidirection(false);
  pkActor->LookAt(kPoint, false, false, false);
}

void ProgramJobSkillGatherer::FaceDirection(uint8_t byDirection) {
  QdActor* pkActor = Actor();
  if (pkActor == nullptr) return;
  pkActor->SetLockBidirection(false);
  pkActor->SetDirection(byDirection);
}

bool ProgramJobSkillGatherer::FindSkill(int32_t iSkillNo, uint16_t usAbil, std::string& kActionName,
                                        int32_t& iAbil) const {
  const CSkillDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo);
  // Both outputs stay untouched when the number has no definition, so a caller must go by the
  // return value.
  if (pkDef == nullptr) return false;
  kActionName = MB(pkDef->GetActionName());
  iAbil = pkDef->GetAbil(usAbil);
  return true;
}

void ProgramJobSkillGatherer::ShowGatherTimer(int32_t iSkillNo, int32_t iTimeMs) {
  OpenJobSkillGatherTimer(iSkillNo, iTimeMs);
}

void ProgramJobSkillGatherer::CloseGatherTimer() { CallScript("CloseJobSkillGatherTimer"); }

void ProgramJobSkillGatherer::SetToggleState(int32_t iValue, bool bOn) {
  CallScript("SetJobSkillTogleState", iValue, bOn);
}

void ProgramJobSkillGatherer::PlaySound(const wchar_t* pcId) { PlayUISound(pcId); }
