/*
 * Carries a database worker's registration through a stream, with reader and writer keeping the
 * same member order. CountB is in neither of them.
 */
#include "net/core/tagInitDBDesc.h"

#include "base/text/Stream.h"
#include "net/core/StreamFunction.h"

tagInitDBDesc::tagInitDBDesc() { RegistGuid.Generate(); }

void tagInitDBDesc::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(StartNow);
  stream.Push(LogErrors);
  stream.Push(RegistGuid);
  Tesk::PushFunction(stream, OnQueryResult);
  Tesk::PushFunction(stream, OnTranResult);
  stream.Push(ConnectionCount);
  stream.Push(CountA);
  Info.WriteToPacket(stream);
  stream.Push(LogFolder);
}

void tagInitDBDesc::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(StartNow);
  stream.Pop(LogErrors);
  stream.Pop(RegistGuid);
  Tesk::PopFunction(stream, OnQueryResult);
  Tesk::PopFunction(stream, OnTranResult);
  stream.Pop(ConnectionCount);
  stream.Pop(CountA);
  Info.ReadFromPacket(stream);
  // A missing text keeps the default folder.
  std::wstring folder;
  // The text is popped into a local first, so a failed read cannot damage LogFolder. A text that
  // is present but empty does replace the default.
  if (stream.RemainSize() >= sizeof(uint32_t) && stream.Pop(folder)) LogFolder = folder;
}
