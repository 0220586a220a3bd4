#pragma once
// A stream holding a fixture's bytes, ready to be read.
#include "base/text/Stream.h"
#include "testing/Fixture.h"

inline Kt::Stream StreamOf(const vtest::Bytes& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}
