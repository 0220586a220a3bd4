#pragma once
// Lists of records in a stream: a 32-bit count, then each record's own form.
// The count is refused above the default maximum and when the bytes left
// cannot hold that many records of the given smallest size.
#include <cstdint>
#include <vector>

#include "base/text/Stream.h"

template <class Record>
bool ReadRecordList(Kt::Stream& stream, std::vector<Record>& out, uint32_t minSize) {
  out.clear();
  uint32_t count = 0;
  if (!stream.Pop(count) || count > Kt::Stream::kMaxCount) return false;
  if (uint64_t{count} * minSize > stream.RemainSize()) return false;
  out.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    Record record;
    if (!record.ReadFromPacket(stream)) return false;
    out.push_back(std::move(record));
  }
  return true;
}

template <class Record>
void WriteRecordList(Kt::Stream& stream, const std::vector<Record>& records) {
  stream.Push(static_cast<uint32_t>(records.size()));
  for (const Record& record : records) record.WriteToPacket(stream);
}
