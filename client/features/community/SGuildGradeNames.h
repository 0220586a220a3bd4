#pragma once
// The names of five member grades: grade g is name g mod 5 of the record
// whose block is g div 5.
#include <array>
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "base/text/Stream.h"

struct SGuildGradeNames {
  static constexpr int32_t NAMES_PER_BLOCK = 5;

  // Leaves the record unchanged when the stream ends early.
  bool ReadFromPacket(Kt::Stream& stream);

  Kt::GUID guild;
  uint8_t block = 0;
  std::array<std::wstring, NAMES_PER_BLOCK> names;
  Kt::PackedTime time;
};
