#pragma once
// The state of one button of a mouse or gamepad and of one axis, with their
// values before the last change.
#include <cstdint>

struct NiInputButton {
  uint8_t ucValue = 0;
  uint8_t ucPressed = 0;
  uint8_t ucLastValue = 0;
  uint8_t ucLastPressed = 0;
  uint32_t uiModifiers = 0;
  uint32_t uiLastModifiers = 0;

  void SaveLast() {
    ucLastValue = ucValue;
    ucLastPressed = ucPressed;
    uiLastModifiers = uiModifiers;
  }
  // Up, with no modifiers, keeping the state before.
  void Release() {
    SaveLast();
    ucValue = 0;
    ucPressed = 0;
    uiModifiers = 0;
  }
  bool IsDown() const { return ucPressed != 0; }
  bool WentDown() const { return ucPressed != 0 && ucLastPressed == 0; }
  bool WentUp() const { return ucPressed == 0 && ucLastPressed != 0; }
};

struct NiInputAxis {
  int32_t iRawValue = 0;
  int32_t iValue = 0;
  int32_t iLastRawValue = 0;
  int32_t iLastValue = 0;
  int32_t iRawLow = 0;
  int32_t iRawHigh = 255;
  int32_t iLow = -1;
  int32_t iHigh = 1;

  void SaveLast() {
    iLastRawValue = iRawValue;
    iLastValue = iValue;
  }
};

class NiAction;
class NiInputDevice;
class NiInputSystem;

// The reporting rules of the action map for buttons and axes: a button
// reports when it went down or up (every update with CONTINUOUS), an axis
// when its value changed; RETURN_BOOLEAN reports 1 for a pressed button or
// a non-zero axis. An axis with RANGE reports whether its value is inside
// the action's range. Gamepad buttons also honour VALUE_CHANGE (report on
// every raw change) and RANGE (a value outside counts as 0, and it reports
// when inside-ness changed).
void ReportButtonAction(NiInputSystem& kSystem, NiInputDevice& kDevice, const NiAction& kAction,
                        const NiInputButton& kButton, bool bGamePad);
void ReportAxisAction(NiInputSystem& kSystem, NiInputDevice& kDevice, const NiAction& kAction,
                      const NiInputAxis& kAxis);
