/*
 * Streams iValue ahead of kBar, and both directions have to keep that order.
 */
#include "rules/items/tagQuickInventoryPair.h"

#include "base/text/Stream.h"

void tagQuickInventoryPair::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(iValue);
  kBar.WriteToPacket(stream);
}

bool tagQuickInventoryPair::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(iValue);
  return kBar.ReadFromPacket(stream);
}
