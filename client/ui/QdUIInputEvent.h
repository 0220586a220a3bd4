#pragma once
// One input event as the input manager hands it on: the application key
// ("UKey"), the pressed flag, the byte stream of a script-slot event, and
// the raw device code and value.
#include <cstdint>

namespace Kt {
class Stream;
}

struct QdUIInputEvent {
  // Keyboard keys are 1000 plus the key number (0 to 144).
  static constexpr uint32_t KEY_BASE = 1000;
  static constexpr uint32_t MOUSE_X = 0x40000001;
  static constexpr uint32_t MOUSE_Y = 0x40000002;
  static constexpr uint32_t MOUSE_WHEEL = 0x40000003;
  static constexpr uint32_t MOUSE_LEFT = 0x40001000;
  static constexpr uint32_t MOUSE_RIGHT = 0x40001001;
  static constexpr uint32_t MOUSE_MIDDLE = 0x40001002;

  int32_t uKey = 0;
  bool pressed = false;
  Kt::Stream* context = nullptr;  // not owned
  uint32_t deviceCode = 0;
  int32_t value = 0;
};
