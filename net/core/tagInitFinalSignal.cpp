/*
 * Generates the signal's GUID and carries it with UserValue through a stream, in the same order
 * both ways.
 */
#include "net/core/tagInitFinalSignal.h"

#include "base/text/Stream.h"

tagInitFinalSignal::tagInitFinalSignal() { RegistGuid.Generate(); }

void tagInitFinalSignal::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(RegistGuid);
  stream.Push(UserValue);
}

void tagInitFinalSignal::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(RegistGuid);
  stream.Pop(UserValue);
}
