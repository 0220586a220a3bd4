#include "client/script/feature/QdEventTimer.h"

#include <cmath>
#include <vector>

#include "client/app/QdOskavel.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/world/render/QdIScene.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/QdRenderWorld.h"
#include "engine/system/NiLogger.h"

namespace {

float ApplicationTime() { return g_pkApp != nullptr ? g_pkApp->GetAccumTime() : 0.0f; }

QdEventTimer::Clock g_pfnTimerClock = &ApplicationTime;

// A timer needs a name, a run and an interval that ends: 0 would run every
// frame, and NaN or an infinity never comes due, so the timer would stay.
bool IsTimerAccepted(const QdEventTimer::Key& kKey, float fInterval, int32_t iCount) {
  return !kKey.second.empty() && fInterval != 0.0f && std::isfinite(fInterval) && iCount != 0;
}

// A timer of its whole count, due one interval from now.
tagTimerEvent FreshTimerEvent(float fInterval, int32_t iCount, const std::string& kScript) {
  tagTimerEvent kEvent;
  kEvent.fInterval = fInterval;
  kEvent.iCount = iCount;
  kEvent.kScript = kScript;
  kEvent.fDueTime = QdEventTimer::Now() + fInterval;
  kEvent.iLeft = iCount;
  return kEvent;
}

}  // namespace

QdEventTimer& QdEventTimer::Instance() {
  static QdEventTimer kTimer;
  return kTimer;
}

void QdEventTimer::SetClock(Clock pfnClock) { g_pfnTimerClock = pfnClock != nullptr ? pfnClock : &ApplicationTime; }

float QdEventTimer::Now() { return g_pfnTimerClock(); }

bool QdEventTimer::CurrentWorldScope(std::string& kScope) {
  for (QdIScene* pkScene : QdRenderMan::GetInstance().GetUpdateList()) {
    if (dynamic_cast<QdRenderWorld*>(pkScene) != nullptr) {
      kScope = pkScene->GetID();
      return true;
    }
  }
  return false;
}

bool QdEventTimer::Add(const Key& kKey, float fInterval, const std::string& kScript, int32_t iCount, bool bRunNow) {
  if (!IsTimerAccepted(kKey, fInterval, iCount) || kScript.empty()) return false;
  std::unique_lock<std::recursive_mutex> kGuard(m_kLock);
  Entry& kEntry = m_kTimers[kKey];
  kEntry.kEvent = FreshTimerEvent(fInterval, iCount, kScript);
  kEntry.ullSerial = m_ullNextSerial++;
  if (bRunNow) Run(kKey, kGuard);
  return true;
}

bool QdEventTimer::AddCall(const Key& kKey, float fInterval, const std::string& kFunction,
                           const std::string& kArgument, int32_t iCount) {
  if (!IsTimerAccepted(kKey, fInterval, iCount) || kFunction.empty()) return false;
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  Entry& kEntry = m_kTimers[kKey];
  kEntry.kEvent = FreshTimerEvent(fInterval, iCount, std::string());
  kEntry.kEvent.kFunction = kFunction;
  kEntry.kEvent.kArgument = kArgument;
  kEntry.ullSerial = m_ullNextSerial++;
  return true;
}

bool QdEventTimer::AddAction(const Key& kKey, float fInterval, std::function<void()> fnAction, int32_t iCount) {
  if (!IsTimerAccepted(kKey, fInterval, iCount) || !fnAction) return false;
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  Entry& kEntry = m_kTimers[kKey];
  kEntry.kEvent = FreshTimerEvent(fInterval, iCount, std::string());
  kEntry.kEvent.fnAction = std::move(fnAction);
  kEntry.ullSerial = m_ullNextSerial++;
  return true;
}

bool QdEventTimer::Del(const Key& kKey) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  if (m_kTimers.count(kKey) == 0) return false;
  m_kDeleteRequests.insert(kKey);
  return true;
}

bool QdEventTimer::Pause(const Key& kKey) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const auto kFound = m_kTimers.find(kKey);
  if (kFound == m_kTimers.end()) return false;
  tagTimerEvent& kEvent = kFound->second.kEvent;
  if (!kEvent.bPaused) {
    kEvent.fRemain = kEvent.fDueTime - Now();
    kEvent.bPaused = true;
  }
  return true;
}

bool QdEventTimer::Resume(const Key& kKey) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const auto kFound = m_kTimers.find(kKey);
  if (kFound == m_kTimers.end()) return false;
  tagTimerEvent& kEvent = kFound->second.kEvent;
  if (kEvent.bPaused) {
    kEvent.fDueTime = Now() + kEvent.fRemain;
    kEvent.bPaused = false;
  }
  return true;
}

bool QdEventTimer::Reset(const Key& kKey, int32_t iCount) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const auto kFound = m_kTimers.find(kKey);
  if (kFound == m_kTimers.end()) return false;
  tagTimerEvent& kEvent = kFound->second.kEvent;
  // A paused timer keeps the time it has left: a whole interval from its resume.
  if (kEvent.bPaused)
    kEvent.fRemain = kEvent.fInterval;
  else
    kEvent.fDueTime = Now() + kEvent.fInterval;
  if (iCount != 0) {
    kEvent.iCount = iCount;
    kEvent.iLeft = iCount;
  }
  return true;
}

void QdEventTimer::DelWorldTimers(const std::string& kScope) {
  if (kScope.empty()) return;  // the global timers' scope belongs to no world
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  for (auto kIt = m_kTimers.begin(); kIt != m_kTimers.end();) {
    kIt = kIt->first.first == kScope ? m_kTimers.erase(kIt) : std::next(kIt);
  }
}

void QdEventTimer::Tick() {
  std::unique_lock<std::recursive_mutex> kGuard(m_kLock);
  const float fNow = Now();
  std::vector<Key> kDue;
  for (const auto& [kKey, kEntry] : m_kTimers) {
    if (!kEntry.kEvent.bPaused && fNow >= kEntry.kEvent.fDueTime) kDue.push_back(kKey);
  }
  for (const Key& kKey : kDue) Run(kKey, kGuard);
  for (const Key& kKey : m_kDeleteRequests) m_kTimers.erase(kKey);
  m_kDeleteRequests.clear();
}

void QdEventTimer::Run(const Key& kKey, std::unique_lock<std::recursive_mutex>& kGuard) {
  auto kFound = m_kTimers.find(kKey);
  if (kFound == m_kTimers.end()) return;
  const uint64_t ullSerial = kFound->second.ullSerial;
  const tagTimerEvent kRun = kFound->second.kEvent;
  // The text runs with the timers let go: it takes the script state's lock,
  // under which scripts change timers, so the two are never taken in both
  // orders. A call answers by being made; a text by answering true.
  kGuard.unlock();
  bool bAnswered = true;
  if (kRun.fnAction)
    kRun.fnAction();
  else if (!kRun.kFunction.empty())
    CallScript(kRun.kFunction.c_str(), kRun.kArgument.c_str());
  else
    bAnswered = QdScripting::DoBuffer(kRun.kScript.c_str(), kRun.kScript.size(), EScriptSource::Literal);
  kGuard.lock();
  // The text may have deleted or replaced its own timer.
  kFound = m_kTimers.find(kKey);
  if (kFound == m_kTimers.end() || kFound->second.ullSerial != ullSerial) return;
  tagTimerEvent& kEvent = kFound->second.kEvent;
  --kEvent.iLeft;
  if (!bAnswered && kEvent.iLeft >= 1) {
    NiLogger(12, "[QdEventTimer] timer %s of '%s' ends: its text did not answer true\n", kKey.second.c_str(),
             kKey.first.c_str());
  }
  if (!bAnswered || kEvent.iLeft < 1) {
    m_kTimers.erase(kFound);
    return;
  }
  kEvent.fDueTime = Now() + kEvent.fInterval;
}

bool QdEventTimer::RunGlobalTimerNow(const std::string& kName) {
  std::unique_lock<std::recursive_mutex> kGuard(m_kLock);
  const Key kKey(std::string(), kName);
  const auto kFound = m_kTimers.find(kKey);
  if (kFound == m_kTimers.end()) return true;
  if (kFound->second.kEvent.bPaused) return false;
  Run(kKey, kGuard);
  return true;
}

size_t QdEventTimer::GetCount() const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  return m_kTimers.size();
}

bool QdEventTimer::Has(const Key& kKey) const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  return m_kTimers.count(kKey) != 0;
}

void QdEventTimer::Clear() {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  m_kTimers.clear();
  m_kDeleteRequests.clear();
}
