/*
 * Answers the book's ranking request and its medal item request with fixed demo data. A session's
 * first ranking request also brings the event quest and a visited map, both sent before the
 * ranking; a set of session GUIDs remembers who has had them, and a leaving session is taken out
 * of it.
 */
#include "tools/testserver/DemoBook.h"

#include <iterator>
#include <string>

#include "base/text/TextConvert.h"
#include "rules/items/QdItemChangeEvent.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

// One player's row of the ranking, written to the packet by PushLine.
struct RankLine {
  Kt::GUID guid;
  std::wstring name;
  int32_t rank;
  int32_t points;
  int32_t grown;   // achievements of category 1
  int32_t quests;  // of category 3
};

// The pushes fix the layout of a line. The 2 counts the category and value pairs after it, so
// another pair needs a higher count.
void PushLine(Kt::Stream& packet, const RankLine& line) {
  constexpr int32_t kGrowCategory = 1;
  constexpr int32_t kQuestCategory = 3;
  packet.Push(line.guid);
  packet.Push(line.name);
  packet.Push(line.rank);
  packet.Push(line.points);
  packet.Push(uint32_t{2});
  packet.Push(kGrowCategory);
  packet.Push(line.grown);
  packet.Push(kQuestCategory);
  packet.Push(line.quests);
}

}  // namespace

// Two of the handlers capture this, so the book must outlive their use by the table.
void DemoBook::Register(WorldPacketTable& table) {
  table.Add(kBookRankRequest, [this](WorldStep& step, Kt::Stream& body) { return OnRankRequest(step, body); });
  table.Add(kMedalItemRequest, &DemoBook::OnMedalItem);
  table.AddLeave([this](const Kt::GUID& session) { m_kAnnounced.erase(session); });
}

WorldAnswer DemoBook::OnRankRequest(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  // The insert succeeds only for a session not yet in the set, so later requests get the ranking
  // alone.
  if (m_kAnnounced.insert(step.key.SessionGuid).second) {
    SendEventQuest(step);
    SendVisitedMap(step);
  }
  SendRanking(step);
  return WorldAnswer::Taken;
}

void DemoBook::SendEventQuest(WorldStep& step) const {
  step.Send(m_kEventQuest.State(step.key.SessionGuid));
  step.Log("event quest announced: item " + std::to_string(DemoEventQuest::kAskedItem) + " x " +
           std::to_string(DemoEventQuest::kAskedCount));
}

// The book's world page lists only maps the player has visited.
void DemoBook::SendVisitedMap(WorldStep& step) {
  // The event carries no items, just the map number in its extra data.
  QdItemChangeEvent visited(kVisitedMapChange, 0, step.character.guid, Kt::GUID(), QdItemWrapper(), QdItemWrapper());
  visited.kExtra.Push(kDemoMapNo);
  step.Send(MakeItemChange(step.character.guid, {visited}));
  step.Log("map " + std::to_string(kDemoMapNo) + " visited");
}

void DemoBook::SendRanking(WorldStep& step) {
  // The rival leads with 120 points; the asking player is second with 85, whoever asks.
  const RankLine lines[] = {{Kt::GUID(std::string(kRivalGuid)), kRivalName, 1, 120, 4, 6},
                            {step.character.guid, step.character.name, 2, 85, 3, 2}};
  Kt::Stream ranking(kBookRanking);
  ranking.Push(static_cast<uint32_t>(std::size(lines)));
  for (const RankLine& line : lines) PushLine(ranking, line);
  step.Send(std::move(ranking));
  step.Log("ranking of 2 lines, " + MB(step.character.name) + " second");
}

// The body must hold exactly one achievement number, which goes back in the result so that the
// answer names what was asked.
WorldAnswer DemoBook::OnMedalItem(WorldStep& step, Kt::Stream& body) {
  int32_t achievement = 0;
  if (!ReadClientValue(body, achievement) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  Kt::Stream result(kMedalItemResult);
  result.Push(kGranted);
  result.Push(achievement);
  step.Send(std::move(result));
  step.Log("medal item of achievement " + std::to_string(achievement) + " granted");
  return WorldAnswer::Taken;
}

}  // namespace testserver
