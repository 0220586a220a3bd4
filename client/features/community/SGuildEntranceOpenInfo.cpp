/*
 * Reads one board entry through a temporary in wire order: the public text comes before the mark
 * and the guild's name, the master after the level.
 */
#include "client/features/community/SGuildEntranceOpenInfo.h"


bool SGuildEntranceOpenInfo::ReadFromPacket(Kt::Stream& stream) {
  SGuildEntranceOpenInfo read;
  if (!stream.Pop(read.rank) || !stream.Pop(read.guild) || !stream.Pop(read.minLevel) || !stream.Pop(read.classMask) ||
      !stream.Pop(read.fee) || !stream.Pop(read.publicText) || !stream.Pop(read.mark) || !stream.Pop(read.name) ||
      !stream.Pop(read.level) || !stream.Pop(read.master) || !stream.Pop(read.memberCount)) {
    return false;
  }
  *this = read;
  return true;
}
