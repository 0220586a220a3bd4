/*
 * Writes, reads and compares the setting; writer and reader share one field order and must change
 * together.
 */
#include "client/features/community/SGuildEntranceSetting.h"


void SGuildEntranceSetting::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(open);
  stream.Push(level);
  stream.Push(classMask);
  stream.Push(fee);
  stream.Push(prText);
}

bool SGuildEntranceSetting::ReadFromPacket(Kt::Stream& stream) {
  SGuildEntranceSetting read;
  if (!stream.Pop(read.open) || !stream.Pop(read.level) || !stream.Pop(read.classMask) || !stream.Pop(read.fee) ||
      !stream.Pop(read.prText)) {
    return false;
  }
  *this = read;
  return true;
}

// A field added to the struct must be added here too, or settings that differ only in it count as
// equal.
bool SGuildEntranceSetting::operator==(const SGuildEntranceSetting& other) const {
  return open == other.open && level == other.level && classMask == other.classMask && fee == other.fee &&
         prText == other.prText;
}
