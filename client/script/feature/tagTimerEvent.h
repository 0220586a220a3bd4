#pragma once
// One named timer of the event timer: a Lua text run after an interval, a
// number of times; or a script function called with one text, which no
// text can turn into code; or a native action.
#include <cstdint>
#include <functional>
#include <string>

struct tagTimerEvent {
  float fInterval = 0.0f;
  int32_t iCount = 0;
  std::string kScript;
  // Application seconds.
  float fDueTime = 0.0f;
  int32_t iLeft = 0;
  bool bPaused = false;
  // Left until due while paused.
  float fRemain = 0.0f;
  // With a function the script text is not run.
  std::string kFunction;
  std::string kArgument;
  // A native action in place of both.
  std::function<void()> fnAction;
};
