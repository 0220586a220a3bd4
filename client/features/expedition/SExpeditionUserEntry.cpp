/*
 * Pops the fields in wire order into the entry and stops at the first failed read.
 */
#include "client/features/expedition/SExpeditionUserEntry.h"

bool SExpeditionUserEntry::ReadFromPacket(Kt::Stream& stream) {
  return stream.Pop(kCharGuid) && stream.Pop(kName) && stream.Pop(iClass) && stream.Pop(usLevel) &&
         stream.Pop(bHasKeyItem);
}
