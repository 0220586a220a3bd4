/*
 * Passes script calls on to the world action held in m_pkObject, and carries calls the other way,
 * from an action into its script function, through CallFunction. The wrapper keeps no state but
 * that pointer: stage and parameters live in the action, so all wrappers of one action see the
 * same values. Without an action, setters do nothing and getters return zero, a default value or
 * null.
 */
#include "client/script/world/lwWorldActionObject.h"

#include "client/net/ScriptPacketLoan.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/world/UnitScriptClasses.h"
#include "client/world/QdWorldActionObject.h"

bool lwWorldActionObject::RegisterWrapper(lua_State* L) {
  // The quoted names are what scripts call, so changing one breaks scripts, while the C++ method
  // behind it can be renamed freely.
  lua_tinker::ClassChain<lwWorldActionObject>(L, "WorldActionObject")
      .SetCall(&ConstructFromHandleOnly<lwWorldActionObject, QdWorldActionObject>)
      .AddMethod("IsNil", &lwWorldActionObject::IsNil)
      .AddMethod("Enter", &lwWorldActionObject::Enter)
      .AddMethod("OnPacketReceive", &lwWorldActionObject::OnPacketReceive)
      .AddMethod("GetCurrentStage", &lwWorldActionObject::GetCurrentStage)
      .AddMethod("NextStage", &lwWorldActionObject::NextStage)
      .AddMethod("GetDuration", &lwWorldActionObject::GetDuration)
      .AddMethod("GetElapsedTime", &lwWorldActionObject::GetElapsedTime)
      .AddMethod("SetParamInt", &lwWorldActionObject::SetParamInt)
      .AddMethod("SetParamFloat", &lwWorldActionObject::SetParamFloat)
      .AddMethod("SetParamString", &lwWorldActionObject::SetParamString)
      .AddMethod("SetParamGUID", &lwWorldActionObject::SetParamGUID)
      .AddMethod("SetParamStringPair", &lwWorldActionObject::SetParamStringPair)
      .AddMethod("GetParamInt", &lwWorldActionObject::GetParamInt)
      .AddMethod("GetParamFloat", &lwWorldActionObject::GetParamFloat)
      .AddMethod("GetParamString", &lwWorldActionObject::GetParamString)
      .AddMethod("GetParamGUID", &lwWorldActionObject::GetParamGUID)
      .AddMethod("GetParamStringPair", &lwWorldActionObject::GetParamStringPair);
  return true;
}

bool lwWorldActionObject::CallFunction(const std::string& function, QdWorldActionObject& action, int32_t argument,
                                      Kt::Stream* packet) {
  const lwWorldActionObject value(&action);
  // Only this path reports the script's own answer; the packet path below does not pass the number
  // on and returns false whatever the script did.
  if (packet == nullptr) return CallScriptBool(function.c_str(), value, argument);
  // A named local keeps the loan alive until the function returns, which is after the script has
  // finished with the packet.
  const ScriptPacketLoan loan(*packet);
  ::CallScript(function.c_str(), value, loan.Value());
  return false;
}

void lwWorldActionObject::Enter(int32_t startOffset) {
  if (m_pkObject != nullptr) m_pkObject->OnEnter(startOffset);
}

void lwWorldActionObject::OnPacketReceive(lwPacket packet) {
  // The stream is handed on by reference, so a wrapper that holds no stream has to be dropped
  // before the dereference.
  if (m_pkObject != nullptr && packet.GetPacket() != nullptr) m_pkObject->OnReceivePacket(*packet.GetPacket());
}

int32_t lwWorldActionObject::GetCurrentStage() const {
  return m_pkObject != nullptr ? m_pkObject->GetCurrentStage() : 0;
}

void lwWorldActionObject::NextStage() {
  if (m_pkObject != nullptr) m_pkObject->NextStage();
}

int32_t lwWorldActionObject::GetDuration() const { return m_pkObject != nullptr ? m_pkObject->GetDuration() : 0; }

void lwWorldActionObject::SetParamInt(int32_t id, int32_t value) {
  if (m_pkObject != nullptr) m_pkObject->SetParamInt(id, value);
}

void lwWorldActionObject::SetParamFloat(int32_t id, float value) {
  if (m_pkObject != nullptr) m_pkObject->SetParamFloat(id, value);
}

void lwWorldActionObject::SetParamString(int32_t id, const char* value) {
  // A null text is ignored and the parameter keeps its earlier value, so null cannot be used to
  // clear it.
  if (m_pkObject != nullptr && value != nullptr) m_pkObject->SetParamString(id, value);
}

void lwWorldActionObject::SetParamGUID(int32_t id, lwGUID value) {
  if (m_pkObject != nullptr) m_pkObject->SetParamGUID(id, value.GetGUID());
}

void lwWorldActionObject::SetParamStringPair(const char* key, const char* value) {
  if (m_pkObject != nullptr) m_pkObject->SetParamStringPair(key, value);
}

int32_t lwWorldActionObject::GetParamInt(int32_t id) const {
  return m_pkObject != nullptr ? m_pkObject->GetParamInt(id) : 0;
}

float lwWorldActionObject::GetParamFloat(int32_t id) const {
  return m_pkObject != nullptr ? m_pkObject->GetParamFloat(id) : 0.0f;
}

std::string lwWorldActionObject::GetParamString(int32_t id) const {
  // Returned by value, so the text stays valid for the caller even after the action is deleted.
  return m_pkObject != nullptr ? m_pkObject->GetParamString(id) : std::string();
}

lwGUID lwWorldActionObject::GetParamGUID(int32_t id) const {
  return m_pkObject != nullptr ? lwGUID(m_pkObject->GetParamGUID(id)) : lwGUID();
}

const char* lwWorldActionObject::GetParamStringPair(const char* key) const {
  // This is a bare pointer, unlike the copy GetParamString gives, so C++ callers should not count
  // on it outliving the action. Null can mean no action as well as an absent key.
  return m_pkObject != nullptr ? m_pkObject->GetParamStringPair(key) : nullptr;
}
