#pragma once
// The input devices the stand-in pretends are attached, in the order they
// were attached. Headless, tests attach and drive them; on a display the SDL
// backend (platform/sdl) attaches the keyboard, the mouse and each game
// controller or joystick, and drives them from its events. One per process.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/dinput/DInputDevice.h"

class DInputMachine {
 public:
  static DInputMachine& Get();
  // No devices, no failures armed. For tests.
  void Reset();

  // Attaches a device; a null instance GUID gets a fresh one.
  std::shared_ptr<DInputDevice> Attach(DInputDeviceSetup kSetup);
  // The usual system keyboard and mouse.
  std::shared_ptr<DInputDevice> AttachKeyboard();
  std::shared_ptr<DInputDevice> AttachMouse();
  // Devices not unplugged, in attach order.
  std::vector<std::shared_ptr<DInputDevice>> Attached() const;
  // By instance GUID, or the first keyboard or mouse for the system GUIDs;
  // null when none is attached.
  std::shared_ptr<DInputDevice> Find(const GUID& kInstance) const;

  // DirectInput8Create fails.
  bool m_bRefuseCreate = false;
  // CreateDevice fails.
  bool m_bRefuseDevices = false;
  // Enumeration fails.
  bool m_bRefuseEnumeration = false;
  // Times the configuration dialog was asked for.
  uint32_t m_uiConfigureCalls = 0;

 private:
  mutable std::mutex m_kLock;
  std::vector<std::shared_ptr<DInputDevice>> m_kDevices;
  uint32_t m_uiNextInstance = 1;
};
