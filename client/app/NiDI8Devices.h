#pragma once
// What the DirectInput devices share: the cooperative level of a device's
// usage flags, the program-wide instance and window handles the devices
// use, and the acquisition answer of a DirectInput result.
#include <cstdint>

#include "platform/dinput/DInputTypes.h"

class IDirectInputDevice8A;

namespace NiDI8Devices {

// Bits 28-31 of the flags: foreground, background, exclusive, not exclusive.
uint32_t CooperativeLevelOf(uint32_t uiUsageFlags);
HINSTANCE Instance();
HWND Window();
void SetInstanceAndWindow(HINSTANCE hInstance, HWND hWindow);
// 0 for success; DEVICE_LOST for lost, not acquired and another program
// having priority; READ_FAILED for the rest.
uint32_t AcquireStatus(DIHRESULT hr);
// Acquires the device: AcquireStatus of the answer.
uint32_t Reacquire(IDirectInputDevice8A* pkDevice);

}  // namespace NiDI8Devices
