#pragma once
// A PvP room as the lobby lists it and as the player's own room.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

struct SPvPRoomInfo {
  static constexpr uint32_t kMaxTitle = 100;

  uint8_t status = 0;  // 0 no room, 1 waiting for players, else in play
  std::wstring title;
  uint8_t users = 0;
  uint8_t maxUsers = 0;
  uint32_t gameTime = 0;
  uint32_t gamePoint = 0;
  uint8_t kind = 0;  // 0 team room, 1 personal room
  uint16_t pvpType = 0;
  uint32_t ground = 0;
  uint8_t locked = 0;
  uint16_t minLevel = 1;
  uint16_t maxLevel = 100;
  uint32_t joinKey = 0;
  Kt::GUID matchId;

  void Clear() { *this = SPvPRoomInfo(); }
  // The bounds are signed 16-bit: a span below level 1 gives a lower bound
  // under 0. Both 0 is no limit.
  int16_t MinLevel() const { return static_cast<int16_t>(minLevel); }
  int16_t MaxLevel() const { return static_cast<int16_t>(maxLevel); }
  bool IsLevelLimited() const;
  // Status 0 reads nothing more. A title that cannot be read leaves the
  // record cleared; a record cut after it keeps the fields read, the rest
  // cleared. Both answer false.
  bool ReadFromPacket(Kt::Stream& packet);
  // Every field in the order they are read, whatever the status.
  void WriteToPacket(Kt::Stream& packet) const;
};

using CONT_PVP_ROOM = std::map<uint32_t, SPvPRoomInfo>;

// Count pairs of a room number and a room, each handed to use as it is read.
// A room cut short is handed on as its reader leaves it, and ends the
// reading with false; so does a cut room number, which hands on nothing.
bool ReadPvPRoomPairs(Kt::Stream& packet, uint32_t count,
                      const std::function<void(uint32_t, const SPvPRoomInfo&)>& use);

// A count, then room numbers and rooms; false, with the map empty, when the
// count does not fit the bytes left, else the rooms read up to and with a
// short one.
bool ReadPvPRoomMap(Kt::Stream& packet, CONT_PVP_ROOM& rooms);
