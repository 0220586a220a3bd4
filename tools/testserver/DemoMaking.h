#pragma once
// The item making (14501) of the demo's one making definition: the short
// request of the making window, which names neither the definition nor
// the materials, is logged and answered with its made item (14503, of no
// mixer's kind) and the item change that puts it into the bag of other
// items at slot 15, where a second making adds to the first. The long form
// of the mixers is refused with a log line: the demo has no mixer.
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoMaking {
 public:
  explicit DemoMaking(PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnMaking(WorldStep& step, Kt::Stream& body);

  PlayerBags& m_kBags;
};

}  // namespace testserver
