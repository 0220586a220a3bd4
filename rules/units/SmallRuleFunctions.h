#pragma once
// Small rule helpers: a packed position, a text-width test and a descending
// comparator.
#include <cstdint>
#include <string>

// Each coordinate times 120, truncated to 8 bits, in the order x, y, z.
void PackPosition(const float (&point)[3], uint8_t (&out)[3]);
// False once the cost passes twice the width: one per character, two for a
// character above 255.
bool FitsTextWidth(const std::wstring& text, int32_t width);
// Orders larger values first.
inline int CompareDescending(const int* left, const int* right) { return *right - *left; }
