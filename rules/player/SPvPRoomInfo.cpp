#include "rules/player/SPvPRoomInfo.h"

#include "base/text/Stream.h"

bool SPvPRoomInfo::IsLevelLimited() const {
  return MinLevel() + MaxLevel() != 0;
}

bool SPvPRoomInfo::ReadFromPacket(Kt::Stream& packet) {
  Clear();
  if (!packet.Pop(status)) return false;
  if (status == 0) return true;
  SPvPRoomInfo read;
  read.status = status;
  const bool whole = packet.Pop(read.title, kMaxTitle) && packet.Pop(read.users) && packet.Pop(read.maxUsers) &&
                     packet.Pop(read.gameTime) && packet.Pop(read.gamePoint) && packet.Pop(read.kind) &&
                     packet.Pop(read.pvpType) && packet.Pop(read.ground) && packet.Pop(read.locked) &&
                     packet.Pop(read.minLevel) && packet.Pop(read.maxLevel) && packet.Pop(read.joinKey) &&
                     packet.Pop(read.matchId);
  if (!whole) {
    Clear();
    return false;
  }
  *this = read;
  return true;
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
  if (!packet.Pop(count) || count > packet.RemainSize() / kLeastEntry) return false;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t number = 0;
    SPvPRoomInfo room;
    if (!packet.Pop(number) || !room.ReadFromPacket(packet)) return false;
    rooms[number] = room;
  }
  return true;
}
