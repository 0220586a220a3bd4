/*
 * Keeps the current state of one input device and passes each change on to the interfaces attached
 * to it. A setter takes the lock, drops calls that do not fit the device's kind or range, stores
 * the new value and hands an event to Tell, which queues it on the interfaces in the order they
 * attached. Readers take the same lock and answer an index out of range with a neutral value. The
 * lock is recursive, so an interface called from here can call back on the same thread.
 */
#include "platform/dinput/DInputDevice.h"

#include <algorithm>
#include <cstring>

#include "platform/dinput/IDirectInputDevice8A.h"

namespace {

constexpr uint32_t kMouseAxes = 3;
constexpr uint32_t kMouseButtons = 8;

}  // namespace

// The sizes set here never change afterwards, and the range checks of setters and readers rely on
// them. Points of view start at -1, centred, since 0 is a real direction.
DInputDevice::DInputDevice(const DInputDeviceSetup& kSetup) : m_kSetup(kSetup) {
  m_kAxes.assign(AxisCount(), 0);
  m_kButtons.assign(ButtonCount(), false);
  m_kPovs.assign(PovCount(), -1);
}

uint32_t DInputDevice::AxisCount() const { return IsMouse() ? kMouseAxes : m_kSetup.uiAxes; }

uint32_t DInputDevice::ButtonCount() const { return IsMouse() ? kMouseButtons : m_kSetup.uiButtons; }

// Clearing the record first matters for the names: strncpy copies at most 259 characters into 260,
// so the last byte stays zero and a longer name is cut but still terminated.
void DInputDevice::Describe(DIDEVICEINSTANCEA& kOut) const {
  kOut = DIDEVICEINSTANCEA{};
  kOut.guidInstance = m_kSetup.kInstance;
  kOut.guidProduct = m_kSetup.kInstance;
  kOut.dwDevType = m_kSetup.uiType;
  std::strncpy(kOut.tszInstanceName, m_kSetup.kInstanceName.c_str(), sizeof kOut.tszInstanceName - 1);
  std::strncpy(kOut.tszProductName, m_kSetup.kProductName.c_str(), sizeof kOut.tszProductName - 1);
}

// A key that is already down is told again when set down again, unlike SetAxis and SetButton,
// which drop repeats.
void DInputDevice::SetKey(uint32_t uiKey, bool bDown) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  if (!IsKeyboard() || uiKey >= m_kKeys.size()) return;
  m_kKeys[uiKey] = bDown ? 0x80 : 0;
  Tell({DInputEvent::Kind::Key, uiKey, bDown ? 0x80 : 0});
}

void DInputDevice::MoveMouse(int32_t iDx, int32_t iDy, int32_t iWheel) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  if (!IsMouse()) return;
  // The position in this array is the axis index of the event. A move of (5, 0, -1) tells axis 0
  // with 5 and axis 2 with -1. Motion is not stored, so Axis() stays 0 for a mouse.
  const int32_t aiDelta[] = {iDx, iDy, iWheel};
  for (uint32_t i = 0; i < kMouseAxes; ++i) {
    if (aiDelta[i] != 0) Tell({DInputEvent::Kind::MouseAxis, i, aiDelta[i]});
  }
}

void DInputDevice::SetMouseButton(uint32_t uiButton, bool bDown) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  if (!IsMouse() || uiButton >= kMouseButtons) return;
  m_kButtons[uiButton] = bDown;
  Tell({DInputEvent::Kind::MouseButton, uiButton, bDown ? 0x80 : 0});
}

void DInputDevice::SetAxis(uint32_t uiAxis, int32_t iRaw) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  // An unchanged value is dropped, so a backend that reports the same position repeatedly does not
  // fill the interfaces' buffers.
  if (IsMouse() || uiAxis >= m_kAxes.size() || m_kAxes[uiAxis] == iRaw) return;
  m_kAxes[uiAxis] = iRaw;
  Tell({DInputEvent::Kind::Axis, uiAxis, iRaw});
}

void DInputDevice::SetButton(uint32_t uiButton, bool bDown) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  if (IsMouse() || uiButton >= m_kButtons.size() || m_kButtons[uiButton] == bDown) return;
  m_kButtons[uiButton] = bDown;
  Tell({DInputEvent::Kind::Button, uiButton, bDown ? 0x80 : 0});
}

void DInputDevice::SetPov(uint32_t uiPov, int32_t iHundredths) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  if (uiPov >= m_kPovs.size() || m_kPovs[uiPov] == iHundredths) return;
  m_kPovs[uiPov] = iHundredths;
  Tell({DInputEvent::Kind::Pov, uiPov, iHundredths});
}

void DInputDevice::Lose() {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  for (IDirectInputDevice8A* pkInterface : m_kInterfaces) pkInterface->LoseAcquisition();
}

void DInputDevice::Unplug() {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  // Set before the interfaces are told, so IsUnplugged already answers true when they lose their
  // acquisition.
  m_bUnplugged = true;
  for (IDirectInputDevice8A* pkInterface : m_kInterfaces) pkInterface->LoseAcquisition();
}

std::array<uint8_t, 256> DInputDevice::Keys() const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  return m_kKeys;
}

int32_t DInputDevice::Axis(uint32_t uiAxis) const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  return uiAxis < m_kAxes.size() ? m_kAxes[uiAxis] : 0;
}

int32_t DInputDevice::Pov(uint32_t uiPov) const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  return uiPov < m_kPovs.size() ? m_kPovs[uiPov] : -1;
}

bool DInputDevice::Button(uint32_t uiButton) const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  return uiButton < m_kButtons.size() && m_kButtons[uiButton];
}

void DInputDevice::Attach(IDirectInputDevice8A* pkInterface) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  // The list holds bare pointers and owns nothing, so an interface must be detached before it is
  // destroyed.
  m_kInterfaces.push_back(pkInterface);
}

void DInputDevice::Detach(IDirectInputDevice8A* pkInterface) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  m_kInterfaces.erase(std::remove(m_kInterfaces.begin(), m_kInterfaces.end(), pkInterface), m_kInterfaces.end());
}

// Relies on the caller holding the lock. After an unplug the setters still change the stored
// state, but no interface hears of it.
void DInputDevice::Tell(const DInputEvent& kEvent) {
  if (m_bUnplugged) return;
  for (IDirectInputDevice8A* pkInterface : m_kInterfaces) pkInterface->Queue(kEvent);
}
