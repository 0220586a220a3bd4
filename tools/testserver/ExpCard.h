#pragma once
// The experience card switched on (17191, a card position) and off (17193,
// no body): each is logged and answered with result 0 (17192, 17194). The
// accumulation itself is not played: the card keeps what the starting bag
// gave it.
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ExpCard {
 public:
  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnStart(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnStop(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
