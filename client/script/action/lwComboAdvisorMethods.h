#pragma once
// Script class "ComboAdvisor" and its global: scripts tell the combo advisor
// which action started and which may follow. Every value drives the one
// advisor; without one nothing happens.
#include "client/script/values/lwComboAdvisor.h"

struct lua_State;

namespace lwComboAdvisorMethods {

lwComboAdvisor GetComboAdvisor();
void OnNewActionEnter(const lwComboAdvisor& self, const char* actionName);
void AddNextAction(const lwComboAdvisor& self, const char* actionName);
void ClearNextAction(const lwComboAdvisor& self);
void ResetComboAdvisor(const lwComboAdvisor& self);
bool RegisterWrapper(lua_State* L);

}  // namespace lwComboAdvisorMethods
