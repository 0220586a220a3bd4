/*
 * Turns buffered DirectInput events into the button and axis state of the base gamepad. Each
 * UpdateDevice acquires and polls the device, applies the queued items by their application data,
 * and then carries over every control that no item touched. The two change masks link these steps:
 * applying an item sets a bit, and the final loops skip the controls whose bit is set.
 */
#include "client/app/NiInputDI8GamePad.h"

#include "client/app/NiDI8Devices.h"
#include "client/app/NiInputStatus.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiLogger.h"
#include "platform/dinput/IDirectInputDevice8A.h"

NiImplementTypeRecord(NiInputDI8GamePad, NiInputGamePad);

namespace {

constexpr int kGamePadLogChannel = 1;
constexpr uint32_t kDPadData = 8;
constexpr uint8_t kPressedValue = 255;

// Buttons of the application data 9-20.
constexpr uint32_t kButtonOfAppData[] = {8, 9, 10, 11, 4, 6, 14, 15, 5, 7, 12, 13};

}  // namespace

// Holds its own reference to the device, given back in the destructor. DirectInput refuses to
// change the dead zone while the device is acquired, hence the Unacquire before SetProperty.
NiInputDI8GamePad::NiInputDI8GamePad(Description* pkDescription, IDirectInputDevice8A* pkDevice, int32_t iAxisLow,
                                     int32_t iAxisHigh)
    : NiInputGamePad(pkDescription, iAxisLow, iAxisHigh), m_pkDevice(pkDevice) {
  if (!m_pkDevice) return;
  m_pkDevice->AddRef();
  DIPROPDWORD kDeadZone;
  kDeadZone.dwData = DEAD_ZONE_PROPERTY;
  m_pkDevice->Unacquire();
  if (m_pkDevice->SetProperty(DIPROPERTY::DeadZone, &kDeadZone) != DI_OK) {
    NiLogger(kGamePadLogChannel, "DI8GamePad> Warning - Set DeadZone failed!\n");
    return;
  }
  if (NiDI8Devices::Reacquire(m_pkDevice) != 0) m_uiLastStatus = NiInputStatus::DEVICE_LOST;
}

NiInputDI8GamePad::~NiInputDI8GamePad() {
  if (!m_pkDevice) return;
  m_pkDevice->Unacquire();
  m_pkDevice->Release();
}

void NiInputDI8GamePad::ChangeButton(uint32_t uiButton, bool bDown) {
  if (bDown) {
    SetButton(uiButton, kPressedValue);
  } else {
    ReleaseButton(uiButton);
  }
  m_uiChangedButtons |= 1u << uiButton;
}

// Sets all four directions at once, so a new direction also releases those held before.
void NiInputDI8GamePad::PressDPad(bool bUp, bool bDown, bool bLeft, bool bRight) {
  ChangeButton(0, bUp);
  ChangeButton(1, bDown);
  ChangeButton(2, bLeft);
  ChangeButton(3, bRight);
}

void NiInputDI8GamePad::ApplyItem(uint32_t uiAppData, int32_t iValue) {
  if (uiAppData < AXIS_COUNT) {
    SetStickAxis(uiAppData, iValue);
    m_uiChangedAxes |= 1u << uiAppData;
    return;
  }
  if (uiAppData == kDPadData) {
    // The value is an angle in hundredths of a degree, clockwise from up: 4500 is 45 degrees and
    // presses up and right. The centred position arrives as all bits set, which reads as -1 once
    // signed.
    switch (iValue) {
      case 0: PressDPad(true, false, false, false); break;
      case 4500: PressDPad(true, false, false, true); break;
      case 9000: PressDPad(false, false, false, true); break;
      case 13500: PressDPad(false, true, false, true); break;
      case 18000: PressDPad(false, true, false, false); break;
      case 22500: PressDPad(false, true, true, false); break;
      case 27000: PressDPad(false, false, true, false); break;
      case 31500: PressDPad(true, false, true, false); break;
      case -1: PressDPad(false, false, false, false); break;
      default: break;
    }
    m_uiChangedButtons |= 0xF;
    return;
  }
  // The table is indexed from 9: data 9 gives button 8, and data 13 gives button 4.
  if (uiAppData >= 9 && uiAppData <= 20) ChangeButton(kButtonOfAppData[uiAppData - 9], iValue != 0);
}

uint32_t NiInputDI8GamePad::UpdateDevice() {
  m_uiLastStatus = 0;
  m_uiButtonsWentDown = 0;
  if (!m_pkDevice) {
    NiOutputDebugString("GamePad::UpdateDevice> Invalid device!\n");
    m_uiLastStatus = NiInputStatus::INVALID_DEVICE;
    return m_uiLastStatus;
  }
  // Acquiring a device that is already acquired succeeds without effect, so this can run in each
  // update and also recovers a pad that was lost.
  const DIHRESULT hrAcquire = m_pkDevice->Acquire();
  // These codes are failures too, so they must be tested before the general check below to be told
  // apart as a lost pad.
  if (hrAcquire == DIERR_NOTACQUIRED || hrAcquire == DIERR_INPUTLOST || hrAcquire == DIERR_UNPLUGGED) {
    m_uiLastStatus = NiInputStatus::GAMEPAD_LOST;
    SetStatus(STATUS_PAD_LOST);
    return m_uiLastStatus;
  }
  if (hrAcquire < 0) {
    m_uiLastStatus = NiInputStatus::INVALID_DEVICE;
    return m_uiLastStatus;
  }
  SetStatus(STATUS_OPEN);
  if (m_pkDevice->Poll() < 0) {
    NiOutputDebugString("GamePad::UpdateDevice> Poll error!\n");
    m_uiLastStatus = NiInputStatus::INVALID_DEVICE;
    return m_uiLastStatus;
  }
  DIDEVICEOBJECTDATA akItems[MAX_ITEMS];
  // Passes in the capacity of the array and comes back as the number of items read.
  uint32_t uiCount = MAX_ITEMS;
  if (m_pkDevice->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), akItems, &uiCount, 0) < 0) {
    NiOutputDebugString("GamePad::UpdateDevice> GetDeviceData error!\n");
    return 0;
  }
  // With no events the current state becomes the last state too; otherwise a press from the
  // previous update would look new again.
  if (uiCount == 0) {
    SaveLastState();
    return 0;
  }
  // Cleared for each batch, since a leftover bit would keep an untouched control out of the loops
  // below.
  m_uiChangedButtons = 0;
  m_uiChangedAxes = 0;
  for (uint32_t i = 0; i < uiCount; ++i) ApplyItem(akItems[i].uAppData, static_cast<int32_t>(akItems[i].dwData));
  for (uint32_t i = 0; i < BUTTON_COUNT; ++i) {
    if (!(m_uiChangedButtons & (1u << i))) KeepButton(i);
  }
  for (uint32_t i = 0; i < AXIS_COUNT; ++i) {
    if (!(m_uiChangedAxes & (1u << i))) KeepAxis(i);
  }
  return 0;
}

uint32_t NiInputDI8GamePad::Unacquire() {
  if (m_pkDevice) m_pkDevice->Unacquire();
  return 0;
}

// A missing device takes the invalid parameter code, which is negative and so ends as
// INVALID_DEVICE. Success leaves the status alone; UpdateDevice sets it to open.
uint32_t NiInputDI8GamePad::Reacquire() {
  const DIHRESULT hr = m_pkDevice ? m_pkDevice->Acquire() : DIERR_INVALIDPARAM;
  if (hr == DIERR_NOTACQUIRED || hr == DIERR_INPUTLOST || hr == DIERR_UNPLUGGED) {
    SetStatus(STATUS_PAD_LOST);
    return NiInputStatus::GAMEPAD_LOST;
  }
  return hr < 0 ? NiInputStatus::INVALID_DEVICE : 0;
}
