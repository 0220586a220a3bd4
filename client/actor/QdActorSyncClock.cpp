/*
 * Estimates server time from one shared set of static values. A request notes its send time, the
 * answer turns the round trip into an averaged one-way delay, and the server time plus that delay
 * is stored beside the local arrival time. Later readings add the local time passed since, so 5000
 * stored at local 1000 reads 5250 at 1250.
 */
#include "client/actor/QdActorSyncClock.h"

#include "base/text/Stream.h"
#include "base/util/Clock.h"
#include "client/world/objects/ClientServices.h"

uint32_t QdActorSyncClock::ms_dwSyncTime = 0;
uint32_t QdActorSyncClock::ms_dwLocalSyncTime = 0;
uint32_t QdActorSyncClock::ms_dwSyncRequestTime = 0;
uint32_t QdActorSyncClock::ms_dwAverageLatency = 0;

uint32_t QdActorSyncClock::GetSynchronizedTime() {
  const uint32_t now = Kt::TimeGetTime();
  if (now < ms_dwLocalSyncTime) client::AssertLine("QdActor::GetSynchronizedTime", __LINE__, "dwNow >= ms_dwLocalSyncTime");
  return ms_dwSyncTime + (now - ms_dwLocalSyncTime);
}

void QdActorSyncClock::SynchronizeTime(uint32_t serverTime) {
  ms_dwSyncTime = serverTime;
  ms_dwLocalSyncTime = Kt::TimeGetTime();
}

void QdActorSyncClock::AddLatencySample(uint32_t half) {
  // An average of 0 means no sample yet. Both halves are cut to integers before adding: 41 and
  // then 61 give 20 + 30 = 50.
  ms_dwAverageLatency = ms_dwAverageLatency == 0 ? half : ms_dwAverageLatency / 2 + half / 2;
}

Kt::Stream QdActorSyncClock::MakeSyncRequest(uint32_t localTime) {
  SetSyncRequestTime(localTime);
  return Kt::Stream(PT_C_M_REQ_SYNC_TIME);
}

void QdActorSyncClock::OnSyncAnswer(uint32_t serverTime) {
  AddLatencySample((Kt::TimeGetTime() - ms_dwSyncRequestTime) >> 1);
  SynchronizeTime(serverTime + ms_dwAverageLatency);
}

void QdActorSyncClock::Reset() {
  ms_dwSyncTime = 0;
  ms_dwLocalSyncTime = 0;
  ms_dwSyncRequestTime = 0;
  ms_dwAverageLatency = 0;
}
