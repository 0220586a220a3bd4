#pragma once
// The big map's alarm ping on the demo map: a ping (15750) at a point of
// the big map is logged and told back (15751) with the same point, so the
// player, the party's only member here, sees the mark. Nothing is kept.
#include <cstdint>

#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoMiniMap {
 public:
  static constexpr uint16_t kAlarmPing = 15750;
  static constexpr uint16_t kAlarmNotice = 15751;

  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnPing(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
