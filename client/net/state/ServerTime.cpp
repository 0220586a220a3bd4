/*
 * Asks the shared game clock anew on each call.
 */
#include "client/net/state/ServerTime.h"

#include "base/memory/TSingleton.h"
#include "rules/time/QdGameClock.h"

uint32_t ServerElapsedTime32() { return Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime(); }
