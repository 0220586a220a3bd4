/*
 * Names packed file versions for the tests. Each of the four parts takes one byte, the first part
 * highest, so comparing two constants as plain numbers orders them as versions.
 */
#pragma once
// File versions the scene tests write and read, named as the version they are.
#include <cstdint>

#include "engine/scene/NiFileVersions.h"

constexpr uint32_t V4_0_0_2 = 0x04000002;
constexpr uint32_t V4_1_0_9 = 0x04010009;
constexpr uint32_t V4_1_0_12 = 0x0401000C;
constexpr uint32_t V4_1_0_13 = 0x0401000D;
constexpr uint32_t V4_1_0_15 = 0x0401000F;
constexpr uint32_t V5_0_0_13 = 0x0500000D;
constexpr uint32_t V5_0_0_14 = 0x0500000E;
constexpr uint32_t V10_0_1_0 = 0x0A000100;
constexpr uint32_t V10_0_1_1 = 0x0A000101;
constexpr uint32_t V10_0_1_2 = 0x0A000102;
constexpr uint32_t V10_0_1_12 = 0x0A00010C;
constexpr uint32_t V10_0_1_13 = 0x0A00010D;
constexpr uint32_t V10_0_1_16 = 0x0A000110;
constexpr uint32_t V10_0_1_17 = 0x0A000111;
constexpr uint32_t V10_1_0_0 = 0x0A010000;
// The name is decimal and the value hexadecimal: 10, 1, 0, 100 become the bytes 0A, 01, 00, 64. A
// part above 255 would not fit its byte.
constexpr uint32_t V10_1_0_100 = 0x0A010064;
constexpr uint32_t V10_1_0_101 = 0x0A010065;
constexpr uint32_t V10_1_0_114 = 0x0A010072;
constexpr uint32_t V10_2_0_0 = 0x0A020000;
constexpr uint32_t V10_3_0_3 = 0x0A030003;
constexpr uint32_t V10_3_0_5 = 0x0A030005;
constexpr uint32_t V20_0_0_3 = 0x14000003;
constexpr uint32_t V20_0_0_4 = 0x14000004;
constexpr uint32_t V20_2_0_4 = 0x14020004;
constexpr uint32_t V20_2_0_8 = 0x14020008;
