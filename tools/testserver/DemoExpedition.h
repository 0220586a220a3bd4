#pragma once
// The expedition result of the demo map, the step after its mission result:
// once the mission result's bonus display has ended (13464, only noted),
// the next mission restart request (13410, no body) plays the end of an
// expedition with the player as its master and only member: at once the
// player's expedition (15601), after the result file's time the expedition
// result (30300: the player the best of team 1, its bonus the file's item,
// the item up for bidding), and some seconds later the bidding for that
// item opens (30308). The player's bid (30310, its pilot GUID) makes it
// the winner (30309); a pass (30311, the same body) ends the bidding with
// none (30309 with a null GUID). The request for the expedition's
// information (15623, its GUID) is answered with it (15625) while the
// player is in it. Leaving (15647, no body) ends the
// expedition (15609) and moves the player back onto the demo map.
// Registered before the mission result's module; a request of another
// size closes the session; nothing kept after the player leaves.
#include <cstdint>
#include <functional>
#include <map>

#include "base/text/GUID.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/DemoResultFile.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoExpedition {
 public:
  static constexpr uint16_t kMyExpedition = 15601;
  static constexpr uint16_t kInfoRequest = 15623;
  static constexpr uint16_t kInfo = 15625;
  static constexpr uint16_t kExpeditionEnded = 15609;
  static constexpr uint16_t kLeave = 15647;
  static constexpr uint16_t kResult = 30300;
  static constexpr uint16_t kNextItem = 30308;
  static constexpr uint16_t kWinner = 30309;
  static constexpr uint16_t kBid = 30310;
  static constexpr uint16_t kPass = 30311;
  // The bidding opens when the client's result screen waits for it.
  static constexpr uint32_t kBiddingAfterMs = 15000;

  using MoveBack = std::function<void(WorldStep&)>;
  DemoExpedition(const DemoResultFile& file, MoveBack moveBack);
  void Register(WorldPacketTable& table);

  // 15601 and 30300 for the player alone.
  static Kt::Stream MyExpedition(const DemoCharacter& player);
  static Kt::Stream Info(const DemoCharacter& player);
  Kt::Stream Result(const DemoCharacter& player) const;

 private:
  enum class Stage { MissionShown, Shown, Bidding, Decided };

  WorldAnswer OnBonusShown(WorldStep& step);
  WorldAnswer OnRestart(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnTender(WorldStep& step, Kt::Stream& body, bool bid);
  WorldAnswer OnInfo(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnLeave(WorldStep& step, Kt::Stream& body);
  // The player is in the expedition from its result to its leave.
  bool InExpedition(const WorldStep& step) const;

  const DemoResultFile m_kFile;
  const MoveBack m_kMoveBack;
  std::map<Kt::GUID, Stage> m_kStages;  // by session GUID
};

}  // namespace testserver
