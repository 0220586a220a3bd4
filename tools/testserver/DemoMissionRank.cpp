/*
 * Serves a ranking request from a list fixed at construction. The handler checks the body, then
 * sends the packet RankingResult builds from that list.
 */
#include "tools/testserver/DemoMissionRank.h"

#include <string>

#include "base/text/GUID.h"
#include "base/text/TextConvert.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

// Copies the ranks, so later changes to the caller's vector do not show here.
DemoMissionRank::DemoMissionRank(const std::vector<DemoRankEntry>& ranks) : m_kRanks(ranks) {}

void DemoMissionRank::Register(WorldPacketTable& table) {
  table.Add(kRankRequest, [this](WorldStep& step, Kt::Stream& body) { return OnRequest(step, body); });
}

WorldAnswer DemoMissionRank::OnRequest(WorldStep& step, Kt::Stream& body) const {
  int32_t mission = 0;
  if (!ReadClientValue(body, mission) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  // The requested mission number only reaches the log; the same ranks go out whatever it is.
  step.Send(RankingResult());
  step.Log("the ranking of mission " + std::to_string(mission) + ": " + std::to_string(m_kRanks.size()) +
           " ranks (13411)");
  return WorldAnswer::Taken;
}

Kt::Stream DemoMissionRank::RankingResult() const {
  Kt::Stream packet(kMissionResult);
  packet.Push(kRankingResult);
  // The count precedes the entries; an empty list sends 0 and no entries.
  packet.Push(static_cast<uint32_t>(m_kRanks.size()));
  for (const DemoRankEntry& rank : m_kRanks) {
    // A default GUID fills the character field, keeping the entry's layout.
    packet.Push(Kt::GUID());
    packet.Push(rank.timeMs);
    packet.Push(rank.points);
    packet.Push(UTF8ToUNI(rank.name));
    packet.Push(UTF8ToUNI(rank.memo));
    packet.Push(rank.level);
    packet.Push(static_cast<uint8_t>(rank.classNo));
    for (int i = 0; i < 4; ++i) packet.Push(uint32_t{0});  // no time stamp
  }
  return packet;
}

}  // namespace testserver
