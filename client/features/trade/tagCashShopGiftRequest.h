#pragma once
// A goods sent to another player: the goods and its article's period, the
// receiver and a comment, paid by the sender.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

struct tagCashShopGiftRequest {
  static constexpr uint16_t kGiftPacket = 16214;

  explicit tagCashShopGiftRequest(const Kt::GUID& kCatalogue) : kCatalogueGuid(kCatalogue) {}

  void WriteToPacket(Kt::Stream& kPacket) const;

  uint32_t dwGoodsNo = 0;
  uint8_t byTimeUnit = 0;
  int32_t iPeriod = 0;
  std::wstring kReceiver;
  std::wstring kComment;
  // A gift never spends mileage.
  int64_t i64Mileage = 0;
  Kt::GUID kCatalogueGuid;
};
