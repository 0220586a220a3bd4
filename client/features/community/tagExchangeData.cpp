/*
 * Packs and reads one side of a trade in a fixed order: trade, sender, item count, items, coins.
 * Both methods must keep that order. Reading fills a local record and copies it over only after
 * the last field.
 */
#include "client/features/community/tagExchangeData.h"

void tagExchangeData::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(tradeGuid);
  stream.Push(senderGuid);
  stream.Push(static_cast<uint32_t>(items.size()));
  for (const tagTradeItem& entry : items) entry.WriteToPacket(stream);
  stream.Push(coins);
}

bool tagExchangeData::ReadFromPacket(Kt::Stream& stream) {
  tagExchangeData read;
  uint32_t count = 0;
  if (!stream.Pop(read.tradeGuid) || !stream.Pop(read.senderGuid) ||
      !stream.PopCount(count, tagTradeItem::MIN_PACKED_SIZE)) {
    return false;
  }
  read.items.resize(count);
  for (tagTradeItem& entry : read.items) {
    if (!entry.ReadFromPacket(stream)) return false;
  }
  if (!stream.Pop(read.coins)) return false;
  *this = read;
  return true;
}
