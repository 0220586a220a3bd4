#pragma once
// Lists of records in a stream: a 32-bit count, then each record's own form.
// The count is refused above the default maximum and when the bytes left
// cannot hold that many records of the given smallest size: the list stays
// empty. Once it fits, exactly that many records are kept: the record the
// bytes run out in keeps the fields read before, those after it stay new
// records, and the answer is false.
#include <cstdint>
#include <vector>

#include "base/text/Stream.h"

template <class Record>
bool ReadRecordList(Kt::Stream& stream, std::vector<Record>& out, uint32_t minSize) {
  out.clear();
  uint32_t count = 0;
  if (!stream.Pop(count) || count > Kt::Stream::kMaxCount) return false;
  if (uint64_t{count} * minSize > stream.RemainSize()) return false;
  out.resize(count);
  bool whole = true;
  for (Record& record : out) {
    if (whole) whole = record.ReadFromPacket(stream);
  }
  return whole;
}

template <class Record>
void WriteRecordList(Kt::Stream& stream, const std::vector<Record>& records) {
  stream.Push(static_cast<uint32_t>(records.size()));
  for (const Record& record : records) record.WriteToPacket(stream);
}
