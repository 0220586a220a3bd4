/*
 * Reads the fields in wire order into a temporary, then replaces the whole record at once.
 */
#include "client/features/expedition/SExpeditionInfo.h"

bool SExpeditionInfo::ReadFromPacket(Kt::Stream& stream) {
  SExpeditionInfo read;
  if (!stream.Pop(read.kExpeditionGuid) || !stream.Pop(read.kName) || !stream.Pop(read.byMemberCount) ||
      !stream.Pop(read.byMaxMember) || !stream.Pop(read.kMasterGuid) || !read.kOption.ReadFromPacket(stream)) {
    return false;
  }
  // The assignment below overwrites every field; without this line it would empty the set.
  read.kContCharGuid = kContCharGuid;
  *this = read;
  return true;
}
