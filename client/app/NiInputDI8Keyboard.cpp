/*
 * Polls a DirectInput 8 keyboard and turns its 256 key bytes into KeyDown and KeyUp calls on the
 * base class. The constructor sets up and acquires the device; after that each update saves the
 * old key bits, reads the whole state and translates it. A lost device, or focus in another
 * window, leads to an attempt to reacquire and the result DEVICE_LOST.
 */
#include "client/app/NiInputDI8Keyboard.h"

#include "client/app/KeyCodes.h"
#include "client/app/NiDI8Devices.h"
#include "client/app/NiInputStatus.h"
#include "platform/dinput/IDirectInputDevice8A.h"
#include "platform/win32/User32.h"

NiImplementTypeRecord(NiInputDI8Keyboard, NiInputKeyboard);

NiInputDI8Keyboard::NiInputDI8Keyboard(Description* pkDescription, IDirectInputDevice8A* pkDevice, uint32_t uiUsage)
    : NiInputKeyboard(pkDescription), m_pkDevice(pkDevice) {
  if (!m_pkDevice) return;
  if (m_pkDevice->SetDataFormat(c_dfDIKeyboard) != DI_OK ||
      m_pkDevice->SetCooperativeLevel(NiDI8Devices::Window(), NiDI8Devices::CooperativeLevelOf(uiUsage)) != DI_OK) {
    m_uiLastStatus = NiInputStatus::DEVICE_SETUP_FAILED;
    return;
  }
  if (NiDI8Devices::Reacquire(m_pkDevice) != 0) m_uiLastStatus = NiInputStatus::DEVICE_LOST;
}

NiInputDI8Keyboard::~NiInputDI8Keyboard() {
  if (!m_pkDevice) return;
  m_pkDevice->Unacquire();
  m_pkDevice->Release();
}

uint32_t NiInputDI8Keyboard::UpdateDevice() {
  m_uiLastStatus = 0;
  // Done before the read can fail, so that after a failed update no key still looks newly pressed
  // or released.
  SaveLastState();
  if (!m_pkDevice) {
    m_uiLastStatus = NiInputStatus::INVALID_DEVICE;
    return m_uiLastStatus;
  }
  const DIHRESULT hr = m_pkDevice->GetDeviceState(sizeof m_aucKeyState, m_aucKeyState);
  const bool bOurs = win32::GetFocus() == NiDI8Devices::Window();
  if (hr == DI_OK && bOurs) {
    for (uint32_t uiDik = 0; uiDik < 256; ++uiDik) {
      const uint8_t ucCode = KeyCodeOfDik(uiDik);
      if (m_aucKeyState[uiDik]) {
        KeyDown(ucCode);
      } else {
        KeyUp(ucCode);
      }
    }
    return 0;
  }
  // A good read made while another window has the focus also gets here: its key bytes go unused
  // and the keys keep their earlier state.
  if (hr != DI_OK && NiDI8Devices::AcquireStatus(hr) != NiInputStatus::DEVICE_LOST) return 0;
  Reacquire();
  return NiInputStatus::DEVICE_LOST;
}

uint32_t NiInputDI8Keyboard::Unacquire() {
  if (m_pkDevice) m_pkDevice->Unacquire();
  return 0;
}

uint32_t NiInputDI8Keyboard::Reacquire() {
  const uint32_t uiStatus = NiDI8Devices::Reacquire(m_pkDevice);
  if (uiStatus != 0) m_uiLastStatus = uiStatus;
  return uiStatus;
}
