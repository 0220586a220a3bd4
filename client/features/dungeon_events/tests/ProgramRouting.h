#pragma once
// The program's packet routing table, made once per test program as the
// program's start-up makes it.
#include "client/net/HandlePacket.h"

inline bool ProgramRouting() {
  static const bool s_bRouted = InitPacketDispatch();
  return s_bRouted;
}
