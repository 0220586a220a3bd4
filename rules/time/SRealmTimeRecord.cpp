/*
 * Carries the realm time record whole or not at all.
 */
#include "rules/time/SRealmTimeRecord.h"

#include "base/text/Stream.h"

bool SRealmTimeRecord::ReadFromPacket(Kt::Stream& stream) {
  // The fields add up to 12+1+44+4+16 = 77 bytes, so no pop can run short halfway.
  if (stream.RemainSize() < kSize) return false;
  return stream.Pop(aiHead) && stream.Pop(byFlag) && stream.Pop(aiValue) && stream.Pop(fValue) && stream.Pop(aiTail);
}

void SRealmTimeRecord::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(aiHead);
  stream.Push(byFlag);
  stream.Push(aiValue);
  stream.Push(fValue);
  stream.Push(aiTail);
}
