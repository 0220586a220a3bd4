#pragma once
// One action of an action map: which control of which kind of device
// (semantic) stands for an application number, with reporting flags; a
// mapping pass fills in the device's control number and a status. Actions
// come from the action pool and go back to it with their last reference.
#include <cstdint>
#include <string>

#include "engine/scene/NiRefObject.h"
#include "engine/system/NiPointer.h"

class NiAction : public NiRefObject {
 public:
  // Flags.
  static constexpr uint32_t RANGE = 0x40;
  static constexpr uint32_t VALUE_CHANGE = 0x80;
  static constexpr uint32_t RETURN_BOOLEAN = 0x100;
  static constexpr uint32_t USE_MODIFIERS = 0x200;
  static constexpr uint32_t DEVICE_SPECIFIC = 0x400;
  static constexpr uint32_t CONTINUOUS = 0x1000;
  // Statuses set by the mapping passes.
  static constexpr int32_t MAPPED = 2;
  static constexpr int32_t REFUSED = 4;
  static constexpr int32_t NOT_SUPPORTED = 6;

  // Semantics.
  static constexpr uint32_t KEY = 0x20000000;
  static constexpr uint32_t MOUSE = 0x40000000;
  static constexpr uint32_t GAMEPAD = 0x10000000;
  static constexpr uint32_t MOUSE_AXIS_X = 0x40000001;
  static constexpr uint32_t MOUSE_AXIS_Y = 0x40000002;
  static constexpr uint32_t MOUSE_AXIS_Z = 0x40000003;
  static constexpr uint32_t MOUSE_BUTTON_0 = 0x40001000;
  static constexpr uint32_t PAD_AXIS_1 = 0x10000001;
  static constexpr uint32_t PAD_BUTTON_0 = 0x10000100;

  std::string m_kName;
  uint32_t m_uiAppData = 0;
  uint32_t m_uiSemantic = 0;
  uint32_t m_uiFlags = 0;
  uint32_t m_uiDeviceID = 0;
  int32_t m_iRangeLow = 0;
  int32_t m_iRangeHigh = 0;
  uint32_t m_uiContext = 0;
  uint32_t m_uiKeyboardModifiers = 0;
  uint32_t m_uiMouseModifiers = 0;
  uint32_t m_uiGamePadModifiers = 0;
  int32_t m_iControl = 0;
  int32_t m_iStatus = 0;

  bool HasFlag(uint32_t uiFlag) const { return (m_uiFlags & uiFlag) != 0; }
  // Every field back to its start.
  void Clear();
  // The value a report carries: with RANGE whether it is inside the range.
  bool IsInRange(int32_t iValue) const { return iValue >= m_iRangeLow && iValue <= m_iRangeHigh; }

 protected:
  void DeleteSelf() override;
};

using NiActionPtr = NiPointer<NiAction>;
