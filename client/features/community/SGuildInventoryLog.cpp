/*
 * Reads one log line through a temporary, popping the fields in the order in which MIN_WIRE_SIZE
 * adds up their sizes.
 */
#include "client/features/community/SGuildInventoryLog.h"


bool SGuildInventoryLog::ReadFromPacket(Kt::Stream& stream) {
  SGuildInventoryLog read;
  if (!stream.Pop(read.first) || !stream.Pop(read.second) || !stream.Pop(read.date) ||
      !stream.Pop(read.name) || !stream.Pop(read.type) || !stream.Pop(read.itemNo) ||
      !stream.Pop(read.amount)) {
    return false;
  }
  *this = read;
  return true;
}
