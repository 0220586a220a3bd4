#pragma once
// File versions that the loaders of several objects test.
#include <cstdint>

constexpr uint32_t VERSION_OWN_FLAGS = 0x0A000102;  // 10.0.1.2: objects store their own flags word
constexpr uint32_t VERSION_LIST_FLAG = 0x0A000111;  // 10.0.1.17: a flag says whether a triangle list follows
constexpr uint32_t V4_1_0_16 = 0x04010010;
constexpr uint32_t V10_3_0_4 = 0x0A030004;
constexpr uint32_t V10_3_0_6 = 0x0A030006;
constexpr uint32_t V20_2_0_5 = 0x14020005;
