/*
 * Carries a timer registration through a stream; writer and reader must keep the same member
 * order.
 */
#include "net/core/tagRegistTimerDesc.h"

#include "base/text/Stream.h"
#include "net/core/StreamFunction.h"

// Only the registration's own GUID is generated. TimerGuid is left alone, since a value there
// would name an existing timer.
tagRegistTimerDesc::tagRegistTimerDesc() { RegistGuid.Generate(); }

void tagRegistTimerDesc::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(RegistGuid);
  stream.Push(TimerGuid);
  Tesk::PushFunction(stream, OnTimer);
  stream.Push(Interval);
  stream.Push(UserValue);
  stream.Push(TimerThreads);
  stream.Push(StartNow);
}

void tagRegistTimerDesc::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(RegistGuid);
  stream.Pop(TimerGuid);
  Tesk::PopFunction(stream, OnTimer);
  stream.Pop(Interval);
  stream.Pop(UserValue);
  stream.Pop(TimerThreads);
  stream.Pop(StartNow);
}
