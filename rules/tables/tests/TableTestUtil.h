#pragma once
#include <cstdint>

#include "base/text/Stream.h"
#include "rules/tables/TableWire.h"
#include "testing/Fixture.h"

namespace tabletest {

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
