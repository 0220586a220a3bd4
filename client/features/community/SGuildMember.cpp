#include "client/features/community/SGuildMember.h"

#include "client/features/community/GuildTextLimits.h"

bool SGuildMember::ReadFromPacket(Kt::Stream& stream) {
  SGuildMember read;
  if (!stream.Pop(read.character) || !stream.Pop(read.name, GuildTextLimits::kCharacterName) || !stream.Pop(read.grade) || !stream.Pop(read.level) ||
      !stream.Pop(read.classNo) || !stream.Pop(read.location) ||
      !stream.Pop(read.channel) || !stream.Pop(read.houseTown) || !stream.Pop(read.houseNo)) {
    return false;
  }
  *this = read;
  return true;
}
