/*
 * Builds a clock whose two functions ask the game clock singleton anew at each call, storing no
 * time.
 */
#include "client/features/buffs/BuffClock.h"

#include "base/memory/TSingleton.h"
#include "rules/time/QdGameClock.h"

BuffClock BuffClock::GameClock() {
  BuffClock kClock;
  kClock.elapsedMs = [] { return Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime(); };
  kClock.date = [] { return Kt::TSingleton<QdGameClock>::Instance().GetCurrentTimeStamp(); };
  return kClock;
}
