/*
 * Offers a packet to the installed managers in slot order and stops at the first that takes it.
 */
#include "client/net/PacketFallbackChain.h"

#include "client/net/IPacketFallback.h"

bool PacketFallbackChain::Offer(uint16_t type, Kt::Stream& packet) const {
  for (IPacketFallback* manager : slots_) {
    if (manager != nullptr && manager->ProcessPacket(type, packet)) return true;
  }
  return false;
}
