#pragma once
// Named timers that run a Lua text after an interval, a number of times,
// ticked once per frame. A timer's key is (scope, name): the scope is the
// world the timer was added in, or "" for a global timer. Deletions wait for
// the end of the next tick, so a text run by the tick may change timers.
// The texts come from scripts, never from the network; a text that does
// not answer true ends its timer.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "client/script/feature/tagTimerEvent.h"

class QdEventTimer {
 public:
  using Key = std::pair<std::string, std::string>;
  // Application seconds.
  using Clock = float (*)();

  static QdEventTimer& Instance();
  // Null puts the application's accumulated time back.
  static void SetClock(Clock pfnClock);
  static float Now();

  // The world of the scene list whose timers map operations reach; false
  // when none is loaded.
  static bool CurrentWorldScope(std::string& kScope);

  // Refuses an empty name, an interval of 0, NaN or infinite, a count of 0
  // and an empty text. A timer of the key is replaced. With bRunNow it runs once at once.
  bool Add(const Key& kKey, float fInterval, const std::string& kScript, int32_t iCount, bool bRunNow);
  // A timer that calls the script function with the text as it is; refused
  // as Add refuses, and for an empty function name.
  bool AddCall(const Key& kKey, float fInterval, const std::string& kFunction, const std::string& kArgument,
               int32_t iCount);
  // A timer that runs a native action; refused as Add refuses, and for an
  // empty action.
  bool AddAction(const Key& kKey, float fInterval, std::function<void()> fnAction, int32_t iCount);
  // Runs a global timer at once, as the end of its interval would; true
  // without such a timer, false (and nothing run) for a paused one.
  bool RunGlobalTimerNow(const std::string& kName);
  bool Del(const Key& kKey);
  bool Pause(const Key& kKey);
  bool Resume(const Key& kKey);
  bool Reset(const Key& kKey, int32_t iCount);
  // Every timer of the world's scope goes at once.
  void DelWorldTimers(const std::string& kScope);
  void Tick();

  size_t GetCount() const;
  bool Has(const Key& kKey) const;
  void Clear();

 private:
  struct Entry {
    tagTimerEvent kEvent;
    uint64_t ullSerial = 0;
  };

  // Runs the timer's text once, with the lock let go meanwhile, and removes
  // the timer when it is finished or its text did not answer true; a timer
  // its own text replaced stays.
  void Run(const Key& kKey, std::unique_lock<std::recursive_mutex>& kGuard);

  mutable std::recursive_mutex m_kLock;
  std::map<Key, Entry> m_kTimers;
  std::set<Key> m_kDeleteRequests;
  uint64_t m_ullNextSerial = 1;
};
