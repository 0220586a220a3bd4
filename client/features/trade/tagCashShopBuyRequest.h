#pragma once
// A purchase of one or more goods: entries of goods number and article,
// the mileage spent, the kind that confirmed it and the catalogue.
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

#pragma pack(push, 1)
struct tagCashShopBuyEntry {
  uint32_t dwGoodsNo = 0;
  uint8_t byTimeUnit = 0;
  int32_t iPeriod = 0;
};
#pragma pack(pop)
static_assert(sizeof(tagCashShopBuyEntry) == 9, "entries travel as 9 raw bytes");

struct tagCashShopBuyRequest {
  static constexpr uint16_t kBuyPacket = 16206;

  explicit tagCashShopBuyRequest(const Kt::GUID& kCatalogue) : kCatalogueGuid(kCatalogue) {}

  // Type 0 writes the shop's purchase.
  void WriteToPacket(Kt::Stream& kPacket, uint16_t wType = 0) const;

  std::vector<tagCashShopBuyEntry> kEntries;
  int64_t i64Mileage = 0;
  uint8_t byBuyKind = 0;
  Kt::GUID kCatalogueGuid;
};
