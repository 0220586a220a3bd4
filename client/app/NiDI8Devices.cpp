/*
 * Turns usage flags and DirectInput results into the values the device classes work with, and
 * keeps one program-wide pair of handles, null until SetInstanceAndWindow stores them; the input
 * system stores the pair before it creates DirectInput.
 */
#include "client/app/NiDI8Devices.h"

#include "client/app/NiInputStatus.h"
#include "platform/dinput/IDirectInputDevice8A.h"

namespace {

struct DI8Handles {
  HINSTANCE hInstance = nullptr;
  HWND hWindow = nullptr;
};

DI8Handles& Handles() {
  static DI8Handles kHandles;
  return kHandles;
}

}  // namespace

namespace NiDI8Devices {

// The bits are tested one by one and add up: 0x50000000 gives foreground with exclusive.
uint32_t CooperativeLevelOf(uint32_t uiUsageFlags) {
  uint32_t uiLevel = 0;
  if (uiUsageFlags & 0x10000000) uiLevel |= DISCL_FOREGROUND;
  if (uiUsageFlags & 0x20000000) uiLevel |= DISCL_BACKGROUND;
  if (uiUsageFlags & 0x40000000) uiLevel |= DISCL_EXCLUSIVE;
  if (uiUsageFlags & 0x80000000) uiLevel |= DISCL_NONEXCLUSIVE;
  return uiLevel;
}

HINSTANCE Instance() { return Handles().hInstance; }

HWND Window() { return Handles().hWindow; }

void SetInstanceAndWindow(HINSTANCE hInstance, HWND hWindow) {
  Handles().hInstance = hInstance;
  Handles().hWindow = hWindow;
}

uint32_t AcquireStatus(DIHRESULT hr) {
  // Success codes can be positive, as S_FALSE is for a device already acquired, so the sign
  // decides.
  if (hr >= 0) return 0;
  if (hr == DIERR_INPUTLOST || hr == DIERR_NOTACQUIRED || hr == DIERR_OTHERAPPHASPRIO)
    return NiInputStatus::DEVICE_LOST;
  return NiInputStatus::DEVICE_READ_FAILED;
}

uint32_t Reacquire(IDirectInputDevice8A* pkDevice) {
  if (!pkDevice) return NiInputStatus::INVALID_DEVICE;
  return AcquireStatus(pkDevice->Acquire());
}

}  // namespace NiDI8Devices
