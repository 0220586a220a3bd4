#pragma once
// Numbers in layout attributes, read as the C library reads them: the
// leading digits, 0 when there are none.
#include <cstdint>
#include <string>

#include "platform/crt/Integer.h"

namespace XUI {

inline int32_t Int(const std::wstring& value) { return crt::_wtoi(value.c_str()); }
inline uint32_t Unsigned(const std::wstring& value) { return crt::wcstoul(value.c_str(), nullptr, 10); }

// Positions and sizes a layout gives (X, Y, Z, W, H) are held to
// -COORDINATE_LIMIT..COORDINATE_LIMIT pixels: far past any screen, and small
// enough that a window's edges, a few of them added, stay in 32 bits.
constexpr int32_t COORDINATE_LIMIT = 1 << 20;
inline int32_t Coordinate(const std::wstring& value) {
  const int32_t number = Int(value);
  return number < -COORDINATE_LIMIT ? -COORDINATE_LIMIT : (number > COORDINATE_LIMIT ? COORDINATE_LIMIT : number);
}

}  // namespace XUI
