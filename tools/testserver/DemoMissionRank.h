#pragma once
// The mission ranking of the demo map: the player's request for the ranking
// of a mission (13445: i32 mission number, nothing after it) is answered at
// once with a ranking result (13411, kind 2): the ranks of result.xml, best
// first, each with no character GUID and no time stamp. A cut or
// overlong request closes the session.
#include <cstdint>
#include <vector>

#include "tools/testserver/DemoResultFile.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoMissionRank {
 public:
  static constexpr uint16_t kRankRequest = 13445;
  static constexpr uint16_t kMissionResult = 13411;
  static constexpr uint8_t kRankingResult = 2;

  explicit DemoMissionRank(const std::vector<DemoRankEntry>& ranks);
  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnRequest(WorldStep& step, Kt::Stream& body) const;
  Kt::Stream RankingResult() const;

  const std::vector<DemoRankEntry> m_kRanks;
};

}  // namespace testserver
