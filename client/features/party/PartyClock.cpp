/*
 * Now calls a replaceable function, at first the application's accumulated time, which reads 0
 * while there is no application object.
 */
#include "client/features/party/PartyClock.h"

#include "client/app/QdOskavel.h"

namespace PartyClock {

namespace {

float ApplicationTime() { return g_pkApp != nullptr ? g_pkApp->GetAccumTime() : 0.0f; }

Clock& CurrentClock() {
  static Clock pfnClock = &ApplicationTime;
  return pfnClock;
}

}  // namespace

float Now() { return CurrentClock()(); }

void Set(Clock pfnClock) { CurrentClock() = pfnClock != nullptr ? pfnClock : &ApplicationTime; }

}  // namespace PartyClock
