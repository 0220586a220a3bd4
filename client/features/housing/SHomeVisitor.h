#pragma once
// One visit to the player's house: who came, when, and the visitor's own
// house.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "rules/units/SHomeAddr.h"

namespace Kt {
class Stream;
}

struct SHomeVisitor {
  // A GUID, an empty name, the date and the address.
  static constexpr uint32_t kMinWireSize = 16 + 4 + 4 + SHomeAddr::kWireSize;

  Kt::GUID visitorGuid;
  std::wstring name;
  Kt::PackedTime date;
  SHomeAddr home;

  bool ReadFrom(Kt::Stream& stream);
};
