#pragma once
// The board of the demo's one emporia, the Reed Keep: a request for its
// status (30801) is answered (30802) with the challenge period running,
// three guilds applied for 100,000 in all, the battle two days and three
// and a half hours off, no battles drawn yet and no grade owned. A request
// for another emporia is answered with no cycle.
#include <cstdint>

#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class EmporiaBoard {
 public:
  // The emporia's GUID, as the demo's tables hold it.
  static constexpr const char* kEmporiaGuid = "0E3A7C21-1F60-4D5B-139A-2E8CF7D6B401";
  static constexpr int32_t kChallenging = 2;
  static constexpr uint32_t kApplicants = 3;
  static constexpr int64_t kChallengeMoney = 100000;
  // The battle's time from now, in 100-nanosecond units.
  static constexpr int64_t kBattleIn = (2 * 24 * 60 + 3 * 60 + 30) * 60 * 10000000LL;

  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnStatusRequest(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
