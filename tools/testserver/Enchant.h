#pragma once
// The enchant shift (17746) and the special unlock (17771) of the player's
// items. A shift is logged with its body and, when both items lie at their
// positions, answered with a success that keeps the level (17747) and the
// item change that moves the source's plus level onto the target and
// leaves the source at +0 without a plus kind. An unlock is logged and answered with result 0
// (17772), and so is a skill extension by a monster card (17769, answered
// with 17770) and a lucky change of a soul option (17136, answered with
// 17137). A soul option change (17761) raises the grade of the target's
// first soul option by one and answers with its new enchant record
// (17762). A shift or change whose item is missing is refused with a log
// line.
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class Enchant {
 public:
  explicit Enchant(PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnShift(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnUnlock(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnSkillExtend(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnLuckyChange(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnSoulOptionChange(WorldStep& step, Kt::Stream& body);

  PlayerBags& m_kBags;
};

}  // namespace testserver
