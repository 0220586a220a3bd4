/*
 * Reads one gate's owner; a null GUID ends the entry, so name and emblem are reset instead of
 * read.
 */
#include "client/features/item_processing/emporia_gates/SGuildEmblemInfo.h"

#include "base/text/Stream.h"

bool SGuildEmblemInfo::ReadFromPacket(Kt::Stream& kPacket) {
  if (!kPacket.Pop(kGuild)) return false;
  if (kGuild.IsNull()) {
    kName.clear();
    byEmblem = 0;
    return true;
  }
  return kPacket.Pop(kName, kMaxNameUnits) && kPacket.Pop(byEmblem);
}
