#pragma once
// One change to be stored, described by type, sub value and owner, with one
// payload record written into its stream when it is built.
#include <cstdint>
#include <list>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"

struct SItemModifyOrder {
  SItemModifyOrder() = default;
  template <class Payload>
  SItemModifyOrder(int32_t type_, int32_t subValue_, const Kt::GUID& owner, const Payload& payload)
      : type(type_), subValue(subValue_), ownerGuid(owner) {
    payload.WriteToPacket(this->payload);
  }

  int32_t type = 0;
  int32_t subValue = 0;
  Kt::GUID ownerGuid;
  uint8_t flag = 0;
  Kt::Stream payload;
};
using CONT_ITEM_MODIFY_ORDER = std::list<SItemModifyOrder>;

// Payload: the item, its position, a count delta and the set-to-zero flag.
struct SItemCountModifyPayload {
  QdBase_Item item;
  SItemPos pos;
  int32_t delta = 0;
  uint8_t zero = 0;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};

// Payload: the item, its position and a new enchant block, with the item's
// creation date.
struct SItemEnchantModify {
  QdBase_Item item;
  SItemPos pos;
  SEnchantInfo enchant;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};

// Payload: an item to insert at a position.
struct SItemInsertOrder {
  QdBase_Item item;
  SItemPos pos;
  uint8_t flag = 0;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};

// Payload: a 16-bit value and two 32-bit values.
struct SItemTenBytePayload {
  uint16_t first = 0;
  int32_t second = 0;
  int32_t third = 0;

  void WriteToPacket(Kt::Stream& stream) const {
    stream.Push(first);
    stream.Push(second);
    stream.Push(third);
  }
  bool ReadFromPacket(Kt::Stream& stream) { return stream.Pop(first) && stream.Pop(second) && stream.Pop(third); }
};

// Payload: one item GUID.
struct SItemGuidPayload {
  Kt::GUID guid;

  void WriteToPacket(Kt::Stream& stream) const { stream.Push(guid); }
  bool ReadFromPacket(Kt::Stream& stream) { return stream.Pop(guid); }
};
