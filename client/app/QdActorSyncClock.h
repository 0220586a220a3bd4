#pragma once
// The actors' class-wide clock values: the averaged half round trip of the
// clock requests (latency), when the last request went out, the server time
// of the last reply and when it came, and the base of the monotonic action
// time stamps. The remote input manager keeps them; actors and the action
// time stamps read them. Any thread.
#include <cstdint>
#include <mutex>

class QdActorSyncClock {
 public:
  static QdActorSyncClock& Instance();

  // L = value when L is 0, else L/2 + value/2 (each halved on its own).
  void UpdateLatency(uint32_t uiHalfRoundTrip);
  uint32_t GetLatency() const;
  void SetSyncRequestTime(uint32_t uiTime);
  uint32_t GetSyncRequestTime() const;
  // Stores the server time and stamps it with the local time.
  void SetSynchronizedTime(uint32_t uiServerTime);
  // The server time plus the local milliseconds since the stamp.
  uint32_t GetSynchronizedTime() const;
  void SetActionTimeBase(uint32_t uiBase);
  uint32_t GetActionTimeBase() const;
  void Reset();

  // The local millisecond tick.
  static uint32_t Now();

 private:
  mutable std::mutex m_kLock;
  uint32_t m_uiLatency = 0;
  uint32_t m_uiSyncRequestTime = 0;
  uint32_t m_uiSynchronizedTime = 0;
  uint32_t m_uiLocalSyncTime = 0;
  uint32_t m_uiActionTimeBase = 0;
};
