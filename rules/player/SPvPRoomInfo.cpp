/*
 * Moves PvP rooms between a packet and the record or the map of rooms. The map reader bounds the
 * count first, then the pair reader parses one number and one room at a time and hands each to a
 * callback. Reading and writing share one field order, so a field added to one has to go to the
 * same place in the other.
 */
#include "rules/player/SPvPRoomInfo.h"

#include "base/text/InOrderRead.h"
#include "base/text/Stream.h"

bool SPvPRoomInfo::IsLevelLimited() const {
  return MinLevel() + MaxLevel() != 0;
}

bool SPvPRoomInfo::ReadFromPacket(Kt::Stream& packet) {
  // Clearing first keeps the fields of an earlier room out of a reused record when status 0 or a
  // short packet ends the reading early.
  Clear();
  if (!packet.Pop(status)) return false;
  if (status == 0) return true;
  // A title that cannot be read leaves no room; past the title a record cut
  // short keeps the fields read and the rest at their cleared values.
  if (!packet.Pop(title, kMaxTitle)) {
    Clear();
    return false;
  }
  Kt::InOrderRead read(packet);
  read.Pop(users);
  read.Pop(maxUsers);
  read.Pop(gameTime);
  read.Pop(gamePoint);
  read.Pop(kind);
  read.Pop(pvpType);
  read.Pop(ground);
  read.Pop(locked);
  read.Pop(minLevel);
  read.Pop(maxLevel);
  read.Pop(joinKey);
  read.Pop(matchId);
  return read.Whole();
}

void SPvPRoomInfo::WriteToPacket(Kt::Stream& packet) const {
  packet.Push(status);
  packet.Push(title);
  packet.Push(users);
  packet.Push(maxUsers);
  packet.Push(gameTime);
  packet.Push(gamePoint);
  packet.Push(kind);
  packet.Push(pvpType);
  packet.Push(ground);
  packet.Push(locked);
  packet.Push(minLevel);
  packet.Push(maxLevel);
  packet.Push(joinKey);
  packet.Push(matchId);
}

bool ReadPvPRoomMap(Kt::Stream& packet, CONT_PVP_ROOM& rooms) {
  constexpr uint32_t kLeastEntry = 5;  // room number and a status 0
  rooms.clear();
  uint32_t count = 0;
  if (!packet.PopCount(count, kLeastEntry)) return false;
  // Assignment through the index lets a repeated room number replace the room read before it.
  return ReadPvPRoomPairs(packet, count, [&rooms](uint32_t number, const SPvPRoomInfo& room) { rooms[number] = room; });
}

bool ReadPvPRoomPairs(Kt::Stream& packet, uint32_t count,
                      const std::function<void(uint32_t, const SPvPRoomInfo&)>& use) {
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t number = 0;
    if (!packet.Pop(number)) return false;
    SPvPRoomInfo room;
    const bool whole = room.ReadFromPacket(packet);
    // The room is handed on before the result is tested, so a cut room still reaches the callback.
    use(number, room);
    if (!whole) return false;
  }
  return true;
}
