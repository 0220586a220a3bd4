/*
 * Pops the fields in wire order straight into the row, so a failed read leaves the earlier fields
 * already changed.
 */
#include "client/features/expedition/SExpeditionListEntry.h"

bool SExpeditionListEntry::ReadFromPacket(Kt::Stream& stream) {
  return stream.Pop(kExpeditionGuid) && stream.Pop(kMasterGuid) && stream.Pop(kMasterName) && stream.Pop(iMapNo) &&
         stream.Pop(byMemberCount) && stream.Pop(byMaxMember);
}
