// The world's frame gates: global script functions that answer whether a
// step of the frame runs. A gate the scripts lack counts as false and is
// reported once, not every frame.
#include <mutex>
#include <set>

#include "client/app/QdClientWorldServices.h"
#include "client/ui/QdUIScript.h"
#include "engine/system/NiLogger.h"

namespace {

// Whether the global is a function, asked under the script lock.
bool IsScriptFunction(const std::string& kName) {
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_State* L = kGuard.GetState();
  if (!L) return false;
  lua_getglobal(L, kName.c_str());
  const bool bFunction = lua_isfunction(L, -1);
  lua_pop(L, 1);
  return bFunction;
}

void ReportMissingGateOnce(const std::string& kName) {
  static std::mutex s_kLock;
  static std::set<std::string> s_kReported;
  std::lock_guard<std::mutex> kGuard(s_kLock);
  if (s_kReported.insert(kName).second) NiLogger(9, "[QdWorld] no script function %s: its step does not run\n", kName.c_str());
}

}  // namespace

bool QdClientWorldServices::CallGate(const std::string& kFunction) {
  if (!IsScriptFunction(kFunction)) {
    ReportMissingGateOnce(kFunction);
    return false;
  }
  return QdUIScript::CallBool(kFunction.c_str());
}
