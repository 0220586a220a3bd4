/*
 * Drains a DirectInput 8 mouse's event buffer at each update and turns it into one motion per axis
 * and at most one visible change per button. UpdateDevice first applies the releases held over
 * from the update before, then reads item by item, passing button items to ReadButton. Two bit
 * masks carry the button state: one marks the buttons touched in this update, the other the
 * releases that wait for the next.
 */
#include "client/app/NiInputDI8Mouse.h"

#include "client/app/NiDI8Devices.h"
#include "client/app/NiInputStatus.h"
#include "engine/system/NiLogger.h"
#include "platform/dinput/IDirectInputDevice8A.h"

NiImplementTypeRecord(NiInputDI8Mouse, NiInputMouse);

namespace {

constexpr int kInputLibraryChannel = 1;

}  // namespace

NiInputDI8Mouse::NiInputDI8Mouse(Description* pkDescription, IDirectInputDevice8A* pkDevice, uint32_t uiUsage)
    : NiInputMouse(pkDescription), m_pkDevice(pkDevice) {
  if (!m_pkDevice) return;
  DIPROPDWORD kSize;
  // A DirectInput device buffers nothing until it is given a buffer size, and GetDeviceData reads
  // from that buffer.
  kSize.dwData = BUFFER_SIZE;
  if (m_pkDevice->SetDataFormat(c_dfDIMouse2) != DI_OK ||
      m_pkDevice->SetCooperativeLevel(NiDI8Devices::Window(), NiDI8Devices::CooperativeLevelOf(uiUsage)) != DI_OK ||
      m_pkDevice->SetProperty(DIPROPERTY::BufferSize, &kSize) != DI_OK) {
    m_uiLastStatus = NiInputStatus::DEVICE_SETUP_FAILED;
    return;
  }
  if (NiDI8Devices::Reacquire(m_pkDevice) != 0) m_uiLastStatus = NiInputStatus::DEVICE_LOST;
}

NiInputDI8Mouse::~NiInputDI8Mouse() {
  if (!m_pkDevice) return;
  m_pkDevice->Unacquire();
  m_pkDevice->Release();
}

uint32_t NiInputDI8Mouse::UpdateDevice() {
  if (!m_pkDevice) {
    m_uiLastStatus = NiInputStatus::INVALID_DEVICE;
    return m_uiLastStatus;
  }
  m_uiChangedButtons = 0;
  Reacquire();
  // Comes before the read, so that a new press of the same button is applied after its old release
  // and not undone by it.
  ApplyHeldReleases();
  int32_t aiSums[AXIS_COUNT] = {};
  uint32_t uiStatus = 0;
  uint32_t uiPressedNow = 0;
  for (;;) {
    DIDEVICEOBJECTDATA kItem{};
    uint32_t uiCount = 1;
    const DIHRESULT hr = m_pkDevice->GetDeviceData(sizeof kItem, &kItem, &uiCount, 0);
    if (hr == DI_BUFFEROVERFLOW) {
      NiLogger(kInputLibraryChannel, "Mouse> BUFFER OVERFLOW!\n");
      uiStatus = NiInputStatus::DEVICE_READ_FAILED;
      break;
    }
    if (hr != DI_OK) {
      uiStatus = NiDI8Devices::AcquireStatus(hr);
      break;
    }
    if (uiCount == 0) break;
    Reacquire();
    // The axes lie at byte offsets 0, 4 and 8, so the offset divided by 4 is the axis index. The
    // cast keeps the sign: 0xFFFFFFFD counts as a motion of -3.
    if (kItem.dwOfs <= DIMOFS_Z && kItem.dwOfs % 4 == 0) {
      aiSums[kItem.dwOfs / 4] += static_cast<int32_t>(kItem.dwData);
    } else if (kItem.dwOfs >= DIMOFS_BUTTON0 && kItem.dwOfs < DIMOFS_BUTTON0 + BUTTON_COUNT) {
      ReadButton(kItem.dwOfs - DIMOFS_BUTTON0, (kItem.dwData & 0x80) != 0, uiPressedNow);
    }
  }
  for (uint32_t i = 0; i < AXIS_COUNT; ++i) {
    m_akAxes[i].iLastValue = m_akAxes[i].iValue;
    m_akAxes[i].iValue = aiSums[i];
  }
  // A button without an item copies its state into its previous state, so that a press counts as
  // new for one update only.
  for (uint32_t i = 0; i < BUTTON_COUNT; ++i) {
    if (!(m_uiChangedButtons & (1u << i))) m_akButtons[i].SaveLast();
  }
  if (uiStatus != 0) {
    // The rest of a read that failed is dropped.
    uint32_t uiAll = BUFFER_SIZE;
    // Without an array to fill, DirectInput discards up to the given number of items, here a whole
    // buffer.
    m_pkDevice->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), nullptr, &uiAll, 0);
  }
  m_uiLastStatus = uiStatus;
  return uiStatus;
}

// For press, release, press within one read, the first press calls ButtonDown, the release is only
// noted in m_uiHeldReleases, and the second press clears that note without a second ButtonDown.
void NiInputDI8Mouse::ReadButton(uint32_t uiButton, bool bDown, uint32_t& uiPressedNow) {
  const uint32_t uiBit = 1u << uiButton;
  m_uiChangedButtons |= uiBit;
  if (bDown) {
    // Pressed again after a held release of this read: it stays down as the
    // update shows it.
    m_uiHeldReleases &= ~uiBit;
    if (!(uiPressedNow & uiBit)) ButtonDown(uiButton);
    uiPressedNow |= uiBit;
  } else if (uiPressedNow & uiBit) {
    m_uiHeldReleases |= uiBit;
  } else {
    ButtonUp(uiButton);
  }
}

void NiInputDI8Mouse::ApplyHeldReleases() {
  for (uint32_t i = 0; i < BUTTON_COUNT; ++i) {
    const uint32_t uiBit = 1u << i;
    if (!(m_uiHeldReleases & uiBit)) continue;
    m_uiChangedButtons |= uiBit;
    ButtonUp(i);
  }
  m_uiHeldReleases = 0;
}

uint32_t NiInputDI8Mouse::Unacquire() {
  if (m_pkDevice) m_pkDevice->Unacquire();
  return 0;
}

uint32_t NiInputDI8Mouse::Reacquire() { return NiDI8Devices::Reacquire(m_pkDevice); }
