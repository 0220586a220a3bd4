#pragma once
// A ground with its state and three further values.
#include <cstdint>

#include "rules/items/tagBSGround.h"

struct tagBSGroundEx {
  tagBSGroundEx() = default;
  explicit tagBSGroundEx(const tagBSGround& ground) : kGround(ground) {}

  bool ReadFromPacket(Kt::Stream& stream);
  void WriteToPacket(Kt::Stream& stream) const;

  tagBSGround kGround;
  int32_t iState = 0;
  int64_t i64V1 = 0;
  int64_t i64V2 = 0;
  int64_t i64V3 = 0;
};
