#pragma once
// Values that requests of several families share.
#include <cstdint>

// The companion value every client operation sends with a game code.
constexpr uint32_t kZRCompanionValue = 0x80000000;
// The log-in flags a messenger log-in carries unless told otherwise.
constexpr uint32_t kZRLoginFlags = 0x10000;
