#pragma once
// One item on a trade: where it lies in its owner's inventory, and the item.
#include "base/text/Stream.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

struct tagTradeItem {
  // The position and the smallest item record.
  static constexpr uint64_t MIN_PACKED_SIZE = sizeof(SItemPos) + QdBase_Item::kFixedRecordSize;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);

  SItemPos pos;
  QdBase_Item item;
};
