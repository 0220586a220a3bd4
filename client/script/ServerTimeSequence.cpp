/*
 * Hands out times from one shared record, whose lock each method holds, so that two threads cannot
 * read and raise the last value at once.
 */
#include "client/script/ServerTimeSequence.h"

#include <mutex>

#include "base/memory/TSingleton.h"
#include "rules/time/QdGameClock.h"

namespace {

struct SServerTime {
  std::mutex kLock;
  uint32_t dwFrame = 0;
  uint32_t dwLast = 0;
};

SServerTime& ServerTime() {
  static SServerTime kTime;
  return kTime;
}

}  // namespace

uint32_t ServerTimeSequence::Next(bool bFrameTime) {
  SServerTime& kTime = ServerTime();
  std::lock_guard<std::mutex> kLock(kTime.kLock);
  const uint32_t dwNow = bFrameTime ? kTime.dwFrame : Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime();
  // After 500, a time of 480 or 500 gives 501; a later 510 gives 510.
  if (dwNow > kTime.dwLast) {
    kTime.dwLast = dwNow;
  } else {
    ++kTime.dwLast;
  }
  return kTime.dwLast;
}

void ServerTimeSequence::SetFrameTime(uint32_t dwTime) {
  SServerTime& kTime = ServerTime();
  std::lock_guard<std::mutex> kLock(kTime.kLock);
  kTime.dwFrame = dwTime;
}

void ServerTimeSequence::SetLast(uint32_t dwTime) {
  SServerTime& kTime = ServerTime();
  std::lock_guard<std::mutex> kLock(kTime.kLock);
  // A lower value takes the sequence back.
  kTime.dwLast = dwTime;
}
