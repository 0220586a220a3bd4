#pragma once
// The demo player's quick-slot bar: a change of one position (12356) is
// logged and told back as made (12357), which is when the client shows it.
// The bar is not kept: a new log-in starts with it empty.
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoQuickSlots {
 public:
  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnSet(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
