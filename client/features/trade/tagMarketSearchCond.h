#pragma once
// The condition of a market search, kept to be sent again when a page is
// turned or after a purchase from the results.
#include <cstdint>
#include <string>

namespace Kt {
class Stream;
}

struct tagMarketSearchCond {
  static constexpr uint16_t kPacketType = 16110;
  static constexpr size_t kMaxSearchText = 50;

  std::wstring kSearchText;
  uint8_t bySearchTarget = 0;  // 0 item, 1 seller
  uint32_t dwSubType = 0;
  uint8_t byItemType = 0;
  uint32_t dwLevelMin = 0;
  uint32_t dwLevelMax = 0;
  uint32_t dwRank = 0;
  uint32_t dwGrade = 0;
  uint64_t qwClassMask = 0;
  uint8_t byCashOnly = 0;
  int64_t i64FirstResult = 0;

  // The request: the packet type, then the fields in order.
  void WriteToPacket(Kt::Stream& kPacket) const;
};
