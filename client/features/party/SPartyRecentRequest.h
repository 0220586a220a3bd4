#pragma once
// A join request made lately to one character: the guard against asking
// the same player again within five seconds.
#include <string>

#include "base/text/GUID.h"

struct SPartyRecentRequest {
  Kt::GUID kCharGuid;
  std::wstring kName;
  // Seconds of the application's accumulated time.
  float fTime = 0.0f;
};
