#pragma once
// The boss result of the demo map. The player's mission restart request
// (13410, no body) plays the mission's end: after the time result.xml
// gives, the boss result (30100) with the player as its first member and
// the file's companion, if any, as the second. The player's pick of a
// reward cube (13440) is answered with the pick notice naming the picked
// cube and the player (13441), the companion's pick of the next cube
// (13441) and, after the file's time, the open notice (13442); a second pick, a pick with no result
// shown or of no cube is refused with a log line. The closed result
// (30107, no body) and the request for the next map move (8244, no body)
// move the player back onto the demo map (13010, 13011 and the guide's
// offer, as at the start). Nothing is kept after the player leaves.
#include <cstdint>
#include <map>
#include <vector>

#include "base/text/GUID.h"
#include "tools/testserver/CharacterList.h"
#include "tools/testserver/DemoLevels.h"
#include "tools/testserver/DemoMonster.h"
#include "tools/testserver/DemoResultFile.h"
#include "tools/testserver/Quests.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoResult {
 public:
  static constexpr int32_t kCubeCount = 4;
  static constexpr uint8_t kSuccess = 1;

  // The player comes back with the hit points of its level among the levels.
  DemoResult(const DemoResultFile& file, const DemoMonster* monster, const std::vector<DemoLevel>& levels,
             const Quests& quests, HoldingsLookup holdings);
  void Register(WorldPacketTable& table);
  // The map move, the map's units and the guide's offer, as at the start.
  void MoveBack(WorldStep& step);

 private:
  WorldAnswer OnRestart(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnPick(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnClosed(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnNextMapMove(WorldStep& step, Kt::Stream& body);
  // 30100: the player alone, with the file's values and bonus item.
  Kt::Stream BossResult(const DemoCharacter& player) const;
  // One member's record: the file's blows and experience, one bonus item.
  void PushMember(Kt::Stream& packet, const Kt::GUID& guid, const std::wstring& name, int32_t level) const;

  const DemoResultFile m_kFile;
  const DemoMonster* m_pkMonster;
  const std::vector<DemoLevel>& m_kLevels;
  const Quests& m_kQuests;
  const HoldingsLookup m_kHoldings;
  std::map<Kt::GUID, bool> m_kPicked;  // by session GUID: a result shown, and whether a cube is picked
};

}  // namespace testserver
