/*
 * Gives the input code one set of result numbers, so that callers can test for nonzero and still
 * tell the causes apart.
 */
#pragma once
// The status codes of the input systems and devices: 0 is success, every
// failure has the high bit set.
#include <cstdint>

namespace NiInputStatus {

constexpr uint32_t OK = 0;
constexpr uint32_t MAPPED_REPORT_FAILED = 0x80000000;
constexpr uint32_t UNSUPPORTED = 0x80000001;
constexpr uint32_t INVALID_PARAMETER = 0x80000002;
constexpr uint32_t NO_DIRECTINPUT = 0x80000003;
constexpr uint32_t INVALID_DEVICE = 0x80000004;
constexpr uint32_t NO_DEVICE_AVAILABLE = 0x80000005;
// The one device result that NiInputSystem::UpdateDevices looks for and passes on; another status
// returned by a device does not change its result.
constexpr uint32_t DEVICE_LOST = 0x80000006;
constexpr uint32_t DEVICE_CREATE_FAILED = 0x80000007;
constexpr uint32_t DEVICE_SETUP_FAILED = 0x80000008;
constexpr uint32_t DEVICE_READ_FAILED = 0x80000009;
constexpr uint32_t GAMEPAD_LOST = 0x8000000A;
constexpr uint32_t NO_GAMEPAD_SLOT = 0x8000000B;
constexpr uint32_t ACTION_MAP_FAILED = 0x8000000C;
constexpr uint32_t OUT_OF_MEMORY = 0x8000000D;
// The values are not consecutive, 0x8000000E being unused, so a new code needs an explicit number.
constexpr uint32_t NO_ACTION_MAP = 0x8000000F;
constexpr uint32_t GAMEPAD_MAPPING_FAILED = 0x80000011;
constexpr uint32_t KEYBOARD_MAPPING_FAILED = 0x80000012;
constexpr uint32_t MOUSE_MAPPING_FAILED = 0x80000013;
constexpr uint32_t CONTROL_CONFLICT = 0x80000014;
constexpr uint32_t ENUMERATION_NOT_DONE = 0x80000030;
// Despite its name this is nonzero with the high bit set, so a plain test for success fails on it.
constexpr uint32_t ENUMERATION_DONE = 0x80000031;
constexpr uint32_t ENUMERATION_CHECK_FAILED = 0x80000032;

}  // namespace NiInputStatus
