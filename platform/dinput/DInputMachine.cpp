/*
 * Keeps the process's one list of attached devices, shared with whoever else holds them. Attach
 * adds to the list, and lookups work on a copy that Attached makes under the lock, so callers can
 * walk it while devices come and go.
 */
#include "platform/dinput/DInputMachine.h"

DInputMachine& DInputMachine::Get() {
  static DInputMachine kMachine;
  return kMachine;
}

// Devices are unplugged before the list is cleared because others may still hold them. The
// instance counter is not reset, so generated GUIDs do not repeat after a reset.
void DInputMachine::Reset() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  for (const auto& spDevice : m_kDevices) spDevice->Unplug();
  m_kDevices.clear();
  m_bRefuseCreate = false;
  m_bRefuseDevices = false;
  m_bRefuseEnumeration = false;
  m_uiConfigureCalls = 0;
}

std::shared_ptr<DInputDevice> DInputMachine::Attach(DInputDeviceSetup kSetup) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (kSetup.kInstance == GUID{}) {
    // The first device without a GUID gets Data1 0x5AE10001, the next 0x5AE10002.
    kSetup.kInstance.Data1 = 0x5AE10000u + m_uiNextInstance++;
    kSetup.kInstance.Data2 = 0xD1;
  }
  auto spDevice = std::make_shared<DInputDevice>(kSetup);
  m_kDevices.push_back(spDevice);
  return spDevice;
}

std::shared_ptr<DInputDevice> DInputMachine::AttachKeyboard() {
  DInputDeviceSetup kSetup;
  kSetup.kInstanceName = kSetup.kProductName = "Keyboard";
  kSetup.uiType = DI8DEVTYPE_KEYBOARD;
  return Attach(kSetup);
}

std::shared_ptr<DInputDevice> DInputMachine::AttachMouse() {
  DInputDeviceSetup kSetup;
  kSetup.kInstanceName = kSetup.kProductName = "Mouse";
  kSetup.uiType = DI8DEVTYPE_MOUSE;
  return Attach(kSetup);
}

std::vector<std::shared_ptr<DInputDevice>> DInputMachine::Attached() const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  std::vector<std::shared_ptr<DInputDevice>> kAttached;
  for (const auto& spDevice : m_kDevices) {
    if (!spDevice->IsUnplugged()) kAttached.push_back(spDevice);
  }
  return kAttached;
}

// Takes no lock itself: Attached does, and the mutex is not recursive.
std::shared_ptr<DInputDevice> DInputMachine::Find(const GUID& kInstance) const {
  for (const auto& spDevice : Attached()) {
    if (spDevice->Setup().kInstance == kInstance) return spDevice;
    if (kInstance == GUID_SysKeyboard && spDevice->IsKeyboard()) return spDevice;
    if (kInstance == GUID_SysMouse && spDevice->IsMouse()) return spDevice;
  }
  return nullptr;
}
