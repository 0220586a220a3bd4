/*
 * Keeps one mutex-guarded set of clock values and extrapolates server time from the last reply.
 * SetSynchronizedTime pairs a server time with the local tick, and GetSynchronizedTime adds the
 * ticks elapsed since.
 */
#include "client/app/QdActorSyncClock.h"

#include "engine/system/NiLogger.h"
#include "base/util/Clock.h"

QdActorSyncClock& QdActorSyncClock::Instance() {
  static QdActorSyncClock kClock;
  return kClock;
}

uint32_t QdActorSyncClock::Now() { return Kt::TimeGetTime(); }

void QdActorSyncClock::UpdateLatency(uint32_t uiHalfRoundTrip) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  // A latency of 0 counts as no sample yet, so the first value is taken whole. After that 100 and
  // a new 51 give 50 + 25 = 75; halving first keeps the sum from overflowing.
  m_uiLatency = m_uiLatency == 0 ? uiHalfRoundTrip : m_uiLatency / 2 + uiHalfRoundTrip / 2;
}

uint32_t QdActorSyncClock::GetLatency() const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return m_uiLatency;
}

void QdActorSyncClock::SetSyncRequestTime(uint32_t uiTime) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_uiSyncRequestTime = uiTime;
}

uint32_t QdActorSyncClock::GetSyncRequestTime() const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return m_uiSyncRequestTime;
}

void QdActorSyncClock::SetSynchronizedTime(uint32_t uiServerTime) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_uiSynchronizedTime = uiServerTime;
  m_uiLocalSyncTime = Now();
}

uint32_t QdActorSyncClock::GetSynchronizedTime() const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  const uint32_t uiNow = Now();
  // The signed view of the difference tolerates tick wraparound: a stamp of 0xFFFFFFF0 and a tick
  // of 0x10 are 32 ms apart. A tick behind the stamp is only logged, and the sum is still
  // returned.
  if (static_cast<int32_t>(uiNow - m_uiLocalSyncTime) < 0)
    NiLogger(16, "[ASSERT](%s-%d) dwNow >= ms_dwLocalSyncTime\n", "QdActor::GetSynchronizedTime", __LINE__);
  return m_uiSynchronizedTime + (uiNow - m_uiLocalSyncTime);
}

void QdActorSyncClock::SetActionTimeBase(uint32_t uiBase) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_uiActionTimeBase = uiBase;
}

uint32_t QdActorSyncClock::GetActionTimeBase() const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return m_uiActionTimeBase;
}

void QdActorSyncClock::Reset() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_uiLatency = m_uiSyncRequestTime = m_uiSynchronizedTime = m_uiLocalSyncTime = m_uiActionTimeBase = 0;
}
