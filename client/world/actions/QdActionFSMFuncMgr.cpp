/*
 * Builds the table of native action states, one object per class under the name the class gives
 * itself, and finds them by name. The constructor fills the table and nothing here changes it
 * later, so a pointer from GetFSM stays valid as long as the registry lives. Actions that use the
 * same state share one object, so data of a single run belongs in the action's parameters, where
 * the dash state keeps it.
 */
#include "client/world/actions/QdActionFSMFuncMgr.h"

#include "base/memory/TSingleton.h"
#include "client/world/actions/QdActionFSM_Act_Dash.h"
#include "client/world/actions/QdActionFSM_Act_DashBear.h"
#include "client/world/actions/QdActionFSM_Act_Dash_Jump.h"
#include "client/world/actions/QdActionFSM_Act_Idle.h"
#include "client/world/actions/QdActionFSM_Act_IdleBear.h"
#include "client/world/actions/QdActionFSM_Act_Jump.h"
#include "client/world/actions/QdActionFSM_Act_JumpBear.h"
#include "client/world/actions/QdActionFSM_Act_Run.h"
#include "client/world/actions/QdActionFSM_Act_RunBear.h"
#include "client/world/actions/QdActionFSM_Act_Walk.h"
#include "client/world/actions/QdActionFSM_Base.h"
#include "client/world/actions/QdActionFSM_Skill_Blitz_Play.h"
#include "client/world/actions/QdActionFSM_Skill_Bro_Spin_Fire.h"
#include "client/world/actions/QdActionFSM_Skill_Falcon_Beat_Play.h"
#include "client/world/actions/QdActionFSM_Skill_Wolf_Rush_Play.h"
#include "client/world/actions/QdCommonSkillAction.h"

namespace {

template <class State>
void RegisterNativeState(std::map<std::string, std::unique_ptr<QdActionFSM_Base>>& states) {
  // A name that is already present keeps its first object and the new one is destroyed, so every
  // class needs a name of its own.
  states.emplace(State::GetName(), std::make_unique<State>());
}

}  // namespace

QdActionFSMFuncMgr::QdActionFSMFuncMgr() {
  // A new native state has to be added to this list, or GetFSM returns null for its name.
  RegisterNativeState<QdActionFSM_Act_Idle>(m_kStates);
  RegisterNativeState<QdActionFSM_Act_Walk>(m_kStates);
  RegisterNativeState<QdActionFSM_Act_Run>(m_kStates);
  RegisterNativeState<QdActionFSM_Act_Dash>(m_kStates);
  RegisterNativeState<QdActionFSM_Act_Dash_Jump>(m_kStates);
  RegisterNativeState<QdActionFSM_Act_Jump>(m_kStates);
  RegisterNativeState<QdActionFSM_Skill_Blitz_Play>(m_kStates);
  RegisterNativeState<QdActionFSM_Skill_Wolf_Rush_Play>(m_kStates);
  RegisterNativeState<QdActionFSM_Skill_Falcon_Beat_Play>(m_kStates);
  RegisterNativeState<QdActionFSM_Skill_Bro_Spin_Fire>(m_kStates);
  RegisterNativeState<QdCommonSkillAction>(m_kStates);
  RegisterNativeState<QdActionFSM_Act_IdleBear>(m_kStates);
  RegisterNativeState<QdActionFSM_Act_RunBear>(m_kStates);
  RegisterNativeState<QdActionFSM_Act_DashBear>(m_kStates);
  RegisterNativeState<QdActionFSM_Act_JumpBear>(m_kStates);
}

// Defined here and not in the header, because destroying the map's objects needs the complete
// QdActionFSM_Base.
QdActionFSMFuncMgr::~QdActionFSMFuncMgr() = default;

QdActionFSMFuncMgr& QdActionFSMFuncMgr::Instance() { return Kt::TSingleton<QdActionFSMFuncMgr>::Instance(); }

QdActionFSM_Base* QdActionFSMFuncMgr::GetFSM(const std::string& name) const {
  const auto found = m_kStates.find(name);
  return found != m_kStates.end() ? found->second.get() : nullptr;
}
