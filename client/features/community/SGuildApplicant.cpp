/*
 * Reads one applicant from a packet into a temporary, which replaces the record only when the last
 * field has arrived.
 */
#include "client/features/community/SGuildApplicant.h"


bool SGuildApplicant::ReadFromPacket(Kt::Stream& stream) {
  SGuildApplicant read;
  if (!stream.Pop(read.first) || !stream.Pop(read.character) || !stream.Pop(read.name) || !stream.Pop(read.level) ||
      !stream.Pop(read.classNo) || !stream.Pop(read.message) || !stream.Pop(read.applied) ||
      !stream.Pop(read.state) || !stream.Pop(read.value)) {
    return false;
  }
  *this = read;
  return true;
}
