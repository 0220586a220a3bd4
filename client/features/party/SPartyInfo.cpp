/*
 * Reads into a local record first, so a failed read leaves the current one untouched.
 */
#include "client/features/party/SPartyInfo.h"

bool SPartyInfo::ReadFromPacket(Kt::Stream& stream) {
  SPartyInfo read;
  if (!stream.Pop(read.kPartyGuid) || !stream.Pop(read.kName) || !stream.Pop(read.byMemberCount) ||
      !stream.Pop(read.byOption) || !stream.Pop(read.kMasterGuid) || !read.kOption.ReadFields(stream)) {
    return false;
  }
  // The members are not on the wire; without this copy the assignment would empty them.
  read.kMembers = kMembers;
  *this = read;
  return true;
}
