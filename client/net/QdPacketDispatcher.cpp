#include "client/net/QdPacketDispatcher.h"

#include "base/text/Stream.h"
#include "client/net/HandledPacketTypes.h"
#include "engine/system/NiLogger.h"

QdPacketDispatcher::QdPacketDispatcher() {
  for (uint16_t type : HandledPacketTypes()) listed_.set(type);
}

QdPacketDispatcher& QdPacketDispatcher::Instance() {
  static QdPacketDispatcher dispatcher;
  return dispatcher;
}

bool QdPacketDispatcher::Handle(uint16_t type, Kt::Stream& packet) {
  const uint32_t start = packet.RdPos();
  bool handled = false;
  if (PacketCase handler = router_.Find(type)) {
    handled = handler(type, packet);
  } else {
    NoteMissingCase(type);
    handled = fallbacks_.Offer(type, packet);
  }
  if (!handled) packet.RdPos(start);
  return handled;
}

void QdPacketDispatcher::NoteMissingCase(uint16_t type) {
  if (!listed_.test(type) || logged_.test(type)) return;
  logged_.set(type);
  NiLogger("[HandlePacket] no case registered for type %u\n", static_cast<unsigned>(type));
}
