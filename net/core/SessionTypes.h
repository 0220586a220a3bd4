#pragma once
// Session type codes of tagInitCoreDesc::SessionType: each selects a header
// kind and its session class. Any value outside 1 to 7 acts as 0.
#include <cstdint>

namespace Tesk {

enum eSessionType : uint32_t {
  SESSION_TYPE_ENCIPHERED = 0,
  SESSION_TYPE_ZV = 1,
  SESSION_TYPE_SERVER_TO_SERVER = 2,
  SESSION_TYPE_FILE_SERVER = 3,
  SESSION_TYPE_ZQ = 4,
  SESSION_TYPE_NO_HEADER = 5,
  SESSION_TYPE_JAPAN = 6,
  SESSION_TYPE_QUORVAT = 7,
};

}  // namespace Tesk
