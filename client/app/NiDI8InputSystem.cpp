/*
 * Finds the DirectInput devices and turns them into the engine's input devices. Create copies the
 * action names, stores the program-wide handles, makes the DirectInput interface and then
 * enumerates; the later steps read what the earlier ones stored. Enumeration walks twice: gamepads
 * come by action semantics and are built and held at once, while keyboard and mouse are only
 * described then and are created when OpenKeyboard or OpenMouse asks. One action format,
 * m_kFormat, serves the pads both at enumeration and in ConfigureDevices.
 */
#include "client/app/NiDI8InputSystem.h"

#include <cstdio>

#include "client/app/NiDI8Devices.h"
#include "client/app/NiInputDI8GamePad.h"
#include "client/app/NiInputDI8Keyboard.h"
#include "client/app/NiInputDI8Mouse.h"
#include "client/app/NiInputStatus.h"
#include "engine/system/NiLogger.h"
#include "platform/dinput/IDirectInput8A.h"
#include "platform/dinput/IDirectInputDevice8A.h"

NiImplementTypeRecord(NiDI8InputSystem, NiInputSystem);

const NiTypeRecord NiDI8InputSystem::DI8CreateParams::ms_kTypeRecord("NiDI8InputSystem::DI8CreateParams",
                                                                    &NiInputSystem::CreateParams::ms_kTypeRecord);

namespace {

constexpr int kDI8LogChannel = 1;

// One row of the action format. uiAppData is the number the action is known by outside the table,
// and it differs from the row: row 0 carries 1 and row 1 carries 0. Custom names are stored by
// this number, so rows may move but their uiAppData must stay.
struct DefaultAction {
  uint32_t uiAppData;
  uint32_t uiSemantic;
  const char* pcName;
};

// The default gamepad action format, in order.
constexpr DefaultAction kDefaultActions[NiDI8InputSystem::ACTION_COUNT] = {
    {1, 0xFF014201, "Stick 1 Vert"},
    {0, 0xFF00C201, "Stick 1 Horz"},
    {3, 0xFF004201, "Stick 2 Vert"},
    {2, 0xFF004202, "Stick 2 Horz"},
    {5, 0xFF004203, "Stick 3 Vert"},
    {4, 0xFF004204, "Stick 3 Horz"},
    {7, 0xFF014202, "Stick 4 Vert"},
    {6, 0xFF00C202, "Stick 4 Horz"},
    {8, 0x09004601, "D-Pad (LUP/DOWN/LEFT/RIGHT)"},
    {10, 0xFF004400, "R DOWN"},
    {12, 0xFF004401, "R RIGHT"},
    {11, 0xFF004402, "R LEFT"},
    {9, 0xFF004403, "R UP"},
    {13, 0xFF004404, "L1"},
    {14, 0xFF004405, "R1"},
    {16, 0xFF004406, "SELECT"},
    {15, 0xFF004407, "START"},
    {19, 0xFF004408, "A"},
    {20, 0xFF004409, "B"},
    {17, 0xFF00440A, "L2"},
    {18, 0xFF00440B, "R2"},
};

// DirectInput files a user's saved mappings under this GUID, so a changed value would no longer
// find them.
constexpr GUID kDefaultActionMapGuid{0x0CCC7545, 0x2FF1, 0x406D, {0xB1, 0x4B, 0xE8, 0xE2, 0x98, 0x17, 0xB9, 0x67}};
constexpr uint32_t kAnyGenre = 0x09000000;

// Only the main type counts; the macro strips the subtype. Types outside the cases become
// NIID_NONE, which both enumeration walks drop.
int32_t DescriptionTypeOf(uint32_t uiDevType) {
  switch (GET_DIDEVICE_TYPE(uiDevType)) {
    case DI8DEVTYPE_MOUSE:
    case DI8DEVTYPE_SCREENPOINTER: return NiInputDevice::NIID_MOUSE;
    case DI8DEVTYPE_KEYBOARD: return NiInputDevice::NIID_KEYBOARD;
    case DI8DEVTYPE_JOYSTICK:
    case DI8DEVTYPE_GAMEPAD:
    case DI8DEVTYPE_DRIVING:
    case DI8DEVTYPE_FLIGHT:
    case DI8DEVTYPE_1STPERSON:
    case DI8DEVTYPE_SUPPLEMENTAL: return NiInputDevice::NIID_GAMEPAD;
    default: return NiInputDevice::NIID_NONE;
  }
}

// What ControlCallback gets through its untyped reference. It lives on the stack of
// EnumerateControls, which is enough because EnumObjects makes all its calls before it returns.
struct ControlWalk {
  NiInputDevice::Description* pkDescription;
};

}  // namespace

// The index is an action's uiAppData, not its row in the table. Null takes a custom name away
// again; the separate flag keeps that case apart from a name with no characters. An index out of
// range is ignored.
void NiDI8InputSystem::DI8CreateParams::SetControlName(uint32_t uiIndex, const char* pcName) {
  if (uiIndex >= ACTION_COUNT) return;
  m_abNamed[uiIndex] = pcName != nullptr;
  m_akNames[uiIndex] = pcName ? pcName : "";
}

// The pointer leads into the stored string, so it holds only until that name is set again or the
// parameters are destroyed. Null means the default name applies.
const char* NiDI8InputSystem::DI8CreateParams::GetControlName(uint32_t uiIndex) const {
  return uiIndex < ACTION_COUNT && m_abNamed[uiIndex] ? m_akNames[uiIndex].c_str() : nullptr;
}

NiDI8InputSystem* NiDI8InputSystem::Create(DI8CreateParams* pkParams) {
  auto* pkSystem = new NiDI8InputSystem;
  // The names are copied because the system outlives its use of the parameters, and before
  // EnumerateDevices because BuildActionFormat reads them there.
  for (uint32_t i = 0; i < ACTION_COUNT; ++i) {
    const char* pcName = pkParams->GetControlName(i);
    pkSystem->m_abNamed[i] = pcName != nullptr;
    if (pcName) pkSystem->m_akNameOverrides[i] = pcName;
  }
  // Must come before Initialize, which takes both handles from NiDI8Devices and refuses to go on
  // when either is null.
  NiDI8Devices::SetInstanceAndWindow(pkParams->GetInstance(), pkParams->GetWindow());
  if (pkSystem->Initialize(pkParams) != 0) {
    delete pkSystem;
    return nullptr;
  }
  // The answer is not checked: a system whose enumeration failed is still returned, and
  // CheckEnumerationStatus then reports ENUMERATION_NOT_DONE.
  pkSystem->EnumerateDevices();
  return pkSystem;
}

// In a destructor the call reaches this class's Shutdown, even on an object of a derived class.
NiDI8InputSystem::~NiDI8InputSystem() { Shutdown(); }

uint32_t NiDI8InputSystem::Initialize(CreateParams* pkParams) {
  if (NiInputSystem::Initialize(pkParams) != 0) return m_uiLastStatus;
  if (!NiDI8Devices::Instance() || !NiDI8Devices::Window()) {
    m_uiLastStatus = NiInputStatus::INVALID_PARAMETER;
    return m_uiLastStatus;
  }
  if (DirectInput8Create(NiDI8Devices::Instance(), DIRECTINPUT_VERSION, &m_pkDirectInput, nullptr) != DI_OK) {
    // Nulled so that Shutdown has nothing to release and the other methods see at once that there
    // is no DirectInput.
    m_pkDirectInput = nullptr;
    m_uiLastStatus = NiInputStatus::NO_DIRECTINPUT;
  }
  return m_uiLastStatus;
}

void NiDI8InputSystem::Shutdown() {
  NiInputSystem::Shutdown();
  if (m_pkDirectInput) m_pkDirectInput->Release();
  // Lets Shutdown run twice, as it does when an explicit call is followed by the destructor.
  m_pkDirectInput = nullptr;
}

// Takes a row of the table and looks the custom name up by that row's uiAppData. A name set for
// control 1 therefore replaces "Stick 1 Vert", which is row 0.
const char* NiDI8InputSystem::GetActionName(uint32_t uiAction) const {
  if (uiAction >= ACTION_COUNT) return nullptr;
  const uint32_t uiData = kDefaultActions[uiAction].uiAppData;
  return m_abNamed[uiData] ? m_akNameOverrides[uiData].c_str() : kDefaultActions[uiAction].pcName;
}

// Fills m_kFormat from the table. The format points into m_akActions, and the actions point at the
// name strings, so all of these must stay in place and unchanged while the format is in use, which
// includes later ConfigureDevices calls.
void NiDI8InputSystem::BuildActionFormat() {
  for (uint32_t i = 0; i < ACTION_COUNT; ++i) {
    DIACTIONA& kAction = m_akActions[i];
    kAction = DIACTIONA{};
    kAction.uAppData = kDefaultActions[i].uiAppData;
    kAction.dwSemantic = kDefaultActions[i].uiSemantic;
    kAction.lptszActionName = GetActionName(i);
  }
  m_kFormat = DIACTIONFORMATA{};
  // Each action reports one 32-bit value, hence 4 bytes apiece: 21 actions make 84.
  m_kFormat.dwDataSize = 4 * ACTION_COUNT;
  m_kFormat.dwNumActions = ACTION_COUNT;
  m_kFormat.rgoAction = m_akActions.data();
  m_kFormat.guidActionMap = kDefaultActionMapGuid;
  m_kFormat.dwGenre = kAnyGenre;
  m_kFormat.dwBufferSize = ACTION_COUNT;
  // DirectInput scales the axes of the mapped devices to this range; the gamepad objects are given
  // the same two bounds.
  m_kFormat.lAxisMin = GetAxisRangeLow();
  m_kFormat.lAxisMax = GetAxisRangeHigh();
  std::snprintf(m_kFormat.tszActionMap, sizeof m_kFormat.tszActionMap, "%s", "NiInput Default");
}

uint32_t NiDI8InputSystem::EnumerateDevices() {
  if (!m_pkDirectInput) {
    m_uiLastStatus = NiInputStatus::INVALID_PARAMETER;
    return m_uiLastStatus;
  }
  // A finished enumeration blocks another one until CheckEnumerationStatus has taken the flag, so
  // devices are not listed twice by a repeated call.
  if (m_bEnumerated) {
    m_uiLastStatus = NiInputStatus::ENUMERATION_DONE;
    return m_uiLastStatus;
  }
  BuildActionFormat();
  // Gamepads go first, and the second walk runs only if the first succeeded. The order also sets
  // the port numbers, since each description takes the count of devices listed so far. Both walks
  // pass this as the reference that the callbacks cast back.
  if (m_pkDirectInput->EnumDevicesBySemantics(nullptr, &m_kFormat, &GamePadCallback, this, 0) != DI_OK ||
      m_pkDirectInput->EnumDevices(DI8DEVCLASS_ALL, &DeviceCallback, this, DIEDFL_ATTACHEDONLY) != DI_OK) {
    m_uiLastStatus = NiInputStatus::NO_DIRECTINPUT;
    return m_uiLastStatus;
  }
  m_bEnumerated = true;
  return 0;
}

// Reading the status consumes it: the first call after an enumeration gives 0, the next gives
// ENUMERATION_NOT_DONE, and EnumerateDevices may run again.
uint32_t NiDI8InputSystem::CheckEnumerationStatus() {
  if (!m_bEnumerated) return NiInputStatus::ENUMERATION_NOT_DONE;
  m_bEnumerated = false;
  return 0;
}

int NiDI8InputSystem::GamePadCallback(const DIDEVICEINSTANCEA* pkInstance, IDirectInputDevice8A* pkDevice, uint32_t,
                                      uint32_t uiRemaining, void* pvRef) {
  NiLogger(kDI8LogChannel, "EDBSCB> Devices Remaining: %2d\n", static_cast<int>(uiRemaining));
  static_cast<NiDI8InputSystem*>(pvRef)->AddDefaultActionMappedDevice(*pkInstance, pkDevice);
  // The walk goes on even when the device was rejected, so one unsuitable device does not hide
  // those behind it.
  return DIENUM_CONTINUE;
}

void NiDI8InputSystem::AddDefaultActionMappedDevice(const DIDEVICEINSTANCEA& kInstance,
                                                    IDirectInputDevice8A* pkDevice) {
  NiLogger(kDI8LogChannel, "AddDefaultActionMappedDevice> %s\n", kInstance.tszInstanceName);
  const int32_t eType = DescriptionTypeOf(kInstance.dwDevType);
  if (eType == NiInputDevice::NIID_KEYBOARD || eType == NiInputDevice::NIID_MOUSE) {
    NiLogger(kDI8LogChannel, "AddDefaultActionMappedDevice> Does not use Keyboard or Mouse - REJECTING DEVICE!\n");
    return;
  }
  if (eType != NiInputDevice::NIID_GAMEPAD) {
    NiLogger(kDI8LogChannel, "AddDefaultActionMappedDevice> Not a gamepad - REJECTING DEVICE!\n");
    return;
  }
  // Takes the lowest free slot. With pads in slots 0 and 2 the new one goes to 1. The search comes
  // before the device is touched, so a pad without a slot keeps its state.
  uint32_t uiSlot = 0;
  while (uiSlot < MAX_GAMEPADS && GetGamePad(uiSlot)) ++uiSlot;
  if (uiSlot == MAX_GAMEPADS) {
    m_uiLastStatus = NiInputStatus::NO_GAMEPAD_SLOT;
    return;
  }
  // DirectInput refuses a new action map on an acquired device.
  pkDevice->Unacquire();
  // BuildActionMap writes this device's controls into the shared m_kFormat and SetActionMap
  // applies them, so the two calls must stay together for one device. Both are compared with
  // DI_OK, which makes other success codes count as failure too.
  const DIHRESULT hrBuild = pkDevice->BuildActionMap(&m_kFormat, nullptr, 0);
  if (hrBuild != DI_OK) {
    NiLogger(kDI8LogChannel, "BuildActionMap> Failed - 0x%08x!\n", static_cast<uint32_t>(hrBuild));
    m_uiLastStatus = NiInputStatus::ACTION_MAP_FAILED;
    return;
  }
  const DIHRESULT hrSet = pkDevice->SetActionMap(&m_kFormat, nullptr, 0);
  if (hrSet != DI_OK) {
    NiLogger(kDI8LogChannel, "SetActionMap> Failed - 0x%08x!\n", static_cast<uint32_t>(hrSet));
    m_uiLastStatus = NiInputStatus::ACTION_MAP_FAILED;
    return;
  }
  pkDevice->Acquire();
  NiPointer<NiInputDevice::Description> spDescription = MakeDescription(kInstance);
  EnumerateControls(spDescription, pkDevice);
  // The port was the number of devices listed before, so an accepted description must bring the
  // count to port plus one: with two listed the port is 2 and the answer has to be 3. Any other
  // answer leaves the pad unbuilt.
  if (AddAvailableDevice(spDescription) != static_cast<uint32_t>(spDescription->m_iPort) + 1) return;
  auto* pkPad = new NiInputDI8GamePad(spDescription, pkDevice, GetAxisRangeLow(), GetAxisRangeHigh());
  pkPad->SetSlotIndex(static_cast<int32_t>(uiSlot));
  pkPad->SetActionMapped(true);
  pkPad->SetStatus(NiInputDevice::STATUS_OPEN);
  // The pad is held before its actions are mapped, and slot index and status are set before
  // either.
  HoldGamePad(uiSlot, pkPad);
  MapGamePadActions(pkPad);
}

int NiDI8InputSystem::DeviceCallback(const DIDEVICEINSTANCEA* pkInstance, void* pvRef) {
  static_cast<NiDI8InputSystem*>(pvRef)->AddPlainDevice(*pkInstance);
  return DIENUM_CONTINUE;
}

// Creates the device only to read its controls and releases it again; OpenPlainDevice creates it
// anew from the GUID kept in the description. Gamepads met here are passed over, as the semantic
// walk handles them.
void NiDI8InputSystem::AddPlainDevice(const DIDEVICEINSTANCEA& kInstance) {
  IDirectInputDevice8A* pkDevice = nullptr;
  if (m_pkDirectInput->CreateDevice(kInstance.guidInstance, &pkDevice, nullptr) != DI_OK) return;
  NiPointer<NiInputDevice::Description> spDescription = MakeDescription(kInstance);
  if (kInstance.guidInstance == GUID_SysKeyboard) NiLogger(kDI8LogChannel, "SYSTEM KEYBOARD FOUND.\n");
  if (kInstance.guidInstance == GUID_SysMouse) NiLogger(kDI8LogChannel, "SYSTEM MOUSE FOUND.\n");
  const int32_t eType = spDescription->m_eType;
  if (eType == NiInputDevice::NIID_KEYBOARD || eType == NiInputDevice::NIID_MOUSE) {
    EnumerateControls(spDescription, pkDevice);
    AddAvailableDevice(spDescription);
  }
  pkDevice->Release();
}

// The result is a bare new object, so callers put it into an NiPointer at once; that also disposes
// of it when the device is not listed. The port comes from the current device count, so a
// description should be listed before the next one is made.
NiInputDevice::Description* NiDI8InputSystem::MakeDescription(const DIDEVICEINSTANCEA& kInstance) const {
  auto* pkDescription =
      new NiInputDevice::Description(DescriptionTypeOf(kInstance.dwDevType), static_cast<int32_t>(GetAvailableDeviceCount()),
                                     0, kInstance.tszProductName, kInstance.tszInstanceName);
  pkDescription->m_kInstance = kInstance.guidInstance;
  return pkDescription;
}

// Sorts one control by its type GUID, counts it and, except for keys, records it. Keys only raise
// the button count: a keyboard of 104 keys ends with 104 buttons and no control records, while a
// mouse of three axes and three buttons ends with six records. Other types are neither counted nor
// recorded.
int NiDI8InputSystem::ControlCallback(const DIDEVICEOBJECTINSTANCEA* pkObject, void* pvRef) {
  NiInputDevice::Description* pkDescription = static_cast<ControlWalk*>(pvRef)->pkDescription;
  const GUID& kType = pkObject->guidType;
  if (kType == GUID_XAxis || kType == GUID_YAxis || kType == GUID_ZAxis || kType == GUID_RxAxis ||
      kType == GUID_RyAxis || kType == GUID_RzAxis || kType == GUID_Slider) {
    ++pkDescription->m_iAxisCount;
    pkDescription->AddControl(pkObject->tszName, NiInputDevice::ControlDesc::AXIS, 0x12, pkObject->dwType);
  } else if (kType == GUID_Button) {
    ++pkDescription->m_iButtonCount;
    pkDescription->AddControl(pkObject->tszName, NiInputDevice::ControlDesc::BUTTON, 0x11, pkObject->dwType);
  } else if (kType == GUID_POV) {
    ++pkDescription->m_iPovCount;
    pkDescription->AddControl(pkObject->tszName, NiInputDevice::ControlDesc::POV, 0x11, pkObject->dwType);
  } else if (kType == GUID_Key) {
    ++pkDescription->m_iButtonCount;
  }
  return DIENUM_CONTINUE;
}

uint32_t NiDI8InputSystem::EnumerateControls(NiInputDevice::Description* pkDescription, IDirectInputDevice8A* pkDevice) {
  if (!m_pkDirectInput || !pkDevice || !pkDescription) return NiInputStatus::INVALID_PARAMETER;
  ControlWalk kWalk{pkDescription};
  pkDevice->EnumObjects(&ControlCallback, &kWalk, DIDFT_ALL);
  return 0;
}

// The walk's position is kept by the system and not by the caller, so this must not be called in
// the middle of another walk over the available devices.
NiInputDevice::Description* NiDI8InputSystem::FirstAvailableOfType(int32_t eType) {
  for (NiInputDevice::Description* pkDescription = GetFirstAvailableDevice(); pkDescription;
       pkDescription = GetNextAvailableDevice()) {
    if (pkDescription->m_eType == eType) return pkDescription;
  }
  return nullptr;
}

// Opens the keyboard or, for any other type, the mouse. A device already open is returned as it
// is, so repeated calls share one object and do not map the actions again.
NiInputDevice* NiDI8InputSystem::OpenPlainDevice(int32_t eType) {
  const bool bKeyboard = eType == NiInputDevice::NIID_KEYBOARD;
  if (!m_pkDirectInput) {
    m_uiLastStatus = NiInputStatus::INVALID_PARAMETER;
    return nullptr;
  }
  if (NiInputDevice* pkOpen = bKeyboard ? GetKeyboard() : GetMouse()) return pkOpen;
  NiInputDevice::Description* pkDescription = FirstAvailableOfType(eType);
  if (!pkDescription) {
    m_uiLastStatus = NiInputStatus::NO_DEVICE_AVAILABLE;
    return nullptr;
  }
  IDirectInputDevice8A* pkDIDevice = nullptr;
  if (m_pkDirectInput->CreateDevice(pkDescription->m_kInstance, &pkDIDevice, nullptr) != DI_OK) {
    m_uiLastStatus = NiInputStatus::DEVICE_CREATE_FAILED;
    return nullptr;
  }
  // The smart pointer disposes of the new object when the set-up check below returns early.
  NiInputDevicePtr spDevice;
  if (bKeyboard) {
    spDevice = new NiInputDI8Keyboard(pkDescription, pkDIDevice, GetKeyboardUsage());
  } else {
    spDevice = new NiInputDI8Mouse(pkDescription, pkDIDevice, GetMouseUsage());
  }
  // A refused data format or cooperative level leaves a device that cannot
  // work; a failed acquisition is tried again at the next update.
  if (spDevice->GetLastStatus() == NiInputStatus::DEVICE_SETUP_FAILED) {
    m_uiLastStatus = NiInputStatus::DEVICE_CREATE_FAILED;
    return nullptr;
  }
  spDevice->SetStatus(NiInputDevice::STATUS_OPEN);
  if (bKeyboard) {
    HoldKeyboard(spDevice);
    MapKeyboardActions();
  } else {
    HoldMouse(spDevice);
    MapMouseActions();
  }
  // A bare pointer goes out while the local reference ends here, so the caller relies on the
  // system's hold on the device.
  return spDevice;
}

NiInputDevice* NiDI8InputSystem::OpenKeyboard() { return OpenPlainDevice(NiInputDevice::NIID_KEYBOARD); }

NiInputDevice* NiDI8InputSystem::OpenMouse() { return OpenPlainDevice(NiInputDevice::NIID_MOUSE); }

// Gamepads are built during enumeration, so nothing is opened here; the method only looks among
// the held pads. An index of MAX_GAMEPADS or more asks for the first pad held, or null when there
// is none.
NiInputDevice* NiDI8InputSystem::OpenGamePad(uint32_t uiIndex, uint32_t) {
  if (!m_pkDirectInput) {
    m_uiLastStatus = NiInputStatus::INVALID_PARAMETER;
    return nullptr;
  }
  if (uiIndex >= MAX_GAMEPADS) {
    for (uint32_t uiSlot = 0; uiSlot < MAX_GAMEPADS; ++uiSlot) {
      if (GetGamePad(uiSlot)) return GetGamePad(uiSlot);
    }
    return nullptr;
  }
  for (uint32_t uiSlot = 0; uiSlot < MAX_GAMEPADS; ++uiSlot) {
    NiInputDevice* pkPad = GetGamePad(uiSlot);
    if (pkPad && pkPad->GetDescription() && static_cast<uint32_t>(pkPad->GetDescription()->m_iPort) == uiIndex)
      return GetGamePad(uiIndex);
  }
  return nullptr;
}

uint32_t NiDI8InputSystem::HandleDeviceChanges() {
  bool bLost = false;
  // Each device is tried and given its own result as status, even after an earlier one was found
  // lost. Empty slots are skipped.
  auto kReacquire = [&bLost](NiInputDevice* pkDevice) {
    if (!pkDevice) return;
    const uint32_t uiStatus = pkDevice->Reacquire();
    pkDevice->SetStatus(static_cast<int32_t>(uiStatus));
    bLost = bLost || uiStatus == NiInputStatus::DEVICE_LOST;
  };
  kReacquire(GetKeyboard());
  kReacquire(GetMouse());
  for (uint32_t uiSlot = 0; uiSlot < MAX_GAMEPADS; ++uiSlot) kReacquire(GetGamePad(uiSlot));
  if (bLost) m_uiLastStatus = NiInputStatus::DEVICE_LOST;
  return m_uiLastStatus;
}

uint32_t NiDI8InputSystem::ConfigureDevices() {
  if (!m_pkDirectInput) return 0;
  // Any result but DI_OK leaves the pads' present maps alone.
  if (m_pkDirectInput->ConfigureDevices(nullptr, &m_kFormat, DICD_EDIT, this) != DI_OK) return 0;
  // The user's edits change the mapping, so each pad is released, mapped again and acquired again,
  // in the order its first mapping used. A slot that is empty or has no DirectInput device is
  // skipped.
  for (uint32_t uiSlot = 0; uiSlot < MAX_GAMEPADS; ++uiSlot) {
    auto* pkPad = NiDynamicCast<NiInputDI8GamePad>(GetGamePad(uiSlot));
    if (!pkPad || !pkPad->GetDIDevice()) continue;
    IDirectInputDevice8A* pkDevice = pkPad->GetDIDevice();
    pkDevice->Unacquire();
    pkDevice->BuildActionMap(&m_kFormat, nullptr, 0);
    pkDevice->SetActionMap(&m_kFormat, nullptr, 0);
    pkPad->Reacquire();
  }
  if (GetKeyboard()) GetKeyboard()->Reacquire();
  if (GetMouse()) GetMouse()->Reacquire();
  // Reads the devices afresh once all of them have been asked to reacquire.
  UpdateAllDevices();
  return 0;
}
