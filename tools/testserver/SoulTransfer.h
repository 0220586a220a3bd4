#pragma once
// The soul drawn out of an equipment item (20701, the item's position):
// logged and answered with result 0, message 0 and the soul item the
// extraction makes (20703). A soul item's soul written into an equipment
// item (20702: the two positions, the insurance flag and the count of
// rate-up items): logged and answered alike (20704). The bags are left as
// they are.
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class SoulTransfer {
 public:
  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnExtract(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnInsert(WorldStep& step, Kt::Stream& body);
  static void Answer(WorldStep& step, uint16_t type);
};

}  // namespace testserver
