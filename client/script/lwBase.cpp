/*
 * Fills a Lua state with the globals that belong to no class. RegisterWrapper binds some names
 * straight to native functions and sends the others through Neutral, which takes a body from a
 * table shared by all states or falls back to a stub. SetBody fills that table and must run before
 * the registration, because a state keeps the function it was given then. Neutral also records the
 * names it handles, and NeutralGlobals reports those for which the table has no body.
 */
#include "client/script/lwBase.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/util/NeutralRegistry.h"
#include "client/script/DebugGlobals.h"
#include "client/script/LuaClass.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/lwWString.h"

namespace {

using lua_tinker::def;

// A static inside a function is built on first use, so SetBody works even when another file calls
// it during static initialisation.
std::map<std::string, lua_CFunction>& Bodies() {
  static std::map<std::string, lua_CFunction> bodies;
  return bodies;
}

// The globals registered as waiting for a body.
std::set<std::string>& BodyNames() {
  static std::set<std::string> names;
  return names;
}

// Returning 0 tells Lua that there are no results, so a script that assigns the call gets nil.
int NoEffect(lua_State*) { return 0; }

// A global whose owner (camera, renderer, combat rules, managers) lives
// above the script runtime: its body when one was given.
void Neutral(lua_State* L, const char* name) {
  // Recorded whether or not a body exists, because a body can still be taken back later. Being a
  // set, it stays the same when a second state registers the same names.
  BodyNames().insert(name);
  const auto found = Bodies().find(name);
  // The function pointer is copied into the state here. A later SetBody changes only the states
  // registered after it.
  lua_pushcfunction(L, found != Bodies().end() ? found->second : NoEffect);
  lua_setglobal(L, name);
}

// One native function under a second name.
void Alias(lua_State* L, const char* existing, const char* name) {
  // The get pushes one value and the set pops it, so the stack stays level. The existing name must
  // already be registered, otherwise the second name would be set to nil.
  lua_getglobal(L, existing);
  lua_setglobal(L, name);
}

}  // namespace

// A null name is turned away first, since the table's std::string key cannot be built from it.
// Taking back a name that has no body does nothing.
void lwBase::SetBody(const char* pcName, lua_CFunction pfnBody) {
  if (pcName == nullptr) return;
  if (pfnBody == nullptr) {
    Bodies().erase(pcName);
  } else {
    Bodies()[pcName] = pfnBody;
  }
}

// Worked out anew on each call: with "UPS" and "dof" registered and a body only for "UPS", the
// result is {"dof"}. It is empty before the first registration, and a body given under a name that
// Neutral never handled does not show up.
std::vector<std::string> lwBase::NeutralGlobals() {
  std::vector<std::string> names;
  for (const std::string& name : BodyNames()) {
    if (Bodies().count(name) == 0) names.push_back(name);
  }
  return names;
}

bool lwBase::RegisterWrapper(lua_State* L) {
  Neutral(L, "ClearMemStatus");
  Neutral(L, "ActivateMemStatusMan");
  Neutral(L, "ReloadFxBank");
  Neutral(L, "ActivateSnow");
  Neutral(L, "GetItemPickUpLimitDistance");
  Neutral(L, "CreateChatDlg");
  def(L, "DoFile", RuntimeGlobals::DoFile);
  Neutral(L, "MessageBox");
  def(L, "MessageBoxW", DebugGlobals::MessageBoxW);
  Neutral(L, "ODS");
  Neutral(L, "InfoLog");
  Neutral(L, "WriteToConsole");
  def(L, "SetBreak", DebugGlobals::SetBreak);
  def(L, "CheckNil", DebugGlobals::CheckNil);
  def(L, "Sleep", RuntimeGlobals::Sleep);
  Neutral(L, "GetPilotMan");
  Neutral(L, "GetChatMgrClient");
  Neutral(L, "GetFriendMgr");
  Neutral(L, "GetPetitionUI");
  Neutral(L, "GetParticleMan");
  Neutral(L, "GetMovieMgr");
  Neutral(L, "SetClassDefaultCamera");
  Neutral(L, "SetCameraSetting");
  Neutral(L, "SetCameraSpeed");
  Neutral(L, "SetCameraSpeedW");
  Neutral(L, "SetUseCameraWall");
  Neutral(L, "GetCameraTrn");
  Neutral(L, "GetCameraRot");
  Neutral(L, "UseCameraHeightAdjust");
  Neutral(L, "UseCameraSmoothMove");
  Neutral(L, "QuakeCamera");
  Neutral(L, "ClearQuake");
  Neutral(L, "CreateObject");
  def(L, "AND", RuntimeGlobals::And);
  def(L, "atoi", RuntimeGlobals::Atoi);
  def(L, "GetAccumTime", RuntimeGlobals::GetAccumTime);
  def(L, "GetCurrentTimeInSec", RuntimeGlobals::GetCurrentTimeInSec);
  def(L, "GetFrameTime", RuntimeGlobals::GetFrameTime);
  def(L, "GetWorldAccumTime", RuntimeGlobals::GetWorldAccumTime);
  def(L, "GetWorldFrameTime", RuntimeGlobals::GetWorldFrameTime);
  Neutral(L, "ToggleFullScreen");
  Neutral(L, "RecreateRenderer");
  Neutral(L, "SetOcclusionCulling");
  Neutral(L, "SetRendererToStandard");
  Neutral(L, "SetRendererToLegacy");
  Neutral(L, "SetFilteringMode");
  Neutral(L, "GetRandomItemNo");
  def(L, "GetTextW", RuntimeGlobals::GetTextW);
  Neutral(L, "GetMyPilot");
  Neutral(L, "GetActorPath");
  Neutral(L, "GetPetResNoFromLevel");
  Neutral(L, "GetPetResNoFromGrade");
  Neutral(L, "GetFrustumLeft");
  Neutral(L, "GetFrustumRight");
  Neutral(L, "GetFrustumTop");
  Neutral(L, "GetFrustumBottom");
  Neutral(L, "SetFrustum");
  Neutral(L, "GetFrustumFar");
  Neutral(L, "SetFrustumFar");
  def(L, "GetItemName", RuntimeGlobals::GetItemName);
  def(L, "DoString", RuntimeGlobals::DoString);
  Neutral(L, "SetShaderConstant");
  Neutral(L, "GetShaderConstant");
  Neutral(L, "dof");
  Neutral(L, "TogglePE");
  Neutral(L, "StartScreenUpdate");
  Neutral(L, "EndScreenUpdate");
  Neutral(L, "SetAddUnitThread");
  Neutral(L, "SetShowActor");
  Neutral(L, "SetVariableActorUpdate");
  Neutral(L, "GetVariableActorUpdate");
  Neutral(L, "SetSkillOption");
  Neutral(L, "GetSkillOption");
  Neutral(L, "bl_gauss_dev");
  Neutral(L, "bl_gauss_mul");
  Neutral(L, "bl_si");
  Neutral(L, "bl_bi");
  Neutral(L, "bl_hi");
  Neutral(L, "FPSMethod");
  Neutral(L, "UPS");
  Neutral(L, "AddNewBreak");
  Neutral(L, "PlayAction");
  Neutral(L, "Bezier4");
  Neutral(L, "PlayBgSound");
  Neutral(L, "StopBgSound");
  Neutral(L, "LoadBgSound");
  Neutral(L, "PlayBgSoundByPath");
  def(L, "RegistESCScript", RuntimeGlobals::RegistESCScript);
  def(L, "ClearESCScript", RuntimeGlobals::ClearESCScript);
  def(L, "timeGetTime", RuntimeGlobals::TimeGetTime);
  Neutral(L, "SetTeleMove");
  Neutral(L, "ClearAllWorks");
  Neutral(L, "CharacterRevisionNo");
  // The three aliases come after SetTeleMove because they copy the function it holds at this
  // moment, body or stub. They bypass Neutral, so NeutralGlobals does not list them and a body set
  // under an alias name has no effect.
  Alias(L, "SetTeleMove", "set_builder");
  Alias(L, "SetTeleMove", "add_item");
  Alias(L, "SetTeleMove", "allserver_notice");
  Neutral(L, "EventCamera");
  Neutral(L, "CS_CheckDamage");
  Neutral(L, "CS_GetDmgResult");
  Neutral(L, "CS_GetSkillResultDefault");
  Neutral(L, "CS_GetSkillPower");
  Neutral(L, "CS_GetSkillResult103201201");
  Neutral(L, "CS_GetSkillResult106000101");
  Neutral(L, "CS_GetSkillResult105300501");
  Neutral(L, "SetEreaseBackGroundMessage");
  Neutral(L, "OnWorldEvent_PhysXTriggerAction");
  Neutral(L, "OnWorldEvent_PhysXTriggerEnter");
  Neutral(L, "CallMapMove");
  Neutral(L, "CallTimerToolTip");
  Neutral(L, "CallPlayTime");
  Neutral(L, "IsGroundItemBox_Pickup");
  def(L, "SetShowTriangle", DebugGlobals::SetShowTriangle);
  Neutral(L, "ShowSkillAbil");
  Neutral(L, "ShowEffectAbil");
  Neutral(L, "ShowSkillEffectAbil");
  Neutral(L, "IsSingleMode");
  Neutral(L, "SetSingleMode");
  def(L, "Random", RuntimeGlobals::Random);
  def(L, "Bias", RuntimeGlobals::Bias);
  Neutral(L, "GetTotalElementalResistRate");
  Neutral(L, "SetDebugLevel");
  Neutral(L, "GetCurrentDebugLevel");
  Neutral(L, "UseDebugConsole");
  def(L, "SetVisibleClassNo", DebugGlobals::SetVisibleClassNo);
  Neutral(L, "SetTextDebug");
  Neutral(L, "NewCalcValueToRate");
  return true;
}

// Passes the function and not its result, because no state has registered its names yet during
// static initialisation.
NEUTRAL_TABLE(lwBase, "ScriptGlobals", &lwBase::NeutralGlobals);
