#pragma once
// Numbers of the shared rules that several actor files read.
#include <cstdint>

constexpr uint16_t kAbilLevel = 1;
constexpr uint16_t kAbilClass = 2;
// The weapon a sub-player holds whatever its main player wields.
constexpr int32_t kSubPlayerWeaponItemNo = 330100005;
