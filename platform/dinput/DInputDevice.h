#pragma once
// One input device attached to the machine: its description, its objects
// (axes, buttons, points of view, keys) and their current state. A backend
// (the SDL one, or a test) changes the state; every change is handed to the
// device interfaces open on the device, which buffer it as the reads of
// their data format or action map see it.
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/dinput/DInputTypes.h"

class IDirectInputDevice8A;

struct DInputDeviceSetup {
  std::string kInstanceName;
  std::string kProductName;
  // DI8DEVTYPE_*; keyboards have 256 keys, mice 3 axes and 8 buttons.
  uint32_t uiType = DI8DEVTYPE_GAMEPAD;
  // Filled in by the machine when left null.
  GUID kInstance;
  uint32_t uiAxes = 0;
  uint32_t uiButtons = 0;
  uint32_t uiPovs = 0;
  // Raw range of the axes.
  int32_t iAxisMin = -32768;
  int32_t iAxisMax = 32767;
};

// What changed on a device.
struct DInputEvent {
  enum class Kind { Key, MouseAxis, MouseButton, Axis, Button, Pov };
  Kind eKind = Kind::Key;
  uint32_t uiIndex = 0;
  int32_t iValue = 0;
};

// Locks: a device calls its interfaces while it holds its own lock, so an
// interface never asks its device for locked state while it holds its own.
class DInputDevice {
 public:
  explicit DInputDevice(const DInputDeviceSetup& kSetup);

  const DInputDeviceSetup& Setup() const { return m_kSetup; }
  uint32_t DevType() const { return m_kSetup.uiType; }
  bool IsKeyboard() const { return GET_DIDEVICE_TYPE(m_kSetup.uiType) == DI8DEVTYPE_KEYBOARD; }
  bool IsMouse() const { return GET_DIDEVICE_TYPE(m_kSetup.uiType) == DI8DEVTYPE_MOUSE; }
  uint32_t AxisCount() const;
  uint32_t ButtonCount() const;
  uint32_t PovCount() const { return m_kSetup.uiPovs; }
  void Describe(DIDEVICEINSTANCEA& kOut) const;

  // State changes. Keys by DirectInput key code; a point of view in
  // hundredths of a degree, -1 when centred; mouse motion relative.
  void SetKey(uint32_t uiKey, bool bDown);
  void MoveMouse(int32_t iDx, int32_t iDy, int32_t iWheel);
  void SetMouseButton(uint32_t uiButton, bool bDown);
  void SetAxis(uint32_t uiAxis, int32_t iRaw);
  void SetButton(uint32_t uiButton, bool bDown);
  void SetPov(uint32_t uiPov, int32_t iHundredths);

  // Every interface on the device loses its acquisition.
  void Lose();
  // The device is gone: it is no longer listed and every call on it fails.
  void Unplug();
  bool IsUnplugged() const { return m_bUnplugged.load(); }
  // Action maps are refused (BuildActionMap, SetActionMap).
  bool m_bRefuseActionMap = false;
  // The dead-zone property is refused.
  bool m_bRefuseDeadZone = false;
  // Cooperative levels are refused.
  bool m_bRefuseCooperativeLevel = false;

  std::array<uint8_t, 256> Keys() const;
  int32_t Axis(uint32_t uiAxis) const;
  int32_t Pov(uint32_t uiPov) const;
  bool Button(uint32_t uiButton) const;

  void Attach(IDirectInputDevice8A* pkInterface);
  void Detach(IDirectInputDevice8A* pkInterface);

 private:
  void Tell(const DInputEvent& kEvent);

  DInputDeviceSetup m_kSetup;
  mutable std::recursive_mutex m_kLock;
  std::array<uint8_t, 256> m_kKeys{};
  std::vector<int32_t> m_kAxes;
  std::vector<bool> m_kButtons;
  std::vector<int32_t> m_kPovs;
  std::atomic<bool> m_bUnplugged{false};
  std::vector<IDirectInputDevice8A*> m_kInterfaces;
};
