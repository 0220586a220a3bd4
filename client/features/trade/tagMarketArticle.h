#pragma once
// One article of a shop as the server sends it. The text and the six
// numbers travel with the article; the client does not read them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"

namespace Kt {
class Stream;
}

struct tagMarketArticle {
  // An empty text and an item without its optional blocks.
  static constexpr uint64_t kMinSize = 16 + 1 + 8 + 4 + 5 * 4 + 8 + QdBase_Item::kFixedRecordSize;

  Kt::GUID kItemGuid;
  uint8_t byMoneyType = 0;
  int64_t i64Price = 0;
  std::wstring kText;
  std::array<int32_t, 5> aiValues{};
  int64_t i64Value = 0;
  QdBase_Item kItem{QdBase_Item::Cleared{}};

  // False when the record does not read whole or its price is negative.
  bool ReadFromPacket(Kt::Stream& kPacket);
  // A 32-bit count and that many articles, appended in order; false (the
  // list as far as it read) when the count cannot fit in what is left.
  static bool ReadList(Kt::Stream& kPacket, std::vector<tagMarketArticle>& kList);
};
