#pragma once
// The player's balances as unit abilities (64-bit).
#include <cstdint>

constexpr uint16_t kAbilMoney = 513;  // game money, in copper
constexpr uint16_t kAbilCash = 570;
constexpr uint16_t kAbilMileage = 600;
