#pragma once
// One guild of the entrance board: a guild that takes applicants, as the
// open list sends it.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

struct SGuildEntranceOpenInfo {
  // Rank, GUID, minimum level, class mask, fee, three empty texts, mark,
  // level and member count.
  static constexpr uint64_t MIN_WIRE_SIZE = 4 + 16 + 2 + 8 + 8 + 4 + 1 + 4 + 2 + 4 + 4;

  // Leaves the record unchanged when the stream ends early.
  bool ReadFromPacket(Kt::Stream& stream);

  // 1-based place in the full open list.
  int32_t rank = 0;
  Kt::GUID guild;
  int16_t minLevel = 0;
  // Bit n set: class n may apply.
  uint64_t classMask = 0;
  // In copper.
  int64_t fee = 0;
  std::wstring publicText;
  uint8_t mark = 0;
  std::wstring name;
  uint16_t level = 0;
  std::wstring master;
  int32_t memberCount = 0;
};
