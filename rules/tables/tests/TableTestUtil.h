#pragma once
#include <cstdint>

#include "base/text/Stream.h"
#include "rules/tables/TableWire.h"
#include "testing/Fixture.h"

namespace tabletest {

// A copy of a member of a packed row: gtest takes its arguments by
// reference, which a packed member's alignment does not allow.
template <typename T>
T Val(T value) {
  return value;
}

inline vtest::Bytes BytesOf(const Kt::Stream& stream) {
  return vtest::Bytes(stream.Data().begin() + stream.RdPos(), stream.Data().begin() + stream.WrPos());
}

inline Kt::Stream StreamOf(const vtest::Bytes& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

template <typename T>
vtest::Bytes Written(const T& value) {
  Kt::Stream stream;
  TableWire::PushValue(stream, value);
  return BytesOf(stream);
}

}  // namespace tabletest
