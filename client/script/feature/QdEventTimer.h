#pragma once
// Named timers that run a Lua text after an interval, a number of times,
// ticked once per frame. A timer belongs to the world it was added in, or to
// no world (global); one name is one timer whatever its owner, so a timer
// added under a name that is taken replaces the other's settings and keeps
// its owner. Removals by name wait for the end of the next tick, so a text
// run by the tick may change timers. The texts come from scripts, never
// from the network; a text that does not answer true ends its timer.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "base/memory/TObjectPool.h"
#include "client/script/feature/tagTimerEvent.h"

class QdEventTimer {
 public:
  // Application seconds.
  using Clock = float (*)();

  static QdEventTimer& Instance();
  // Null puts the application's accumulated time back.
  static void SetClock(Clock pfnClock);
  static float Now();

  // The id of the first world of the scene list; false when none is loaded.
  static bool CurrentWorldScope(std::string& kScope);

  // False for a null or empty name, an invalid template, and (AddTimer)
  // without a world. With bRunNow it runs once at once, and goes when that
  // ends it.
  bool AddTimer(const char* pcName, const tagTimerEvent& kTemplate, bool bRunNow);
  bool AddGlobalTimer(const char* pcName, const tagTimerEvent& kTemplate, bool bRunNow);
  // True when the name has a timer; it goes at the end of the next tick.
  bool DelTimer(const char* pcOwner, const char* pcName);
  bool PauseTimer(const char* pcOwner, const char* pcName);
  bool ResumeTimer(const char* pcOwner, const char* pcName);
  bool ResetTimer(const char* pcOwner, const char* pcName, int32_t iCount);
  // Every timer of the world goes at once.
  void DelWorldTimers(const std::string& kWorldID);
  void DelAllTimer();
  void Update(float fNow);

  bool IsGlobalTimer(const char* pcName) const;
  // The name has a timer and a world is loaded.
  bool IsTimer(const char* pcName) const;
  // Runs the timer of the name (with the world as owner for RunTimerNow)
  // as the end of its interval would: true without such a timer, false for
  // a paused one, which stays unrun.
  bool RunGlobalTimerNow(const char* pcName);
  bool RunTimerNow(const char* pcName);

  size_t GetCount() const;

 private:
  struct Entry {
    tagTimerEvent* pkEvent = nullptr;
    // Tells a timer its own text replaced from the one that ran.
    uint64_t ullSerial = 0;
  };
  using Table = std::map<tagTimerKey, Entry, tagTimerKeyByName>;

  QdEventTimer() = default;
  ~QdEventTimer();

  bool InsertTimer(const tagTimerKey& kKey, const tagTimerEvent& kTemplate, bool bRunNow);
  tagTimerEvent* FindTimer(const char* pcOwner, const char* pcName);
  bool RunNow(const tagTimerKey& kKey, std::unique_lock<std::recursive_mutex>& kGuard);
  // Runs the timer once, the lock held; true when it has ended and is gone.
  bool FireTimer(const tagTimerKey& kKey, std::unique_lock<std::recursive_mutex>& kGuard);
  void Erase(Table::iterator kAt);

  // Tests try the lock from another thread while a timer runs.
  friend struct QdEventTimerLockProbe;

  mutable std::recursive_mutex m_kLock;
  Table m_kTimers;
  std::vector<tagTimerKey> m_kDeferredRemovals;
  Kt::TObjectPool<tagTimerEvent> m_kPool;
  uint64_t m_ullNextSerial = 1;
};
