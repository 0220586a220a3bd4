#pragma once
// An invitation letter to another player's house.
#include <cstdint>
#include <string>

#include "base/text/PackedTime.h"
#include "rules/units/SHomeAddr.h"

namespace Kt {
class Stream;
}

struct SHomeInvitation {
  // An empty name, the address and the date.
  static constexpr uint32_t kMinWireSize = 4 + SHomeAddr::kWireSize + 4;

  std::wstring senderName;
  SHomeAddr home;
  Kt::PackedTime date;

  bool ReadFrom(Kt::Stream& stream);
};
