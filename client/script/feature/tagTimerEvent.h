#pragma once
// One named timer of the event timer: a Lua text run after an interval, a
// number of times; or a script function called with one text, which no
// text can turn into code; or a native action.
#include <cstdint>
#include <functional>
#include <string>
#include "base/memory/PoolTypeKeyword.h"

// The owner is the id of the world the timer belongs to, empty for a global
// timer.
struct tagTimerKey {
  std::string owner;
  std::string name;
};

// The table orders its timers by name alone: one name is one timer,
// whatever its owner.
struct tagTimerKeyByName {
  bool operator()(const tagTimerKey& a, const tagTimerKey& b) const { return a.name < b.name; }
};

struct tagTimerEvent {
  tagTimerKey key;
  // Seconds between runs, and before the first.
  float interval = 0.0f;
  int32_t count = 0;
  std::string script;
  // Application seconds of the next run while running; the time left while
  // paused.
  float time = 0.0f;
  int32_t remaining = 0;
  bool paused = false;
  // With a function the script text is not run.
  std::string function;
  std::string argument;
  // A native action in place of both.
  std::function<void()> action;

  // Cleared, then the interval, text and count with all its runs left.
  void Set(float fInterval, const std::string& kScript, int32_t iCount);
  // The same for a script function called with its argument, or an action.
  void SetCall(float fInterval, const std::string& kFunction, const std::string& kArgument, int32_t iCount);
  void SetAction(float fInterval, std::function<void()> fnAction, int32_t iCount);
  // An interval of exactly 0, no run, or nothing to run.
  bool IsInvalid() const;
  // Due unless now is before the due time: a due time that is no number
  // (from an interval that is none) is due at every tick.
  bool IsTime(float fNow) const { return !paused && !(fNow < time); }

  // Runs the text, the call or the action once; false when a text did not
  // answer true.
  bool Execute() const;
  // A run done: true when the timer has ended (its text failed or its runs
  // are used up); else it is due one interval from now.
  bool Finish(bool bRan, float fNow);
  bool Run(float fNow) { return Finish(Execute(), fNow); }

  void Pause(float fNow);
  void Resume(float fNow);
  // Due one interval from now (a paused timer keeps a whole interval to
  // run from its resume); a count other than 0 gives that many runs.
  void Reset(float fNow, int32_t iCount);
};
KT_POOLED_STRUCT(tagTimerEvent);
