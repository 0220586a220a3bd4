#pragma once
// The constellation dungeon of the demo map, the first position in its
// first difficulty. The public party list request (16608: request GUID,
// i32 list kind 2) is answered with two made-up parties going there, one
// on channel 3 and one on channel 2, the one the demo's log-in proposes
// (21252, the channel written last comes first in the client's list). A
// join of a listed party (21255: i16 channel, the master's GUID) is logged
// and not answered: the made-up parties take no members. The entry request
// (16601: i32 position, i32 difficulty, u8 entrance item) is answered
// (16602) with no condition failed for that dungeon and with the bit of a
// dungeon without data for any other. The player stays on the demo map:
// the demo has no dungeon map. An entry of the dungeon plays a short run
// there: its missions at once (16604: one dungeon and one normal mission,
// both open, no boss list), the dungeon mission accomplished after
// kMissionDoneAt (16605, state 1), the run cleared after kClearedAt
// (16610) and its result after kResultAt (16611, DemoConstellationResult).
#include <cstdint>

#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoConstellation {
 public:
  static constexpr int32_t kPosition = 1;
  static constexpr int32_t kDifficulty = 1;
  static constexpr int32_t kMapNo = 1;
  static constexpr int32_t kPartyListKind = 2;
  static constexpr int32_t kNoData = 0x8000;
  static constexpr uint32_t kMissionDoneAt = 1500;
  static constexpr uint32_t kClearedAt = 3000;
  static constexpr uint32_t kResultAt = 4500;

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnPartyList(WorldStep& step, Kt::Stream& body) const;
  WorldAnswer OnEnter(WorldStep& step, Kt::Stream& body) const;
  WorldAnswer OnJoin(WorldStep& step, Kt::Stream& body) const;
  static void SendRun(WorldStep& step);
};

}  // namespace testserver
