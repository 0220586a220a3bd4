#pragma once
// What a service handler tells its session manager.
#include <cstdint>

namespace Tesk {

enum eNotifyCause : uint32_t {
  NOTIFY_SESSION_OPEN = 2,   // the session has its address and GUID
  NOTIFY_SESSION_CLOSE = 3,  // nothing is pending any more; the handler goes next
};

}  // namespace Tesk
