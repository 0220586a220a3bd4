#pragma once
// An Ixtorvak ground of the entry window: title, description, key and its
// normal, rare and hero modes.
#include <array>
#include <cstdint>

#include "client/features/grounds/SIxtorvakGroundMode.h"

struct SIxtorvakGround {
  static constexpr size_t kModeCount = 3;

  int32_t iTitleNo = 0;
  int32_t iContentNo = 0;
  int32_t iGroundKey = 0;
  std::array<SIxtorvakGroundMode, kModeCount> akModes;
};
