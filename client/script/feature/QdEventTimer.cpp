/*
 * Keeps named timers in a table and runs what each one holds when its time comes: a native action,
 * a Lua function or a Lua text. Adding copies a template into a pooled event. Update walks the
 * table and hands due timers to FireTimer, which runs the event, steps it through Finish and
 * erases it once it has ended. One re-entrant lock covers the table, the pool and the removal
 * queue. Due times are set from Now, so the time given to Update has to come from the same clock.
 */
#include "client/script/feature/QdEventTimer.h"

#include "client/app/QdOskavel.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/world/render/QdIScene.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/QdRenderWorld.h"

namespace {

float ApplicationTime() { return g_pkApp != nullptr ? g_pkApp->GetAccumTime() : 0.0f; }

QdEventTimer::Clock g_pfnTimerClock = &ApplicationTime;

}  // namespace

void tagTimerEvent::Set(float fInterval, const std::string& kScript, int32_t iCount) {
  *this = tagTimerEvent();
  interval = fInterval;
  script = kScript;
  count = iCount;
  remaining = iCount;
}

void tagTimerEvent::SetCall(float fInterval, const std::string& kFunction, const std::string& kArgument,
                            int32_t iCount) {
  // Set starts from a blank event, so the function and argument must be filled in after it or they
  // would be wiped.
  Set(fInterval, std::string(), iCount);
  function = kFunction;
  argument = kArgument;
}

void tagTimerEvent::SetAction(float fInterval, std::function<void()> fnAction, int32_t iCount) {
  Set(fInterval, std::string(), iCount);
  action = std::move(fnAction);
}

// A zero interval, no runs left or nothing to run makes a template unusable; InsertTimer refuses
// it before taking an event from the pool.
bool tagTimerEvent::IsInvalid() const {
  const bool bNothingToRun = script.empty() && function.empty() && !action;
  return interval == 0.0f || remaining == 0 || count == 0 || bNothingToRun;
}

// The first kind that is set wins: action, then function, then text. Only the text can answer
// false, so the other two end by their count alone.
bool tagTimerEvent::Execute() const {
  if (action) {
    action();
    return true;
  }
  if (!function.empty()) {
    CallScript(function.c_str(), argument.c_str());
    return true;
  }
  return QdScripting::DoBuffer(script.c_str(), script.size(), EScriptSource::Literal);
}

// True means the timer is over. A count of 3 goes to 2 and 1 with a new due time each, then to 0
// and ends. A negative count is below 1 after its first run, so it runs once.
bool tagTimerEvent::Finish(bool bRan, float fNow) {
  --remaining;
  if (!bRan || remaining < 1) return true;
  // Counted from the time after the run, not from the old due time, so missed intervals are not
  // caught up: due at 10, run at 10.4 with interval 1, next at 11.4.
  time = fNow + interval;
  return false;
}

// While paused, the time field holds what is left instead of a due time. Due at 105 and paused at
// 100 it holds 5; resumed at 130 it is due at 135. The flag keeps a second call from shifting it
// twice.
void tagTimerEvent::Pause(float fNow) {
  if (paused) return;
  time -= fNow;
  paused = true;
}

void tagTimerEvent::Resume(float fNow) {
  if (!paused) return;
  time += fNow;
  paused = false;
}

// A paused timer holds the time it has left, to which Resume adds the clock:
// a due time there would put it twice the clock ahead.
void tagTimerEvent::Reset(float fNow, int32_t iCount) {
  time = paused ? interval : fNow + interval;
  // A count of 0 restarts only the interval and keeps the runs that are left.
  if (iCount == 0) return;
  count = iCount;
  remaining = iCount;
}

QdEventTimer& QdEventTimer::Instance() {
  static QdEventTimer kTimer;
  return kTimer;
}

// The destructor's body runs before the members go, so the events return to a pool that still
// exists.
QdEventTimer::~QdEventTimer() { DelAllTimer(); }

void QdEventTimer::SetClock(Clock pfnClock) { g_pfnTimerClock = pfnClock != nullptr ? pfnClock : &ApplicationTime; }

float QdEventTimer::Now() { return g_pfnTimerClock(); }

// On false the caller's string is left as it was.
bool QdEventTimer::CurrentWorldScope(std::string& kScope) {
  for (QdIScene* pkScene : QdRenderMan::GetInstance().GetUpdateList()) {
    if (dynamic_cast<QdRenderWorld*>(pkScene) != nullptr) {
      kScope = pkScene->GetID();
      return true;
    }
  }
  return false;
}

bool QdEventTimer::AddTimer(const char* pcName, const tagTimerEvent& kTemplate, bool bRunNow) {
  std::string kWorld;
  if (pcName == nullptr || !CurrentWorldScope(kWorld)) return false;
  return InsertTimer({kWorld, pcName}, kTemplate, bRunNow);
}

bool QdEventTimer::AddGlobalTimer(const char* pcName, const tagTimerEvent& kTemplate, bool bRunNow) {
  if (pcName == nullptr) return false;
  // The empty owner marks a global timer.
  return InsertTimer({std::string(), pcName}, kTemplate, bRunNow);
}

bool QdEventTimer::InsertTimer(const tagTimerKey& kKey, const tagTimerEvent& kTemplate, bool bRunNow) {
  std::unique_lock<std::recursive_mutex> kGuard(m_kLock);
  if (kKey.name.empty() || kTemplate.IsInvalid()) return false;
  // Taken before the table is touched, so when the pool gives none, an existing timer of that name
  // stays as it was.
  tagTimerEvent* pkEvent = m_kPool.New();
  if (pkEvent == nullptr) return false;
  *pkEvent = kTemplate;
  pkEvent->time = Now() + kTemplate.interval;
  auto [kAt, bNew] = m_kTimers.try_emplace(kKey);
  // A taken name keeps its first owner; the new settings replace the old.
  if (!bNew) m_kPool.Delete(kAt->second.pkEvent);
  // The event carries the table's own key, whose owner may differ from the one asked for; DelTimer
  // queues this key.
  pkEvent->key = kAt->first;
  kAt->second = Entry{pkEvent, m_ullNextSerial++};
  if (bRunNow) FireTimer(kAt->first, kGuard);
  return true;
}

bool QdEventTimer::FireTimer(const tagTimerKey& kKey, std::unique_lock<std::recursive_mutex>& /*held*/) {
  auto kAt = m_kTimers.find(kKey);
  if (kAt == m_kTimers.end() || kAt->second.pkEvent->paused) return false;
  const uint64_t ullSerial = kAt->second.ullSerial;
  // A copy runs: the text may replace its own timer's event. The timer lock
  // stays taken (re-entrant for the text's own timer calls), so the order is
  // always the timer lock, then the script state's.
  const tagTimerEvent kRun = *kAt->second.pkEvent;
  const bool bRan = kRun.Execute();
  // The text may have removed or replaced its own timer.
  kAt = m_kTimers.find(kKey);
  if (kAt == m_kTimers.end() || kAt->second.ullSerial != ullSerial) return false;
  // The stored event is stepped, not the copy, so a reset made by the text itself counts: reset to
  // 3, it has 2 runs left.
  if (!kAt->second.pkEvent->Finish(bRan, Now())) return false;
  Erase(kAt);
  return true;
}

void QdEventTimer::Erase(Table::iterator kAt) {
  m_kPool.Delete(kAt->second.pkEvent);
  m_kTimers.erase(kAt);
}

tagTimerEvent* QdEventTimer::FindTimer(const char* pcOwner, const char* pcName) {
  if (pcOwner == nullptr || pcName == nullptr) return nullptr;
  const auto kAt = m_kTimers.find(tagTimerKey{pcOwner, pcName});
  return kAt != m_kTimers.end() ? kAt->second.pkEvent : nullptr;
}

// Only queues the key. Until the next Update has finished its walk, the timer is still found by
// name and can still run.
bool QdEventTimer::DelTimer(const char* pcOwner, const char* pcName) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const tagTimerEvent* pkEvent = FindTimer(pcOwner, pcName);
  if (pkEvent == nullptr) return false;
  m_kDeferredRemovals.push_back(pkEvent->key);
  return true;
}

bool QdEventTimer::PauseTimer(const char* pcOwner, const char* pcName) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  tagTimerEvent* pkEvent = FindTimer(pcOwner, pcName);
  if (pkEvent == nullptr) return false;
  pkEvent->Pause(Now());
  return true;
}

bool QdEventTimer::ResumeTimer(const char* pcOwner, const char* pcName) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  tagTimerEvent* pkEvent = FindTimer(pcOwner, pcName);
  if (pkEvent == nullptr) return false;
  pkEvent->Resume(Now());
  return true;
}

bool QdEventTimer::ResetTimer(const char* pcOwner, const char* pcName, int32_t iCount) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  tagTimerEvent* pkEvent = FindTimer(pcOwner, pcName);
  if (pkEvent == nullptr) return false;
  pkEvent->Reset(Now(), iCount);
  return true;
}

void QdEventTimer::DelWorldTimers(const std::string& kWorldID) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  for (auto kAt = m_kTimers.begin(); kAt != m_kTimers.end();) {
    const std::string& kOwner = kAt->first.owner;
    // The check for an empty owner keeps global timers even when the world id passed in is empty.
    if (!kOwner.empty() && kOwner == kWorldID) {
      // The iterator steps on before its entry is erased; a map keeps its other iterators valid.
      Erase(kAt++);
    } else {
      ++kAt;
    }
  }
}

void QdEventTimer::DelAllTimer() {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  while (!m_kTimers.empty()) Erase(m_kTimers.begin());
  // A name left in the queue would remove a timer added under it after this call.
  m_kDeferredRemovals.clear();
}

void QdEventTimer::Update(float fNow) {
  std::unique_lock<std::recursive_mutex> kGuard(m_kLock);
  // Walked by name: a timer a text adds may still come due in this walk.
  for (auto kAt = m_kTimers.begin(); kAt != m_kTimers.end();) {
    // Copied, since the run may erase the entry that holds the key.
    const tagTimerKey kKey = kAt->first;
    if (kAt->second.pkEvent->IsTime(fNow)) FireTimer(kKey, kGuard);
    // Searching from the key finds the next entry even when the run erased this one or others,
    // where a kept iterator could be invalid.
    kAt = m_kTimers.upper_bound(kKey);
  }
  const std::vector<tagTimerKey> kRemovals = std::move(m_kDeferredRemovals);
  m_kDeferredRemovals.clear();
  for (const tagTimerKey& kKey : kRemovals) {
    const auto kAt = m_kTimers.find(kKey);
    // The entry may be gone already, when the timer ended in the walk or its name was queued
    // twice.
    if (kAt != m_kTimers.end()) Erase(kAt);
  }
}

bool QdEventTimer::IsGlobalTimer(const char* pcName) const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  return pcName != nullptr && m_kTimers.count(tagTimerKey{std::string(), pcName}) != 0;
}

bool QdEventTimer::IsTimer(const char* pcName) const {
  std::string kWorld;
  return CurrentWorldScope(kWorld) && IsGlobalTimer(pcName);
}

bool QdEventTimer::RunGlobalTimerNow(const char* pcName) {
  if (pcName == nullptr) return false;
  std::unique_lock<std::recursive_mutex> kGuard(m_kLock);
  return RunNow({std::string(), pcName}, kGuard);
}

bool QdEventTimer::RunTimerNow(const char* pcName) {
  std::string kWorld;
  if (pcName == nullptr || !CurrentWorldScope(kWorld)) return false;
  std::unique_lock<std::recursive_mutex> kGuard(m_kLock);
  return RunNow({kWorld, pcName}, kGuard);
}

bool QdEventTimer::RunNow(const tagTimerKey& kKey, std::unique_lock<std::recursive_mutex>& kGuard) {
  const auto kAt = m_kTimers.find(kKey);
  if (kAt == m_kTimers.end()) return true;
  if (kAt->second.pkEvent->paused) return false;
  // The result tells whether the timer ended, which callers are not told; their true only means
  // that no paused timer stood in the way.
  FireTimer(kKey, kGuard);
  return true;
}

size_t QdEventTimer::GetCount() const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  return m_kTimers.size();
}
