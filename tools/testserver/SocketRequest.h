#pragma once
// The body the socket window's removal (17112) and reset (17110) send: the
// NPC's GUID, the insurance item's position (empty when none is
// registered), the item's position and the socket's number; and the
// socket states the socket work checks.
#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/items/SItemPos.h"

namespace testserver {

struct SocketRequest {
  static constexpr int32_t kSockets = 3;
  // A socket's states: made and open, its creation failed.
  static constexpr uint32_t kOpen = 1;
  static constexpr uint32_t kFailed = 2;

  Kt::GUID npc;
  SItemPos insurance;
  SItemPos target;
  int32_t socket = 0;

  // False for a body short of or past its fields, or a socket outside 1 to
  // 3.
  bool Read(Kt::Stream& body);
};

}  // namespace testserver
