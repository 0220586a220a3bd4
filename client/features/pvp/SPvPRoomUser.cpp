/*
 * Fills a fresh record and assigns it last, so a successful read also puts score and slotControl
 * back to their defaults.
 */
#include "client/features/pvp/SPvPRoomUser.h"

#include "base/text/Stream.h"

bool SPvPRoomUser::ReadFromPacket(Kt::Stream& packet) {
  SPvPRoomUser read;
  if (!read.user.ReadFromPacket(packet)) return false;
  for (uint32_t& value : read.values) {
    if (!packet.Pop(value)) return false;
  }
  if (!packet.Pop(read.extraGuid) || !packet.Pop(read.extra) || !packet.Pop(read.team) || !packet.Pop(read.slot) ||
      !packet.Pop(read.flags) || !packet.Pop(read.entry)) {
    return false;
  }
  *this = read;
  return true;
}
