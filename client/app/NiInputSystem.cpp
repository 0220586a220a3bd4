/*
 * Owns the open devices, the action map and the queue of action data, and drives one update over
 * all of them. SetActionMap attaches each action to the device its semantic belongs to; in mapped
 * mode every update lets the devices call ReportAction, which takes an item from the pool and
 * queues it. The program then walks the queue or pops items from it, and returns popped ones
 * through ReleaseActionData. Queued items need the pool, so they are released before it goes.
 */
#include "client/app/NiInputSystem.h"

#include "client/app/NiActionPool.h"
#include "client/app/NiDI8InputSystem.h"
#include "client/app/NiInputStatus.h"

NiImplementRootTypeRecord(NiInputSystem);

// Having no base record, it ends the walk up the type chain in Create.
const NiTypeRecord NiInputSystem::CreateParams::ms_kTypeRecord("NiInputSystem::CreateParams", nullptr);

namespace {

constexpr size_t kFirstActionDataBlock = 8;
// These nine bits are what SynchronizeModifiers copies to the mouse, shifted left by 8, so they
// land on bits 8 to 16.
constexpr uint32_t kKeyboardModifierBits[] = {1, 2, 4, 8, 16, 32, 64, 128, 256};

// The keyboard modifiers at the last synchronisation, program-wide.
uint32_t& RememberedKeyboardModifiers() {
  static uint32_t uiModifiers = 0;
  return uiModifiers;
}

// The counter is shared by all input systems. It is raised before use, so numbering starts at 1
// and 0 can mean that no number was given.
uint32_t& ActionSequence() {
  static uint32_t uiSequence = 0;
  return uiSequence;
}

bool InSemanticRange(uint32_t uiSemantic, uint32_t uiFirst, uint32_t uiLast) {
  return uiSemantic >= uiFirst && uiSemantic <= uiLast;
}

// A pattern matches when all its bits are set, whatever other bits the semantic has: 0x40010101
// matches 0x40010100.
bool MatchesAllBitsOfAny(uint32_t uiSemantic, std::initializer_list<uint32_t> kPatterns) {
  for (uint32_t uiPattern : kPatterns) {
    if ((uiSemantic & uiPattern) == uiPattern) return true;
  }
  return false;
}

// The control of a gamepad semantic: sticks 1 and 2 by their axis numbers,
// sticks 3 and 4 never match a control.
int32_t GamePadControlOf(uint32_t uiSemantic) {
  // Semantic 0x10000003 gives 0x20001. The -1 entries still let the action be mapped, but
  // AxisOfControl finds no axis for them, so they report nothing. Other semantics are taken as
  // buttons, which the caller must have checked.
  static const int32_t aiSticks[] = {0x10001, 0x10002, 0x20001, 0x20002, -1, -1, -1, -1};
  if (InSemanticRange(uiSemantic, 0x10000001, 0x10000008)) return aiSticks[uiSemantic - 0x10000001];
  return static_cast<int32_t>(uiSemantic - NiAction::PAD_BUTTON_0);
}

}  // namespace

NiInputSystem::CreateParams::~CreateParams() = default;

NiInputSystem::NiInputSystem() = default;

NiInputSystem::~NiInputSystem() {
  m_spActionMap = nullptr;
  // Has to run before the pool is reset: afterwards ReleaseActionData would delete the items
  // instead of putting them back.
  ClearActionData();
  m_spPool.reset();
  NiActionPool::Destroy();
}

NiInputSystem* NiInputSystem::Create(CreateParams* pkParams) {
  if (!pkParams) return nullptr;
  // Walks from the actual type towards the root, so parameters of a class derived from
  // DI8CreateParams are accepted as well. The records are compared by address, and the downcast is
  // made only after a match. Unknown parameter types give null.
  for (const NiTypeRecord* pkRecord = pkParams->GetTypeRecord(); pkRecord; pkRecord = pkRecord->GetBase()) {
    if (pkRecord == &NiDI8InputSystem::DI8CreateParams::ms_kTypeRecord)
      return NiDI8InputSystem::Create(static_cast<NiDI8InputSystem::DI8CreateParams*>(pkParams));
  }
  return nullptr;
}

NiInputDevice* NiInputSystem::OpenDevice(int32_t eType, uint32_t uiIndex, uint32_t uiSlot) {
  switch (eType) {
    case NiInputDevice::NIID_KEYBOARD: return OpenKeyboard();
    case NiInputDevice::NIID_MOUSE: return OpenMouse();
    case NiInputDevice::NIID_GAMEPAD: return OpenGamePad(uiIndex, uiSlot);
    default:
      m_uiLastStatus = NiInputStatus::INVALID_DEVICE;
      return nullptr;
  }
}

// Only drops the system's own reference, so a caller that holds a plain pointer must not count on
// the device afterwards. A null or unknown device changes nothing, and the result is 0 either way.
uint32_t NiInputSystem::CloseDevice(NiInputDevice* pkDevice) {
  if (pkDevice && pkDevice == m_spKeyboard) m_spKeyboard = nullptr;
  if (pkDevice && pkDevice == m_spMouse) m_spMouse = nullptr;
  for (NiInputDevicePtr& spPad : m_aspGamePads) {
    if (pkDevice && pkDevice == spPad) spPad = nullptr;
  }
  return 0;
}

// The description's port serves as the gamepad index.
NiInputDevice* NiInputSystem::OpenGamePadFor(NiInputDevice::Description* pkDescription) {
  if (!pkDescription) return nullptr;
  return OpenGamePad(static_cast<uint32_t>(pkDescription->m_iPort), static_cast<uint32_t>(pkDescription->m_iSlot));
}

// This class has no gamepads, mice or keyboards of its own to open, so these three defaults just
// record UNSUPPORTED and return null.
NiInputDevice* NiInputSystem::OpenGamePad(uint32_t, uint32_t) {
  m_uiLastStatus = NiInputStatus::UNSUPPORTED;
  return nullptr;
}

NiInputDevice* NiInputSystem::OpenMouse() {
  m_uiLastStatus = NiInputStatus::UNSUPPORTED;
  return nullptr;
}

NiInputDevice* NiInputSystem::OpenKeyboard() {
  m_uiLastStatus = NiInputStatus::UNSUPPORTED;
  return nullptr;
}

NiInputDevice* NiInputSystem::GetGamePad(uint32_t uiSlot) const {
  return uiSlot < MAX_GAMEPADS ? static_cast<NiInputDevice*>(m_aspGamePads[uiSlot]) : nullptr;
}

void NiInputSystem::HoldGamePad(uint32_t uiSlot, NiInputDevice* pkGamePad) {
  if (uiSlot < MAX_GAMEPADS) m_aspGamePads[uiSlot] = pkGamePad;
}

uint32_t NiInputSystem::UpdateOne(NiInputDevice* pkDevice, Update eUpdate) {
  if (!pkDevice) return 0;
  return eUpdate == Update::Mapped ? pkDevice->UpdateActionMappedDevice(this) : pkDevice->UpdateDevice();
}

// The keyboard goes first so that its modifiers reach the mouse before the mouse reports its
// actions. After a lost keyboard they are not copied, and the mouse keeps the earlier ones.
uint32_t NiInputSystem::UpdateDevices(Update eUpdate) {
  m_uiLastStatus = 0;
  bool bLost = false;
  if (m_spKeyboard) {
    const uint32_t uiResult = UpdateOne(m_spKeyboard, eUpdate);
    bLost = uiResult == NiInputStatus::DEVICE_LOST;
    if (!bLost) SynchronizeModifiers();
  }
  // The update stands to the left of the or, so it runs even when an earlier device was already
  // lost.
  bLost = UpdateOne(m_spMouse, eUpdate) == NiInputStatus::DEVICE_LOST || bLost;
  for (NiInputDevicePtr& spPad : m_aspGamePads) bLost = UpdateOne(spPad, eUpdate) == NiInputStatus::DEVICE_LOST || bLost;
  if (bLost) m_uiLastStatus = NiInputStatus::DEVICE_LOST;
  return m_uiLastStatus;
}

uint32_t NiInputSystem::UpdateAllDevices() { return UpdateDevices(Update::Immediate); }

uint32_t NiInputSystem::UpdateActionMap() { return UpdateDevices(Update::Mapped); }

// Copies only the bits that changed since the last call. With 1 remembered and 3 on the keyboard,
// bit 2 is new and the mouse gains 0x200; its button bits in the low byte stay as they are.
void NiInputSystem::SynchronizeModifiers() {
  if (!m_spKeyboard || !m_spMouse) return;
  const uint32_t uiKeyboard = m_spKeyboard->GetModifiers();
  uint32_t& uiRemembered = RememberedKeyboardModifiers();
  uint32_t uiMouse = m_spMouse->GetModifiers();
  for (uint32_t uiBit : kKeyboardModifierBits) {
    if ((uiKeyboard & uiBit) == (uiRemembered & uiBit)) continue;
    if (uiKeyboard & uiBit) {
      uiMouse |= uiBit << 8;
    } else {
      uiMouse &= ~(uiBit << 8);
    }
  }
  m_spMouse->SetModifiers(uiMouse);
  uiRemembered = uiKeyboard;
}

// Afterwards the modifier keys that are down count as changed, so the next synchronisation sets
// their bits in the mouse again.
void NiInputSystem::ForgetRememberedModifiers() { RememberedKeyboardModifiers() = 0; }

uint32_t NiInputSystem::SetActionMap(NiActionMap* pkMap) {
  // The same map is not mapped again, so actions added to it later are not picked up by another
  // call with it.
  if (pkMap == m_spActionMap) return 0;
  if (!pkMap) {
    m_spActionMap = nullptr;
    if (m_eMode == MAPPED) {
      ClearActionData();
      // The devices hold plain pointers to the map's actions, so their lists must not outlive it.
      // Clearing a list drops the pointers without reading the actions.
      if (m_spKeyboard) m_spKeyboard->ClearMappedActions();
      if (m_spMouse) m_spMouse->ClearMappedActions();
      for (NiInputDevicePtr& spPad : m_aspGamePads) {
        if (spPad) spPad->ClearMappedActions();
      }
      m_spPool.reset();
      m_eMode = IMMEDIATE;
    }
    return 0;
  }
  m_spActionMap = pkMap;
  m_eMode = MAPPED;
  if (!m_spPool) m_spPool = std::make_unique<NiTPool<NiActionData>>(kFirstActionDataBlock);
  uint32_t uiResult = 0;
  // All device kinds are mapped before a result is chosen. If several fail, the keyboard's code
  // wins over the mouse's, and the mouse's over the gamepads'.
  const bool bKeyboardFailed = MapKeyboardActions() != 0;
  const bool bMouseFailed = MapMouseActions() != 0;
  bool bPadFailed = false;
  for (NiInputDevicePtr& spPad : m_aspGamePads) {
    if (spPad) bPadFailed = MapGamePadActions(spPad) != 0 || bPadFailed;
  }
  if (bKeyboardFailed) {
    uiResult = NiInputStatus::KEYBOARD_MAPPING_FAILED;
  } else if (bMouseFailed) {
    uiResult = NiInputStatus::MOUSE_MAPPING_FAILED;
  } else if (bPadFailed) {
    uiResult = NiInputStatus::GAMEPAD_MAPPING_FAILED;
  }
  m_uiLastStatus = uiResult;
  return uiResult;
}

void NiInputSystem::AttachAction(NiInputDevice& kDevice, NiAction& kAction, int32_t iControl, uint32_t uiModifiers) {
  // On a conflict the action keeps its old control and status; only the system's last status tells
  // of it. The first action on a control wins, so the order within the map matters.
  if (kDevice.IsControlMapped(iControl, kAction.m_uiSemantic, kAction.HasFlag(NiAction::USE_MODIFIERS), uiModifiers)) {
    m_uiLastStatus = NiInputStatus::CONTROL_CONFLICT;
    return;
  }
  kAction.m_iControl = iControl;
  const uint32_t uiAdded = kDevice.AddMappedAction(&kAction);
  if (uiAdded != 0) {
    m_uiLastStatus = uiAdded;
    kAction.m_iStatus = NiAction::REFUSED;
    return;
  }
  kAction.m_iStatus = NiAction::MAPPED;
}

uint32_t NiInputSystem::MapKeyboardActions() {
  if (!m_spActionMap) return NiInputStatus::NO_ACTION_MAP;
  if (!m_spKeyboard) return 0;
  m_spKeyboard->ClearMappedActions();
  for (uint32_t i = 0; i < m_spActionMap->GetActionCount(); ++i) {
    NiAction* pkAction = m_spActionMap->GetAction(i);
    if (!pkAction || !(pkAction->m_uiSemantic & NiAction::KEY)) continue;
    // Both bits of 0x20010000 have to be set, so 0x20010005 is marked as not supported and never
    // reaches the keyboard.
    if ((pkAction->m_uiSemantic & 0x20010000) == 0x20010000) {
      pkAction->m_iStatus = NiAction::NOT_SUPPORTED;
      continue;
    }
    // What is left of the semantic without the KEY bits is the key code that the keyboard looks up
    // when it reports.
    AttachAction(*m_spKeyboard, *pkAction, static_cast<int32_t>(pkAction->m_uiSemantic & ~NiAction::KEY),
                 pkAction->m_uiKeyboardModifiers);
  }
  return m_uiLastStatus;
}

uint32_t NiInputSystem::MapMouseActions() {
  if (!m_spActionMap) return NiInputStatus::NO_ACTION_MAP;
  if (!m_spMouse) return 0;
  m_spMouse->ClearMappedActions();
  for (uint32_t i = 0; i < m_spActionMap->GetActionCount(); ++i) {
    NiAction* pkAction = m_spActionMap->GetAction(i);
    if (!pkAction || !(pkAction->m_uiSemantic & NiAction::MOUSE)) continue;
    const uint32_t uiSemantic = pkAction->m_uiSemantic;
    int32_t iControl;
    if (InSemanticRange(uiSemantic, NiAction::MOUSE_AXIS_X, NiAction::MOUSE_AXIS_Z)) {
      // Axes and buttons are both numbered from 0 here, matching the indices that GetAxis and
      // GetButton take; the semantic later tells which of the two is meant.
      iControl = static_cast<int32_t>(uiSemantic - NiAction::MOUSE_AXIS_X);
    } else if (InSemanticRange(uiSemantic, NiAction::MOUSE_BUTTON_0, NiAction::MOUSE_BUTTON_0 + 7)) {
      iControl = static_cast<int32_t>(uiSemantic - NiAction::MOUSE_BUTTON_0);
    } else {
      // Semantics recognised as mouse input but not offered are marked; others are skipped with
      // their status unchanged.
      if (MatchesAllBitsOfAny(uiSemantic, {0x40010100, 0x40010001, 0x40010002, 0x40010003}))
        pkAction->m_iStatus = NiAction::NOT_SUPPORTED;
      continue;
    }
    AttachAction(*m_spMouse, *pkAction, iControl, pkAction->m_uiMouseModifiers);
  }
  return m_uiLastStatus;
}

// Unlike the keyboard and mouse, this makes no conflict check, so several actions can share one
// button. The result is 0 even if actions were refused; that shows only in each action's status.
// Calling it without a map or a gamepad does nothing.
uint32_t NiInputSystem::MapGamePadActions(NiInputDevice* pkGamePad) {
  if (!m_spActionMap || !pkGamePad) return 0;
  pkGamePad->ClearMappedActions();
  for (uint32_t i = 0; i < m_spActionMap->GetActionCount(); ++i) {
    NiAction* pkAction = m_spActionMap->GetAction(i);
    if (!pkAction || !(pkAction->m_uiSemantic & NiAction::GAMEPAD)) continue;
    const uint32_t uiSemantic = pkAction->m_uiSemantic;
    if (!InSemanticRange(uiSemantic, NiAction::PAD_AXIS_1, NiAction::PAD_AXIS_1 + 7) &&
        !InSemanticRange(uiSemantic, NiAction::PAD_BUTTON_0, NiAction::PAD_BUTTON_0 + 15)) {
      if (MatchesAllBitsOfAny(uiSemantic, {0x10010100, 0x10010000, 0x10010001, 0x10010002, 0x10010003, 0x10001004,
                                           0x10001005, 0x10001006, 0x10001007}))
        pkAction->m_iStatus = NiAction::NOT_SUPPORTED;
      continue;
    }
    if (pkGamePad->AddMappedAction(pkAction) != 0) {
      pkAction->m_iStatus = NiAction::REFUSED;
      continue;
    }
    pkAction->m_iControl = GamePadControlOf(uiSemantic);
    pkAction->m_iStatus = NiAction::MAPPED;
  }
  return 0;
}

// The caller takes over the item and has to hand it to ReleaseActionData. The cursor restarts
// because removing the front shifts the position of every item behind it.
NiActionData* NiInputSystem::PopActionData() {
  if (m_kActionData.empty()) return nullptr;
  NiActionData* pkData = m_kActionData.front();
  m_kActionData.pop_front();
  m_uiActionDataCursor = 0;
  return pkData;
}

NiActionData* NiInputSystem::GetFirstActionData() {
  m_uiActionDataCursor = 0;
  return GetNextActionData();
}

// Items stay in the queue and still belong to the system, so the pointer must not be released by
// the caller. Null marks the end.
NiActionData* NiInputSystem::GetNextActionData() {
  if (m_uiActionDataCursor >= m_kActionData.size()) return nullptr;
  return m_kActionData[m_uiActionDataCursor++];
}

void NiInputSystem::ClearActionData() {
  for (NiActionData* pkData : m_kActionData) ReleaseActionData(pkData);
  m_kActionData.clear();
  m_uiActionDataCursor = 0;
}

void NiInputSystem::ReleaseActionData(NiActionData* pkData) {
  if (!pkData) return;
  if (m_spPool) {
    m_spPool->Put(pkData);
  } else {
    delete pkData;
  }
}

uint32_t NiInputSystem::ReportAction(NiInputDevice* pkDevice, uint32_t uiAppData, uint32_t uiSequence, int32_t iValue,
                                     uint32_t uiContext) {
  // The pool exists only once an action map has been set; without one the report is dropped and
  // still counts as success.
  if (!m_spPool) return 0;
  NiActionData* pkData = m_spPool->Get();
  if (!pkData) {
    m_uiLastStatus = NiInputStatus::OUT_OF_MEMORY;
    return m_uiLastStatus;
  }
  // The item may have been used before, so old values are wiped before the new ones are set.
  pkData->Clear();
  pkData->SetAppData(uiAppData);
  pkData->SetDeviceID(pkDevice ? pkDevice->GetDeviceID() : 0);
  pkData->SetDataValue(iValue);
  pkData->SetContext(uiContext);
  pkData->SetSequence(uiSequence != 0 ? uiSequence : ++ActionSequence());
  m_kActionData.push_back(pkData);
  return 0;
}

uint32_t NiInputSystem::Initialize(CreateParams* pkParams) {
  if (!pkParams) {
    m_uiLastStatus = NiInputStatus::INVALID_PARAMETER;
    return m_uiLastStatus;
  }
  m_pkRenderer = pkParams->GetRenderer();
  m_uiKeyboardUsage = pkParams->GetKeyboardUsage();
  m_uiMouseUsage = pkParams->GetMouseUsage();
  m_uiGamePadUsage = pkParams->GetGamePadUsage();
  m_iAxisRangeLow = pkParams->GetAxisRangeLow();
  m_iAxisRangeHigh = pkParams->GetAxisRangeHigh();
  // Takes the map and switches the mode but attaches no action to a device; that is left to the
  // Map functions. A later SetActionMap with this same map returns at once.
  m_spActionMap = pkParams->GetActionMap();
  if (m_spActionMap) {
    m_eMode = MAPPED;
    if (!m_spPool) m_spPool = std::make_unique<NiTPool<NiActionData>>(kFirstActionDataBlock);
  }
  return m_uiLastStatus;
}

// Lets go of the devices and the list of available ones. The action map, queue and pool stay until
// the destructor runs.
void NiInputSystem::Shutdown() {
  m_spKeyboard = nullptr;
  m_spMouse = nullptr;
  for (NiInputDevicePtr& spPad : m_aspGamePads) spPad = nullptr;
  m_kAvailable.clear();
  m_uiAvailableCursor = 0;
}

// A null description is not added, but the current count is still returned.
uint32_t NiInputSystem::AddAvailableDevice(NiInputDevice::Description* pkDescription) {
  if (pkDescription) m_kAvailable.emplace_back(pkDescription);
  return static_cast<uint32_t>(m_kAvailable.size());
}

void NiInputSystem::RemoveAvailableDevice(int32_t iPort, int32_t iSlot) {
  for (auto it = m_kAvailable.begin(); it != m_kAvailable.end(); ++it) {
    if ((*it)->m_iPort == iPort && (*it)->m_iSlot == iSlot) {
      m_kAvailable.erase(it);
      // Erasing invalidates the iterator, so the search has to stop at the first match.
      return;
    }
  }
}

NiInputDevice::Description* NiInputSystem::GetFirstAvailableDevice() {
  m_uiAvailableCursor = 0;
  return GetNextAvailableDevice();
}

NiInputDevice::Description* NiInputSystem::GetNextAvailableDevice() {
  if (m_uiAvailableCursor >= m_kAvailable.size()) return nullptr;
  return m_kAvailable[m_uiAvailableCursor++];
}

// Returns a borrowed pointer that the list keeps alive; a caller that needs it beyond a removal or
// Shutdown has to hold its own reference.
NiInputDevice::Description* NiInputSystem::FindAvailableDevice(int32_t iPort, int32_t iSlot) const {
  for (const auto& spDescription : m_kAvailable) {
    if (spDescription->m_iPort == iPort && spDescription->m_iSlot == iSlot) return spDescription;
  }
  return nullptr;
}
