/*
 * Reads the battle record through a temporary and resets it.
 */
#include "client/features/community/SGuildEmporiaInfo.h"

bool SGuildEmporiaInfo::ReadFromPacket(Kt::Stream& stream) {
  SGuildEmporiaInfo read;
  if (!stream.Pop(read.emporia) || !stream.Pop(read.joinValue) || !stream.Pop(read.state) ||
      !stream.Pop(read.value) || !stream.Pop(read.battleTime)) {
    return false;
  }
  *this = read;
  return true;
}

void SGuildEmporiaInfo::Reset() {
  // Saved first, since the assignment below would set it to 0 with the other fields.
  const int64_t kept = battleTime;
  *this = SGuildEmporiaInfo();
  battleTime = kept;
}
