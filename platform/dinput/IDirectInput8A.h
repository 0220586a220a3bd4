#pragma once
// The DirectInput 8 object over the attached devices (DInputMachine.h).
#include <cstdint>

#include "platform/dinput/DInputTypes.h"

class IDirectInputDevice8A;

class IDirectInput8A {
 public:
  using EnumDevicesCallback = int (*)(const DIDEVICEINSTANCEA* pkInstance, void* pvRef);
  // The device interface offered is released after the call; keep it with
  // AddRef.
  using EnumBySemanticsCallback = int (*)(const DIDEVICEINSTANCEA* pkInstance, IDirectInputDevice8A* pkDevice,
                                          uint32_t uiFlags, uint32_t uiRemaining, void* pvRef);
  using ConfigureCallback = int (*)(void* pvSurface, void* pvRef);

  IDirectInput8A() = default;
  IDirectInput8A(const IDirectInput8A&) = delete;
  IDirectInput8A& operator=(const IDirectInput8A&) = delete;

  uint32_t AddRef();
  uint32_t Release();

  // The system GUIDs name the first keyboard and mouse.
  DIHRESULT CreateDevice(const GUID& kInstance, IDirectInputDevice8A** ppkDevice, void* pvOuter);
  // Attached devices in attach order (the class filter is not applied).
  DIHRESULT EnumDevices(uint32_t uiClass, EnumDevicesCallback pfnCallback, void* pvRef, uint32_t uiFlags);
  // Every attached device is offered with the count still to come.
  DIHRESULT EnumDevicesBySemantics(const char* pcUser, DIACTIONFORMATA* pkFormat,
                                   EnumBySemanticsCallback pfnCallback, void* pvRef, uint32_t uiFlags);
  // Without a display nobody can answer the dialog: it closes at once.
  DIHRESULT ConfigureDevices(ConfigureCallback pfnCallback, void* pvParams, uint32_t uiFlags, void* pvRef);

 private:
  ~IDirectInput8A() = default;
  uint32_t m_uiRefCount = 1;
};

// Needs the program's instance handle and version 0x0800.
DIHRESULT DirectInput8Create(HINSTANCE hInstance, uint32_t uiVersion, IDirectInput8A** ppkOut, void* pvOuter);
