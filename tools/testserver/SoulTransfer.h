#pragma once
// The soul drawn out of an equipment item (20701, the item's position):
// logged and answered with result 0, message 0 and the soul item the
// extraction makes (20703). The bags are left as they are.
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class SoulTransfer {
 public:
  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnExtract(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
