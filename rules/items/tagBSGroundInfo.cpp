/*
 * Moves the ground description over a stream field by field, in one order that the reader and the
 * writer must share.
 */
#include "rules/items/tagBSGroundInfo.h"

#include "base/text/Stream.h"

bool tagBSGroundInfo::ReadFromPacket(Kt::Stream& s) {
  return s.Pop(iGroundNo) && s.Pop(byPhase) && s.Pop(iNameNo) && s.Pop(iMinLevel) && s.Pop(iMaxLevel) &&
         s.Pop(iMaxMember) && s.Pop(iValue1) && s.Pop(kTime) && s.Pop(i64PhaseTime) && s.Pop(iValue3) &&
         s.Pop(i64Value4) && s.Pop(iValue5) && s.Pop(iValue6) && s.Pop(iValue7);
}

void tagBSGroundInfo::WriteToPacket(Kt::Stream& s) const {
  s.Push(iGroundNo);
  s.Push(byPhase);
  s.Push(iNameNo);
  s.Push(iMinLevel);
  s.Push(iMaxLevel);
  s.Push(iMaxMember);
  s.Push(iValue1);
  // The other fields add up to 57 bytes, which leaves 4 for kTime in the 61 of kWireSize.
  s.Push(kTime);
  s.Push(i64PhaseTime);
  s.Push(iValue3);
  s.Push(i64Value4);
  s.Push(iValue5);
  s.Push(iValue6);
  s.Push(iValue7);
}
