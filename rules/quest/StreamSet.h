#pragma once
// Sets of plain values in their wire form: a 32-bit count, then each value.
#include <cstdint>
#include <set>

#include "base/text/Stream.h"

namespace streamset {

template <class T>
void Push(Kt::Stream& stream, const std::set<T>& values) {
  stream.Push(static_cast<uint32_t>(values.size()));
  for (const T& value : values) stream.Push(value);
}

// Empties the set first; false for a count the stream cannot hold.
template <class T>
bool Pop(Kt::Stream& stream, std::set<T>& values) {
  values.clear();
  uint32_t count = 0;
  if (!stream.PopCount(count, sizeof(T))) return false;
  for (uint32_t i = 0; i < count; ++i) {
    T value{};
    stream.Pop(value);
    values.insert(value);
  }
  return true;
}

}  // namespace streamset
