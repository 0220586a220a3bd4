/*
 * Streams a summoned unit's state as bare fields in a fixed order; writer and reader must change
 * together, or later fields are misread.
 */
#include "rules/units/SSummonedStatus.h"

#include "base/text/Stream.h"

void SSummonedStatus::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(kGuid);
  stream.Push(iClass);
  stream.Push(kPos);
  stream.Push(iHP);
  stream.Push(iMaxHP);
  stream.Push(wAbil7081);
}

bool SSummonedStatus::ReadFromPacket(Kt::Stream& stream) {
  return stream.Pop(kGuid) && stream.Pop(iClass) && stream.Pop(kPos) && stream.Pop(iHP) && stream.Pop(iMaxHP) &&
         stream.Pop(wAbil7081);
}
