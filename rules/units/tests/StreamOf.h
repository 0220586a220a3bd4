#pragma once
// A stream holding a fixture's bytes, ready to be read.
#include <algorithm>
#include <cstddef>

#include "base/text/Stream.h"
#include "testing/Fixture.h"

inline Kt::Stream StreamOf(const vtest::Bytes& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

// The bytes written into a stream so far.
inline vtest::Bytes WrittenBytes(const Kt::Stream& stream) {
  return vtest::Bytes(stream.Data().begin(), stream.Data().begin() + stream.WrPos());
}

// Up to count bytes of a unit's written record from offset on (the full
// record form).
template <typename Unit>
vtest::Bytes RecordBytesAt(Unit& unit, size_t offset, size_t count) {
  Kt::Stream stream;
  unit.WriteToPacket(stream, 0);
  const vtest::Bytes bytes = WrittenBytes(stream);
  if (bytes.size() <= offset) return {};
  return vtest::Bytes(bytes.begin() + offset, bytes.begin() + std::min(bytes.size(), offset + count));
}
