#include "client/script/ScriptGate.h"

#include <mutex>
#include <set>
#include <string>

#include "client/script/LuaCall.h"
#include "client/script/QdScriptState.h"
#include "client/script/ScriptLimits.h"
#include "engine/system/NiLogger.h"

namespace {

void ReportMissingGateOnce(const char* pcName) {
  static std::mutex s_kLock;
  static std::set<std::string> s_kReported;
  std::lock_guard<std::mutex> kGuard(s_kLock);
  if (s_kReported.insert(pcName).second) NiLogger(9, "[QdScript] no script function %s: its step does not run\n", pcName);
}

enum class EGateAnswer { Missing, False, True };

EGateAnswer AskGate(const char* pcName) {
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_State* L = kGuard.GetState();
  if (!L) return EGateAnswer::Missing;
  ScriptLimits::NativeSection kNative(L);
  const int iTop = lua_gettop(L);
  lua_pushcfunction(L, lua_tinker::ErrorHandler);
  lua_pushstring(L, pcName);
  lua_rawget(L, LUA_GLOBALSINDEX);
  EGateAnswer eAnswer = EGateAnswer::Missing;
  if (lua_isfunction(L, -1)) {
    if (lua_tinker::ProtectedCall(L, 0, 1, iTop + 1, pcName) != 0) {
      eAnswer = EGateAnswer::False;
    } else {
      eAnswer = lua_tinker::read_result<bool>(L, -1) ? EGateAnswer::True : EGateAnswer::False;
    }
  }
  lua_settop(L, iTop);
  return eAnswer;
}

}  // namespace

bool CallScriptGate(const char* pcName) {
  const EGateAnswer eAnswer = AskGate(pcName);
  if (eAnswer == EGateAnswer::Missing) ReportMissingGateOnce(pcName);
  return eAnswer == EGateAnswer::True;
}
