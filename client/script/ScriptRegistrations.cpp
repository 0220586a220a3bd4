/*
 * Keeps one list of function pointers for the whole program, in the order they were added, and
 * calls them in that order for a given state.
 */
#include "client/script/ScriptRegistrations.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Built on first call, so a static initialiser elsewhere can already add to it.
std::vector<ScriptRegistrationFn>& Registrations() {
  static std::vector<ScriptRegistrationFn> registrations;
  return registrations;
}

}  // namespace

void AddScriptRegistration(ScriptRegistrationFn fn) {
  std::vector<ScriptRegistrationFn>& all = Registrations();
  if (fn != nullptr && std::find(all.begin(), all.end(), fn) == all.end()) all.push_back(fn);
}

void RunScriptRegistrations(lua_State* L) {
  for (ScriptRegistrationFn fn : Registrations()) fn(L);
}

std::vector<ScriptRegistrationFn> ScriptRegistrationList() { return Registrations(); }

void SetScriptRegistrations(std::vector<ScriptRegistrationFn> registrations) {
  Registrations() = std::move(registrations);
}
