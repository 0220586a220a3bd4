#pragma once
// The skill sets of the demo player: a save (181) is checked set by set,
// logged and answered as saved (182, no body); each save blesses the
// player (13100, the blessing's 60 seconds of its table row counted on the
// client's clock: the demo keeps no clock in step with the client's), so
// the buff list has an effect to count down. A tab change of the skill
// window (190) is logged.
#include <cstdint>

#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoSkills {
 public:
  // The effect of tables/effect.txt the save brings.
  static constexpr int32_t kBlessing = 901251;

  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnSave(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnTab(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
