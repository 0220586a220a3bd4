#pragma once
// The PvP lobby of the demo map. The contents request (30700) for the PvP
// lobby enters the exercise lobby (30702) with one waiting room, and lists
// its users (30746): the player and two made-up players. A room asked for
// (30707) is logged with its level bounds, never its password, and joined
// (30710) with the player as its master. The start (30717) makes the room
// ready (30503), and a short match follows in delayed sends: the
// count-down (30504), the start (30505), the player's points (30574), the
// round that ends the game (30506), the result (30514) and, a few seconds
// later, the room again (30713). A start while the player's match runs, up
// to its result on the road's clock, is refused with a log line. The
// contents request from a player in a room takes him out of it, back to
// the lobby.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "tools/testserver/ServerLimits.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class PvPLobby {
 public:
  // The contents kind of the PvP lobby in 30700, and the lobby it enters.
  static constexpr uint32_t kPvPContents = 2;
  static constexpr uint32_t kExerciseLobby = 2;
  static constexpr uint32_t kWaitingRoom = 1;
  static constexpr uint32_t kAskedRoom = 2;
  // The match's steps after the start, in ms.
  static constexpr uint32_t kCountDownAt = 500;
  static constexpr int32_t kCountDownMs = 3000;
  static constexpr uint32_t kStartAt = 3500;
  static constexpr int32_t kGameMs = 60000;
  static constexpr uint32_t kPointsAt = 5000;
  static constexpr uint32_t kRoundEndAt = 9000;
  static constexpr uint32_t kGameEndAt = 9500;
  static constexpr int32_t kPlayerPoints = 250;
  // Long enough to read the result window.
  static constexpr uint32_t kBackToRoomAt = 14500;

  explicit PvPLobby(RoadClock clock) : m_kClock(std::move(clock)) {}
  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnSelectContents(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnLeaveLobby(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnCreateRoom(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnGameStart(WorldStep& step, Kt::Stream& body);
  void WriteLobbyUsers(const WorldStep& step, Kt::Stream& packet) const;
  void SendMatch(WorldStep& step, uint16_t kind) const;

  const RoadClock m_kClock;
  std::map<Kt::GUID, uint64_t> m_kMatchEnds;  // by session GUID, when its result goes
  std::map<Kt::GUID, std::wstring> m_kRooms;  // by session GUID, the title of the room it is in
};

}  // namespace testserver
