/*
 * Gives callers the DirectInput entry points on top of the devices held by DInputMachine.
 * DirectInput8Create makes the object, enumeration describes each attached device to a callback,
 * and CreateDevice turns an instance GUID into an interface on the device found. Arguments are
 * checked first, then the machine's refusal switches, which tests can set to see failures.
 */
#include "platform/dinput/IDirectInput8A.h"

#include "platform/dinput/DInputMachine.h"
#include "platform/dinput/IDirectInputDevice8A.h"

namespace {

// Object and system identities of this stand-in.
constexpr GUID MakeDInputGuid(uint32_t uiValue) { return GUID{0xD1000000u + uiValue, 0x8, 0x1, {}}; }

}  // namespace

// Only the first field differs between these identities, so each number may be used once.
const GUID GUID_XAxis = MakeDInputGuid(1);
const GUID GUID_YAxis = MakeDInputGuid(2);
const GUID GUID_ZAxis = MakeDInputGuid(3);
const GUID GUID_RxAxis = MakeDInputGuid(4);
const GUID GUID_RyAxis = MakeDInputGuid(5);
const GUID GUID_RzAxis = MakeDInputGuid(6);
const GUID GUID_Slider = MakeDInputGuid(7);
const GUID GUID_Button = MakeDInputGuid(8);
const GUID GUID_Key = MakeDInputGuid(9);
const GUID GUID_POV = MakeDInputGuid(10);
const GUID GUID_SysKeyboard = MakeDInputGuid(11);
const GUID GUID_SysMouse = MakeDInputGuid(12);

uint32_t IDirectInput8A::AddRef() { return ++m_uiRefCount; }

uint32_t IDirectInput8A::Release() {
  // The count is kept in a local because the member is gone after the delete.
  const uint32_t uiLeft = --m_uiRefCount;
  if (uiLeft == 0) delete this;
  return uiLeft;
}

// The out pointer is cleared before anything else can fail, so a caller finds null after every
// failure except a null ppkDevice.
DIHRESULT IDirectInput8A::CreateDevice(const GUID& kInstance, IDirectInputDevice8A** ppkDevice, void*) {
  if (!ppkDevice) return DIERR_INVALIDPARAM;
  *ppkDevice = nullptr;
  DInputMachine& kMachine = DInputMachine::Get();
  if (kMachine.m_bRefuseDevices) return DIERR_GENERIC;
  std::shared_ptr<DInputDevice> spDevice = kMachine.Find(kInstance);
  if (!spDevice) return DIERR_DEVICENOTREG;
  *ppkDevice = new IDirectInputDevice8A(spDevice);
  return DI_OK;
}

// The class filter and the flags are ignored: each attached device is offered until the callback
// answers DIENUM_STOP. Stopping early still returns DI_OK.
DIHRESULT IDirectInput8A::EnumDevices(uint32_t, EnumDevicesCallback pfnCallback, void* pvRef, uint32_t) {
  if (!pfnCallback) return DIERR_INVALIDPARAM;
  if (DInputMachine::Get().m_bRefuseEnumeration) return DIERR_GENERIC;
  for (const auto& spDevice : DInputMachine::Get().Attached()) {
    // Lives for one round only, so a callback that needs the description later has to copy it.
    DIDEVICEINSTANCEA kInstance;
    spDevice->Describe(kInstance);
    if (pfnCallback(&kInstance, pvRef) == DIENUM_STOP) break;
  }
  return DI_OK;
}

DIHRESULT IDirectInput8A::EnumDevicesBySemantics(const char*, DIACTIONFORMATA* pkFormat,
                                                 EnumBySemanticsCallback pfnCallback, void* pvRef, uint32_t) {
  if (!pfnCallback || !pkFormat || pkFormat->dwSize != DIACTIONFORMAT_SIZE) return DIERR_INVALIDPARAM;
  if (DInputMachine::Get().m_bRefuseEnumeration) return DIERR_GENERIC;
  const auto kDevices = DInputMachine::Get().Attached();
  for (size_t i = 0; i < kDevices.size(); ++i) {
    DIDEVICEINSTANCEA kInstance;
    kDevices[i]->Describe(kInstance);
    auto* pkDevice = new IDirectInputDevice8A(kDevices[i]);
    // The fourth argument is the number of devices still to come: with three attached it runs 2,
    // 1, 0.
    const int iAnswer =
        pfnCallback(&kInstance, pkDevice, 0, static_cast<uint32_t>(kDevices.size() - i - 1), pvRef);
    // Drops the enumeration's own reference. A callback that wants to keep the interface must call
    // AddRef on it before returning.
    pkDevice->Release();
    if (iAnswer == DIENUM_STOP) break;
  }
  return DI_OK;
}

// Shows nothing and never calls the callback; it only counts the request and reports success.
DIHRESULT IDirectInput8A::ConfigureDevices(ConfigureCallback, void*, uint32_t, void*) {
  ++DInputMachine::Get().m_uiConfigureCalls;
  return DI_OK;
}

DIHRESULT DirectInput8Create(HINSTANCE hInstance, uint32_t uiVersion, IDirectInput8A** ppkOut, void*) {
  if (!ppkOut) return DIERR_INVALIDPARAM;
  *ppkOut = nullptr;
  // Checked after the out pointer is cleared, so a wrong version or a null instance also leaves
  // the caller with null.
  if (!hInstance || uiVersion != DIRECTINPUT_VERSION) return DIERR_INVALIDPARAM;
  if (DInputMachine::Get().m_bRefuseCreate) return DIERR_GENERIC;
  *ppkOut = new IDirectInput8A;
  return DI_OK;
}
