#include "client/script/RuntimeGlobals.h"

#include <lua.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "base/util/Clock.h"
#include "base/util/NeutralRegistry.h"
#include "base/util/Random.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaRun.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptSwitches.h"
#include "client/script/lwWString.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"
#include "rules/tables/DefString.h"

namespace RuntimeGlobals {

namespace {

float (*g_pfnApplicationClock)() = nullptr;
float (*g_pfnFrameClock)() = nullptr;
float (*g_pfnWorldAccumClock)() = nullptr;
float (*g_pfnWorldFrameClock)() = nullptr;

float ReadClock(float (*pfnClock)()) { return pfnClock != nullptr ? pfnClock() : 0.0f; }

}  // namespace

float GetAccumTime() { return g_pfnApplicationClock != nullptr ? g_pfnApplicationClock() : NiSystemSeconds(); }
void SetApplicationClock(float (*pfnClock)()) { g_pfnApplicationClock = pfnClock; }
float GetFrameTime() { return ReadClock(g_pfnFrameClock); }
void SetFrameClock(float (*pfnClock)()) { g_pfnFrameClock = pfnClock; }
float GetCurrentTimeInSec() { return NiSystemSeconds(); }
float GetWorldAccumTime() { return ReadClock(g_pfnWorldAccumClock); }
float GetWorldFrameTime() { return ReadClock(g_pfnWorldFrameClock); }

void SetWorldClocks(float (*pfnAccumTime)(), float (*pfnFrameTime)()) {
  g_pfnWorldAccumClock = pfnAccumTime;
  g_pfnWorldFrameClock = pfnFrameTime;
}
uint32_t TimeGetTime() { return Kt::TimeGetTime(); }

void Sleep(int32_t seconds) {
  int32_t clamped = std::clamp(seconds, 0, MAX_SLEEP_SECONDS);
  std::this_thread::sleep_for(std::chrono::seconds(clamped));
}

int32_t Atoi(const char* text) { return text == nullptr ? 0 : std::atoi(text); }

int32_t And(int32_t a, int32_t b) { return a & b; }

int32_t Random(int32_t n) {
  if (n == 0 || n > 32766) n = 0x7FFF;
  return Kt::RandomInRange(n, 0);
}

float Bias(float t, float b) { return std::pow(t, std::log(b) * -1.4427f); }

lwWString GetTextW(int32_t number) { return lwWString(TTW(number)); }

lwWString GetItemName(int32_t number) {
  const wchar_t* pcName = nullptr;
  return ::GetItemName(number, pcName) && pcName != nullptr ? lwWString(pcName) : lwWString();
}

void DoFile(const char* name) {
  if (name != nullptr) QdScripting::DoFile(name);
}

bool DoString(const char* text) {
  if (text == nullptr) return false;
  NiLogger(12, "DoString(%s)\n", text);
  QdScriptState::Lock guard(QdScriptState::Instance());
  if (guard.GetState() != nullptr) lua_tinker::RunScriptString(guard.GetState(), text);
  return true;
}

void RegistESCScript(const char* name) {
  std::snprintf(Switches().escapeFunction, sizeof Switches().escapeFunction, "%s", name != nullptr ? name : "");
}

void ClearESCScript() { Switches().escapeFunction[0] = '\0'; }

}  // namespace RuntimeGlobals

NEUTRAL_HOOK(RuntimeGlobals, SetFrameClock, [] { return RuntimeGlobals::g_pfnFrameClock != nullptr; });
NEUTRAL_HOOK(RuntimeGlobals, SetWorldClocks, [] {
  return RuntimeGlobals::g_pfnWorldAccumClock != nullptr && RuntimeGlobals::g_pfnWorldFrameClock != nullptr;
});
