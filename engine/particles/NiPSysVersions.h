#pragma once
// The file versions at which particle records change form.
#include <cstdint>

namespace NiPSysVersions {

constexpr uint32_t V10_0_1_14 = 0x0A00010E;
constexpr uint32_t V10_0_1_19 = 0x0A000113;
constexpr uint32_t V10_1_0_0 = 0x0A010000;
constexpr uint32_t V10_1_0_1 = 0x0A010001;
constexpr uint32_t V10_1_0_103 = 0x0A010067;
constexpr uint32_t V10_1_0_104 = 0x0A010068;
constexpr uint32_t V10_3_0_2 = 0x0A030002;
constexpr uint32_t V10_3_0_5 = 0x0A030005;
constexpr uint32_t V20_0_0_2 = 0x14000002;

}  // namespace NiPSysVersions
