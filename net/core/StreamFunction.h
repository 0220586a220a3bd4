#pragma once
// Callbacks cross the register queue inside one process only, so a function
// pointer travels as its raw value.
#include <cstdint>

#include "base/text/Stream.h"

namespace Tesk {

template <class F>
void PushFunction(Kt::Stream& stream, F function) {
  stream.Push(reinterpret_cast<uintptr_t>(function));
}

// Leaves the function as it is when the stream holds no value for it.
template <class F>
void PopFunction(Kt::Stream& stream, F& function) {
  uintptr_t value = 0;
  if (stream.Pop(value)) function = reinterpret_cast<F>(value);
}

}  // namespace Tesk
