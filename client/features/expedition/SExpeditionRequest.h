#pragma once
// An invitation or join request made lately: the guard against asking
// again within the callers' seconds.
#include <string>

#include "base/text/GUID.h"

struct SExpeditionRequest {
  Kt::GUID kExpeditionGuid;
  Kt::GUID kCharGuid;
  std::wstring kName;
  // Seconds of the application's accumulated time.
  float fTime = 0.0f;
};
