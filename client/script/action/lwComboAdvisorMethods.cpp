/*
 * Passes combo calls from scripts to the hooks held in ActionSeams. The lwComboAdvisor value
 * carries nothing these functions read, so each one fetches the seams anew and calls its hook only
 * if one is set. Hooks may therefore be installed after registration.
 */
#include "client/script/action/lwComboAdvisorMethods.h"

#include "client/script/LuaClass.h"
#include "client/world/actions/ActionSeams.h"

namespace lwComboAdvisorMethods {

lwComboAdvisor GetComboAdvisor() { return lwComboAdvisor(); }

// A nil name is dropped before the hook sees it. The hook's second argument is always false from
// here; scripts cannot choose it.
void OnNewActionEnter(const lwComboAdvisor&, const char* actionName) {
  const ActionSeams& seams = ActionSeams::Get();
  if (actionName != nullptr && seams.comboNewActionEnter) seams.comboNewActionEnter(actionName, false);
}

void AddNextAction(const lwComboAdvisor&, const char* actionName) {
  const ActionSeams& seams = ActionSeams::Get();
  if (actionName != nullptr && seams.comboAddNextAction) seams.comboAddNextAction(actionName);
}

void ClearNextAction(const lwComboAdvisor&) {
  const ActionSeams& seams = ActionSeams::Get();
  if (seams.comboClearNextAction) seams.comboClearNextAction();
}

void ResetComboAdvisor(const lwComboAdvisor&) {
  const ActionSeams& seams = ActionSeams::Get();
  if (seams.comboReset) seams.comboReset();
}

// The global has to be registered along with the class, as no constructor is bound for scripts.
bool RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "GetComboAdvisor", &GetComboAdvisor);
  lua_tinker::ClassChain<lwComboAdvisor>(L, "ComboAdvisor")
      .AddFunction<&OnNewActionEnter>("OnNewActionEnter")
      .AddFunction<&AddNextAction>("AddNextAction")
      .AddFunction<&ClearNextAction>("ClearNextAction")
      .AddFunction<&ResetComboAdvisor>("ResetComboAdvisor");
  return true;
}

}  // namespace lwComboAdvisorMethods
