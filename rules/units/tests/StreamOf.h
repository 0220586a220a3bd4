#pragma once
// A stream holding a fixture's bytes, ready to be read.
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
