#pragma once
// One input event as the camera reads it: the action semantic of an axis or
// button, the device kind (1 for keys), the value, and for keys the
// application key number and whether it is pressed. The window layer makes
// it from its input event.
#include <cstdint>

struct QdCameraInput {
  static constexpr uint32_t SEMANTIC_AXIS_X = 0x40000001;
  static constexpr uint32_t SEMANTIC_AXIS_Y = 0x40000002;
  static constexpr uint32_t SEMANTIC_WHEEL = 0x40000003;
  static constexpr uint32_t SEMANTIC_ROTATE_BUTTON = 0x40001001;
  static constexpr uint32_t DEVICE_KEYBOARD = 1;

  uint32_t uiSemantic = 0;
  uint32_t uiDevice = 0;
  int32_t iValue = 0;
  uint32_t uiKey = 0;
  bool bPressed = false;
};
