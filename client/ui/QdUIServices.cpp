/*
 * Gives the default clock from the system tick, which wraps after about 49.7 days.
 */
#include "client/ui/QdUIServices.h"

#include "platform/win32/Clock.h"

uint32_t QdUIServices::NowMs() { return win32::GetTickCount(); }
