/*
 * Reads straight into the members and checks the reward count before the list is sized: with 20
 * bytes left, 20 / 8 = 2, so a count of 3 is refused.
 */
#include "client/features/pvp/SPvPResultUser.h"

#include "base/text/Stream.h"

bool SPvPResultUser::ReadFromPacket(Kt::Stream& packet) {
  constexpr size_t kRewardBytes = 8;
  uint32_t count = 0;
  if (!packet.Pop(character) || !score.ReadFromPacket(packet) || !packet.Pop(win) || !packet.Pop(carried) ||
      !packet.Pop(specialPoint) || !packet.Pop(rankPoint) || !packet.Pop(winPoint) || !packet.Pop(cp) ||
      !packet.Pop(count) || count > packet.RemainSize() / kRewardBytes) {
    return false;
  }
  rewards.assign(count, {});
  for (auto& [item, value] : rewards) {
    packet.Pop(item);
    packet.Pop(value);
  }
  return true;
}
