#pragma once
// One visit of a house's visit log, in its wire order. A private comment is
// for the visitor and the owner only.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"

namespace Kt {
class Stream;
}

struct SMyhomeVisitLog {
  // Two GUIDs, two empty texts, the time and the private flag.
  static constexpr uint64_t kMinWireSize = 16 + 16 + 4 + 4 + 4 + 1;

  Kt::GUID guid;
  Kt::GUID visitor;
  std::wstring visitorName;
  std::wstring comment;
  Kt::PackedTime time;
  uint8_t isPrivate = 0;

  // False, nothing changed, when the stream ends inside the entry.
  bool ReadFrom(Kt::Stream& stream);
};
