#pragma once
// The demo's book: the rank page's request (16305) is answered with two
// ranked lines (16307), a rival first and the player's character second;
// a session's first such request also announces the demo's event quest
// (17401, DemoEventQuest) and marks the
// demo map visited (the item change of kind 16), so only a run that opens
// the book sees them. A medal's item taken (16301) is granted
// (16303, result 0); the demo numbers its achievements by their index.
#include <cstdint>
#include <set>

#include "base/text/GUID.h"
#include "tools/testserver/DemoEventQuest.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoBook {
 public:
  static constexpr const char* kRivalGuid = "B00C0001-0000-4000-8000-000000000001";
  static constexpr const wchar_t* kRivalName = L"Mira";
  static constexpr int32_t kGranted = 0;
  static constexpr int32_t kVisitedMapChange = 16;
  static constexpr uint32_t kDemoMapNo = 1;  // tables/map.txt

  explicit DemoBook(const DemoEventQuest& eventQuest) : m_kEventQuest(eventQuest) {}
  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnRankRequest(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnMedalItem(WorldStep& step, Kt::Stream& body);
  void SendEventQuest(WorldStep& step) const;
  static void SendVisitedMap(WorldStep& step);
  static void SendRanking(WorldStep& step);

  const DemoEventQuest& m_kEventQuest;
  std::set<Kt::GUID> m_kAnnounced;  // the sessions told of the event quest
};

}  // namespace testserver
