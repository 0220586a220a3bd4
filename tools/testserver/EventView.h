#pragma once
// The event view's two lists: the event list asked for (85) is answered
// with one running event, the harvest festival, and its one reward group
// (86); the coupon events asked for next (17163) with none (17164). The
// festival runs from 2000-01-01 00:00 to 2063-12-31 23:59, the widest
// period its packed times hold, so it runs whatever the game clock says.
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class EventView {
 public:
  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnEventList(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnCouponList(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
