#pragma once
// Strict reading of what a client sends: every count is checked against its
// limit and the bytes left before anything is taken, and a body must end
// where its last field ends.
#include <cstdint>
#include <string>

#include "base/text/Stream.h"

class SClientTryLogin;

namespace testserver {

// The longest text a client may send on the road, in UTF-16 units.
constexpr uint32_t kMaxClientTextUnits = 256;

// A text: a 32-bit count of UTF-16 units, then the units.
bool SkipClientText(Kt::Stream& stream);
bool ReadClientText(Kt::Stream& stream, std::wstring& out);
// The log-in record; false when its texts or fixed fields do not fit.
bool ReadTryLogin(Kt::Stream& stream, SClientTryLogin& record);

template <typename T>
bool ReadClientValue(Kt::Stream& stream, T& value) {
  return stream.RemainSize() >= sizeof(T) && stream.Pop(value);
}

inline bool AtBodyEnd(const Kt::Stream& stream) { return stream.RemainSize() == 0; }

// A place: three 32-bit floats, x, y and z.
bool ReadClientPoint(Kt::Stream& stream, float (&point)[3]);
// "(x, y, z)", one decimal each.
std::string PointText(const float (&point)[3]);

}  // namespace testserver
