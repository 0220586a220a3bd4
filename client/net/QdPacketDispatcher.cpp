/*
 * Sends a packet to its registered case or else through the fallback chain.
 */
#include "client/net/QdPacketDispatcher.h"

#include "base/text/Stream.h"

QdPacketDispatcher& QdPacketDispatcher::Instance() {
  static QdPacketDispatcher dispatcher;
  return dispatcher;
}

bool QdPacketDispatcher::Handle(uint16_t type, Kt::Stream& packet) {
  if (PacketCase handler = router_.Find(type)) return handler(type, packet);
  // A manager may read before declining, so the position is put back for the caller.
  const uint32_t start = packet.RdPos();
  const bool handled = fallbacks_.Offer(type, packet);
  if (!handled) packet.RdPos(start);
  return handled;
}
