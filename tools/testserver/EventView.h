#pragma once
// The event view's two lists: the event list asked for (85) is answered
// with one running event, the harvest festival, and its one reward group
// (86); the coupon events asked for next (17163) with one claimable coupon
// event, the spring coupon (17164). Both run from 2000-01-01 00:00 to
// 2063-12-31 23:59, the widest period the client's packed times show, so
// they run whatever the game clock says. The spring coupon's reward asked
// for (17161) is given (17162, 0); any other number's is refused.
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class EventView {
 public:
  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnEventList(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnCouponList(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnCouponReward(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
