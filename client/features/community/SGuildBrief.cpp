/*
 * Reads the fields into a temporary, so a short packet cannot leave half a record behind.
 */
#include "client/features/community/SGuildBrief.h"


bool SGuildBrief::ReadFromPacket(Kt::Stream& stream) {
  SGuildBrief read;
  if (!stream.Pop(read.guild) || !stream.Pop(read.name) || !stream.Pop(read.mark) || !stream.Pop(read.flag)) {
    return false;
  }
  *this = read;
  return true;
}
