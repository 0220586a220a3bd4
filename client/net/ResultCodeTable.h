#pragma once
// The result-code maps of the cases: a code's text number, or the map's
// text for every code it does not list. Codes are the 32-bit patterns the
// server sends (0x8000xxxx for refusals).
#include <cstddef>
#include <cstdint>

struct ResultCodeText {
  uint32_t code;
  int32_t textNo;
};

template <size_t N>
int32_t TextOfResultCode(const ResultCodeText (&table)[N], int32_t code, int32_t otherwise) {
  for (const ResultCodeText& row : table) {
    if (row.code == static_cast<uint32_t>(code)) return row.textNo;
  }
  return otherwise;
}
