/*
 * Writes and reads a query's answer as one packet. Both methods go through the same fields in the
 * same order, and the values follow a 32-bit count that tells the reader how many to expect.
 */
#include "net/core/tagDBResult.h"

#include "base/text/Stream.h"

void tagDBResult::WriteToPacket(Kt::Stream& stream) const {
  Query.WriteToPacket(stream);
  stream.Push(Result);
  stream.Push(static_cast<uint32_t>(Values.size()));
  for (const Tesk::DBValue& value : Values) value.WriteToPacket(stream);
  stream.Push(Counts);
}

bool tagDBResult::ReadFromPacket(Kt::Stream& stream) {
  uint32_t valueCount = 0;
  if (!Query.ReadFromPacket(stream) || !stream.Pop(Result) || !stream.Pop(valueCount)) return false;
  // Old values go first; a failure midway keeps those already read.
  Values.clear();
  for (uint32_t i = 0; i < valueCount; ++i) {
    Tesk::DBValue value;
    if (!value.ReadFromPacket(stream)) return false;
    Values.push_back(std::move(value));
  }
  return stream.Pop(Counts);
}
