#include "client/features/community/SGuildMember.h"

bool SGuildMember::ReadFromPacket(Kt::Stream& stream) {
  SGuildMember read;
  // The name is as long as the server sends it: nothing here holds it in a
  // buffer of fixed size.
  if (!stream.Pop(read.character) || !stream.Pop(read.name) || !stream.Pop(read.grade) || !stream.Pop(read.level) ||
      !stream.Pop(read.classNo) || !stream.Pop(read.location) ||
      !stream.Pop(read.channel) || !stream.Pop(read.houseTown) || !stream.Pop(read.houseNo)) {
    return false;
  }
  *this = read;
  return true;
}
