/*
 * Packs a position and then its item; reading keeps that order and stops at the first failure.
 */
#include "client/features/community/tagTradeItem.h"

void tagTradeItem::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(pos);
  item.WriteToPacket(stream);
}

bool tagTradeItem::ReadFromPacket(Kt::Stream& stream) { return stream.Pop(pos) && item.ReadFromPacket(stream); }
