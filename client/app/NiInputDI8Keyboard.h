#pragma once
// The keyboard read from a DirectInput 8 keyboard's whole key state at every
// update, while the system's window has the focus.
#include "client/app/NiInputKeyboard.h"

class IDirectInputDevice8A;

class NiInputDI8Keyboard : public NiInputKeyboard {
  NiDeclareTypeRecord

 public:
  // Sets the keyboard data format and the cooperative level of the usage
  // flags, then acquires. A refused format or level leaves the last status
  // DEVICE_SETUP_FAILED.
  NiInputDI8Keyboard(Description* pkDescription, IDirectInputDevice8A* pkDevice, uint32_t uiUsage);
  ~NiInputDI8Keyboard() override;

  // The data format or the cooperative level was refused.

  uint32_t UpdateDevice() override;
  uint32_t Unacquire() override;
  uint32_t Reacquire() override;

 private:
  IDirectInputDevice8A* m_pkDevice;
  uint8_t m_aucKeyState[256] = {};
};
