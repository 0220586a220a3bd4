#pragma once
// The mission result of the demo map, the step after its boss result: once
// the player closed a boss result asked for (30107), the next mission restart
// request (13410, no body) is answered at once with the full mission
// result (13411, kind 1) with the player as its one member, the result
// file's bonus item as the member's reward, spun in the reward roulette
// among the candidates of the demo's bag group; the end of its bonus
// display (13464, no body) is only logged. The screen's hand-over then
// asks for the next map move, which the boss result's module serves.
// Registered before that module; nothing kept after the player leaves.
#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/DemoResultFile.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoMissionResult {
 public:
  static constexpr uint16_t kMissionResult = 13411;
  static constexpr uint16_t kBonusShown = 13464;
  static constexpr uint8_t kFullResult = 1;
  // The bag group of the demo's item-bag group table the roulette shows.
  static constexpr int32_t kRewardGroup = 1;

  explicit DemoMissionResult(const DemoResultFile& file);
  void Register(WorldPacketTable& table);

  // 13411: the player alone, with the file's experience and bonus item.
  Kt::Stream MissionResult(const DemoCharacter& player) const;

 private:
  WorldAnswer OnClosed(WorldStep& step);
  WorldAnswer OnRestart(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnBonusShown(WorldStep& step, Kt::Stream& body);

  const DemoResultFile m_kFile;
  // By session GUID: a boss result asked for (false) or closed (true: the
  // mission result next).
  std::map<Kt::GUID, bool> m_kBossClosed;
};

}  // namespace testserver
