#include "client/net/ports/DispatchPorts.h"

DispatchPorts& Ports() {
  static DispatchPorts ports;
  return ports;
}

bool ForwardPacket(EPacketReceiver id, uint16_t type, Kt::Stream& packet) {
  PacketReceiver receiver = Ports().Receiver(id);
  if (receiver == nullptr) return false;
  receiver(type, packet);
  return true;
}
