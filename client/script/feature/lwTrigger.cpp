/*
 * Exposes a world trigger to scripts through a borrowed pointer that Forget can clear. Most
 * methods test the pointer and forward to the trigger, with a fallback that differs by method:
 * zero, -1, a null or empty text, or the trigger's own "none" value. Construction has a side
 * effect, since wrapping a trigger enables it. The reaction skill methods first resolve a GUID
 * through the pilot manager to a unit, and OnAction passes the acting object on to the trigger.
 */
#include "client/script/feature/lwTrigger.h"

#include <cstdlib>
#include <string>

#include "base/text/TextConvert.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/LuaClass.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/QdTrigger.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/scene/NiAVObject.h"
#include "rules/units/CUnit.h"

namespace {

// FindSelf yields null when the second argument is not an actor, and an empty actor then takes its
// place. The trigger's OnAction therefore still runs, with a null object.
int OnActionOfAny(lua_State* L) {
  lwTrigger* pkSelf = lua_tinker::Self<lwTrigger>(L, 1);
  const lwActor* pkActor = lua_tinker::FindSelf<lwActor>(L, 2);
  lua_pushboolean(L, pkSelf->OnAction(pkActor != nullptr ? *pkActor : lwActor()));
  return 1;
}

}  // namespace

// The handle constructor delegates here, so both ways of wrapping enable the trigger. A script
// that called SetEnable(false) and then wraps the same trigger again turns it back on; copying an
// existing value does not.
lwTrigger::lwTrigger(QdTrigger* pkTrigger) : m_pkTrigger(pkTrigger) {
  if (m_pkTrigger != nullptr) m_pkTrigger->SetEnable(true);
}

bool lwTrigger::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwTrigger>(L, "Trigger")
      .SetConstructor<lua_tinker::Handle<QdTrigger>>()
      .AddMethod("GetID", &lwTrigger::GetID)
      .AddMethod("GetParam", &lwTrigger::GetParam)
      .AddMethod("GetParam2", &lwTrigger::GetParam2)
      .AddMethod("GetVovUI", &lwTrigger::GetVovUI)
      .AddMethod("GetParamAsString", &lwTrigger::GetParamAsString)
      .AddMethod("SetParam", &lwTrigger::SetParam)
      .AddMethod("SetParam2", &lwTrigger::SetParam2)
      .AddMethod("SetParamAsString", &lwTrigger::SetParamAsString)
      .AddMethod("IsEnable", &lwTrigger::IsEnable)
      .AddMethod("IsNil", &lwTrigger::IsNil)
      .AddMethod("SetEnable", &lwTrigger::SetEnable)
      .AddMethod("GetParamFromParamMap", &lwTrigger::GetParamFromParamMap)
      .AddMethod("GetParamIntFromParamMap", &lwTrigger::GetParamIntFromParamMap)
      .AddMethod("GetConditionType", &lwTrigger::GetConditionType)
      .AddMethod("GetConditionAction", &lwTrigger::GetConditionAction)
      .AddMethod("GetIndex", &lwTrigger::GetIndex)
      .AddMethod("IsHavePortalAccess", &lwTrigger::IsHavePortalAccess)
      .AddMethod("IsPortalAccess", &lwTrigger::IsPortalAccess)
      .AddMethod("GetPortalAccessName", &lwTrigger::GetPortalAccessName)
      .AddMethod("GetTriggerType", &lwTrigger::GetTriggerType)
      .AddMethod("GetTranslate", &lwTrigger::GetTranslate)
      .AddMethod("GetTeleportID", &lwTrigger::GetTeleportID)
      .AddMethod("GetErrorMsgID", &lwTrigger::GetErrorMsgID)
      .AddMethod("GetAddedType", &lwTrigger::GetAddedType)
      .AddMethod("GetDoOnLeaveScript", &lwTrigger::GetDoOnLeaveScript)
      .AddMethod("IsActiveTime", &lwTrigger::IsActiveTime)
      .AddMethod("GetTriggerReactionSkillName", &lwTrigger::GetTriggerReactionSkillName)
      .AddMethod("GetTriggerReactionSkillNo", &lwTrigger::GetTriggerReactionSkillNo)
      .AddMethod("GetTriggerSkillID", &lwTrigger::GetTriggerSkillID)
      .AddMethod("GetProgressID", &lwTrigger::GetProgressID)
      .AddMethod("GetLoadingImageID", &lwTrigger::GetLoadingImageID);
  // Anything but an actor, nil included, reads as no actor.
  lua_tinker::AddRawMethod<lwTrigger>(L, "OnAction", &OnActionOfAny);
  return true;
}

// Without a trigger the result is a null pointer, not an empty text, unlike GetConditionAction.
const char* lwTrigger::GetID() const { return m_pkTrigger != nullptr ? m_pkTrigger->GetID().c_str() : nullptr; }

int32_t lwTrigger::GetParam() const { return m_pkTrigger != nullptr ? m_pkTrigger->GetParamInt() : 0; }

int32_t lwTrigger::GetParam2() const { return m_pkTrigger != nullptr ? m_pkTrigger->GetParam2() : 0; }

int32_t lwTrigger::GetVovUI() const { return m_pkTrigger != nullptr ? m_pkTrigger->GetVovUI() : 0; }

lwWString lwTrigger::GetParamAsString() const {
  return m_pkTrigger != nullptr ? lwWString(m_pkTrigger->GetParamString().c_str()) : lwWString();
}

void lwTrigger::SetParam(int32_t iValue) {
  if (m_pkTrigger != nullptr) m_pkTrigger->SetParamInt(iValue);
}

void lwTrigger::SetParam2(int32_t iValue) {
  if (m_pkTrigger != nullptr) m_pkTrigger->SetParam2(iValue);
}

// The script's narrow text is converted to wide text before it is stored, as the trigger keeps
// this parameter wide. A null text leaves the old parameter in place.
void lwTrigger::SetParamAsString(const char* pcText) {
  if (m_pkTrigger != nullptr && pcText != nullptr) m_pkTrigger->SetParamString(UNI(pcText));
}

bool lwTrigger::IsEnable() const { return m_pkTrigger != nullptr && m_pkTrigger->IsEnable(); }

void lwTrigger::SetEnable(bool bEnable) {
  if (m_pkTrigger != nullptr) m_pkTrigger->SetEnable(bEnable);
}

// Null has two sources here, a value of no trigger and whatever null the trigger's own lookup
// returns; the caller cannot tell them apart.
const char* lwTrigger::GetParamFromParamMap(const char* pcName) const {
  return m_pkTrigger != nullptr ? m_pkTrigger->GetParam(pcName) : nullptr;
}

// Reads a named parameter as a number with atoi, which stops at the first character that is not a
// digit: "12ab" gives 12 and "ab" gives 0. A missing parameter gives -1, the same as a stored
// "-1", so a script that must tell these apart should read the text through GetParamFromParamMap.
int32_t lwTrigger::GetParamIntFromParamMap(const char* pcName) const {
  const char* pcValue = GetParamFromParamMap(pcName);
  return pcValue != nullptr ? static_cast<int32_t>(std::atoi(pcValue)) : -1;
}

// Falls back to the named constant, so a missing trigger reads the same as one that has no
// condition.
int32_t lwTrigger::GetConditionType() const {
  return m_pkTrigger != nullptr ? m_pkTrigger->GetConditionType() : QdTrigger::CONDITION_NONE;
}

const char* lwTrigger::GetConditionAction() const {
  return m_pkTrigger != nullptr ? m_pkTrigger->GetConditionAction().c_str() : "";
}

// The fallback is -1 here, where most of the number getters use 0.
int32_t lwTrigger::GetIndex() const { return m_pkTrigger != nullptr ? m_pkTrigger->GetIndex() : -1; }

bool lwTrigger::IsHavePortalAccess(int32_t iRule) const {
  return m_pkTrigger != nullptr && m_pkTrigger->HasPortalAccess(iRule);
}

bool lwTrigger::IsPortalAccess(int32_t iRule) const {
  return m_pkTrigger != nullptr && m_pkTrigger->IsPortalAccess(iRule);
}

// Returns a number, not a text, despite the method's name; 0 when there is no trigger.
int32_t lwTrigger::GetPortalAccessName(int32_t iRule) const {
  return m_pkTrigger != nullptr ? m_pkTrigger->GetPortalAccessName(iRule) : 0;
}

bool lwTrigger::OnAction(lwActor kActor) {
  if (m_pkTrigger == nullptr) return false;
  // The cast gives null for an empty actor and for an actor that is not a world object, and the
  // trigger is called in both cases. False without a trigger comes from the line above, so a false
  // result alone does not show whether the trigger ran.
  return m_pkTrigger->OnAction(dynamic_cast<QdIWorldObject*>(kActor.Get()));
}

int32_t lwTrigger::GetTriggerType() const {
  return m_pkTrigger != nullptr ? m_pkTrigger->GetTriggerType() : QdTrigger::TRIGGER_NONE;
}

// Two things can be absent, the trigger or its scene node; either one gives the default point. The
// position is the node's local translation, read at the time of the call.
lwPoint3 lwTrigger::GetTranslate() const {
  const NiAVObject* pkNode = m_pkTrigger != nullptr ? m_pkTrigger->GetTriggerNode() : nullptr;
  return pkNode != nullptr ? lwPoint3(pkNode->GetTranslate()) : lwPoint3();
}

// The quest text takes precedence, and the trigger's string parameter is used only when that text
// is empty. With quest text "A" and parameter "B" the result is "A"; with an empty quest text it
// is "B".
lwWString lwTrigger::GetTeleportID() const {
  if (m_pkTrigger == nullptr) return lwWString();
  // Held in a local so that the characters behind c_str stay valid while the result is built.
  const std::wstring kQuestText = m_pkTrigger->GetQuestText();
  return !kQuestText.empty() ? lwWString(kQuestText.c_str()) : GetParamAsString();
}

int32_t lwTrigger::GetErrorMsgID() const { return m_pkTrigger != nullptr ? m_pkTrigger->GetErrorMsgID() : 0; }

int32_t lwTrigger::GetAddedType() const { return m_pkTrigger != nullptr ? m_pkTrigger->GetAddedType() : 0; }

bool lwTrigger::GetDoOnLeaveScript() const { return m_pkTrigger != nullptr && m_pkTrigger->GetDoLeaveScript(); }

bool lwTrigger::IsActiveTime() const { return m_pkTrigger != nullptr && m_pkTrigger->IsActiveTime(); }

namespace {

// The unit of the pilot of the GUID; null for the null GUID.
const CUnit* PilotUnitOf(const Kt::GUID& kGuid) {
  // The null GUID skips the search. A GUID that matches no pilot also ends as null, through the
  // test on the next line.
  const QdPilot* pkPilot = kGuid.IsNull() ? nullptr : QdPilotMan::Get().FindPilot(kGuid);
  return pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
}

}  // namespace

// A unit that cannot be resolved does not stop the call: the trigger is asked with a null unit and
// decides the name itself. Only a missing trigger gives the empty text here.
lwWString lwTrigger::GetTriggerReactionSkillName(lwGUID kUnit) const {
  if (m_pkTrigger == nullptr) return lwWString();
  return lwWString(m_pkTrigger->GetReactionSkillName(PilotUnitOf(kUnit.GetGUID())).c_str());
}

// Resolves the unit the same way as the name lookup above, so both answer for the same unit when
// given the same GUID.
int32_t lwTrigger::GetTriggerReactionSkillNo(lwGUID kUnit) const {
  return m_pkTrigger != nullptr ? m_pkTrigger->GetReactionSkillNo(PilotUnitOf(kUnit.GetGUID())) : 0;
}

// Takes no unit, unlike GetTriggerReactionSkillNo: this is the trigger's own skill number.
int32_t lwTrigger::GetTriggerSkillID() const { return m_pkTrigger != nullptr ? m_pkTrigger->GetSkillNo() : 0; }

int32_t lwTrigger::GetProgressID() const { return m_pkTrigger != nullptr ? m_pkTrigger->GetProgressID() : 0; }

int32_t lwTrigger::GetLoadingImageID() const {
  return m_pkTrigger != nullptr ? m_pkTrigger->GetLoadingImageID() : 0;
}
