#pragma once
// The client's estimate of the server's clock, shared by every actor: the
// server time at the last synchronisation (with the one-way delay added)
// and the local multimedia-timer time it arrived, all in milliseconds.
// Main thread only.
#include <cstdint>

namespace Kt {
class Stream;
}

constexpr uint16_t PT_C_M_REQ_SYNC_TIME = 13118;
constexpr uint16_t PT_M_C_ANS_SYNC_TIME = 13119;

class QdActorSyncClock {
 public:
  // The server's time now; the local timer itself before the first answer.
  static uint32_t GetSynchronizedTime();
  static void SynchronizeTime(uint32_t serverTime);
  static void SetSyncRequestTime(uint32_t localTime) { ms_dwSyncRequestTime = localTime; }
  static uint32_t GetSyncRequestTime() { return ms_dwSyncRequestTime; }
  // Half the request-to-answer time: the first sample is the delay, later
  // ones average with it.
  static void AddLatencySample(uint32_t half);
  static uint32_t GetAverageLatency() { return ms_dwAverageLatency; }

  // The clock request sent at the local time, that time noted as its send
  // time.
  static Kt::Stream MakeSyncRequest(uint32_t localTime);
  // The answer's server time taken in: the delay sampled, the clock set.
  static void OnSyncAnswer(uint32_t serverTime);
  // Back to the state before any synchronisation.
  static void Reset();

 private:
  static uint32_t ms_dwSyncTime;
  static uint32_t ms_dwLocalSyncTime;
  static uint32_t ms_dwSyncRequestTime;
  static uint32_t ms_dwAverageLatency;
};
