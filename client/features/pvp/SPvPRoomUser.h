#pragma once
// A player in a PvP room or match: his lobby summary, his seat and flags,
// and what the match counts for him.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "client/features/pvp/SPvPScore.h"
#include "rules/player/PvPLobbyUser.h"

struct SPvPRoomUser {
  static constexpr uint8_t kReady = 0x01;
  static constexpr uint8_t kMaster = 0x04;
  static constexpr uint8_t kOut = 0x10;  // killed, out until the next round
  // The lobby summary, then four values, a GUID, a byte, the seat, flags and
  // entry number.
  static constexpr uint32_t kMinWireSize = SPvPLobbyUser::kMinWireSize + 4 * 4 + 16 + 1 + 2 + 1 + 1;

  SPvPLobbyUser user;
  std::array<uint32_t, 4> values{};
  Kt::GUID extraGuid;
  uint8_t extra = 0;
  uint8_t team = 0;
  uint8_t slot = 0;
  uint8_t flags = 0;
  uint8_t entry = 0;
  // Kept by the client only.
  SPvPScore score;
  std::wstring slotControl;

  // The seat fields after the lobby summary; the client's own fields are
  // left cleared. False, changing nothing, when the body is short.
  bool ReadFromPacket(Kt::Stream& packet);
};

using CONT_PVP_ROOM_USER = std::map<Kt::GUID, SPvPRoomUser>;
