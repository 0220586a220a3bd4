/*
 * Reads one block of grade names into a temporary, so a failure at the fourth name discards the
 * first three as well.
 */
#include "client/features/community/SGuildGradeNames.h"


bool SGuildGradeNames::ReadFromPacket(Kt::Stream& stream) {
  SGuildGradeNames read;
  if (!stream.Pop(read.guild) || !stream.Pop(read.block)) return false;
  for (std::wstring& name : read.names) {
    if (!stream.Pop(name)) return false;
  }
  if (!stream.Pop(read.time)) return false;
  *this = read;
  return true;
}
