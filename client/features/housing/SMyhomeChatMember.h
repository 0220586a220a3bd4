#pragma once
// One player present in a house chat room, in its wire order.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

struct SMyhomeChatMember {
  // The GUID, the name, three flags and two icons.
  static constexpr uint64_t kMinWireSize = 16 + 4 + 3 + 4 + 4;

  Kt::GUID guid;
  std::wstring name;
  uint8_t firstFlag = 0;
  // The member list marks the name with a text after it.
  uint8_t nameMark = 0;
  uint8_t roomMaster = 0;
  int32_t classIcon = 0;
  // 0: no gender icon.
  int32_t genderIcon = 0;

  // False, nothing changed, when the stream ends inside the record.
  bool ReadFrom(Kt::Stream& stream);
};
