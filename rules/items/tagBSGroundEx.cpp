/*
 * Streams the state and the three values ahead of the ground; reading follows the same order and
 * stops at the first failure.
 */
#include "rules/items/tagBSGroundEx.h"

#include "base/text/Stream.h"

bool tagBSGroundEx::ReadFromPacket(Kt::Stream& stream) {
  return stream.Pop(iState) && stream.Pop(i64V1) && stream.Pop(i64V2) && stream.Pop(i64V3) &&
         kGround.ReadFromPacket(stream);
}

void tagBSGroundEx::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(iState);
  stream.Push(i64V1);
  stream.Push(i64V2);
  stream.Push(i64V3);
  kGround.WriteToPacket(stream);
}
