#pragma once
// The seconds the party's and the expedition's request guards read: the
// application's accumulated time, or a test's clock.
namespace PartyClock {

using Clock = float (*)();
float Now();
// Null puts back the application's accumulated time.
void Set(Clock pfnClock);

}  // namespace PartyClock
