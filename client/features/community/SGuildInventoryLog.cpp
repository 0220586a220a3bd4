#include "client/features/community/SGuildInventoryLog.h"

#include "client/features/community/GuildTextLimits.h"

bool SGuildInventoryLog::ReadFromPacket(Kt::Stream& stream) {
  SGuildInventoryLog read;
  if (!stream.Pop(read.first) || !stream.Pop(read.second) || !stream.Pop(read.date) ||
      !stream.Pop(read.name, GuildTextLimits::kCharacterName) || !stream.Pop(read.type) || !stream.Pop(read.itemNo) ||
      !stream.Pop(read.amount)) {
    return false;
  }
  *this = read;
  return true;
}
