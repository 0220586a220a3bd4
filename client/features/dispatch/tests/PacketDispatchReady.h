#pragma once
// The program's packet dispatcher, set up once for every test of the
// program (a second set-up is refused).
#include "client/net/HandlePacket.h"

inline bool PacketDispatchReady() {
  static const bool ready = InitPacketDispatch();
  return ready;
}
