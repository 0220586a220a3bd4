/*
 * Holds what the input devices share: a description with its list of controls, an id built from
 * port and slot, and the test that decides whether a mapped action may report now. A device marks
 * its description as in use for as long as it lives. Mapped actions are kept as plain pointers, so
 * their owner has to keep them alive while they are listed.
 */
#include "client/app/NiInputDevice.h"

#include "client/app/NiInputStatus.h"

NiImplementRootTypeRecord(NiInputDevice);

NiInputDevice::Description::Description(int32_t eType, int32_t iPort, int32_t iSlot, const char* pcProduct,
                                        const char* pcInstance)
    : m_eType(eType),
      m_iPort(iPort),
      m_iSlot(iSlot),
      m_kProductName(pcProduct ? pcProduct : ""),
      m_kInstanceName(pcInstance ? pcInstance : "") {}

void NiInputDevice::Description::AddControl(const std::string& kName, int32_t eKind, uint32_t uiFlags,
                                            uint32_t uiObjectType) {
  // The object type is not compared, so a repeated control keeps the type it was first added with.
  for (const ControlDesc& kControl : m_kControls) {
    if (kControl.kName == kName && kControl.eKind == eKind && kControl.uiFlags == uiFlags) return;
  }
  ControlDesc kControl;
  kControl.iIndex = static_cast<int32_t>(m_kControls.size());
  kControl.kName = kName;
  kControl.eKind = eKind;
  kControl.uiFlags = uiFlags;
  kControl.uiObjectType = uiObjectType;
  m_kControls.push_back(kControl);
}

NiInputDevice::NiInputDevice(Description* pkDescription) : m_spDescription(pkDescription) {
  if (pkDescription) pkDescription->m_bInUse = true;
}

NiInputDevice::~NiInputDevice() {
  if (m_spDescription) m_spDescription->m_bInUse = false;
}

uint32_t NiInputDevice::GetDeviceID() const {
  if (!m_spDescription) return 0;
  // Slot 1 and port 2 give 0x10002. Slot 0 with port 0 gives 0, the same as a device without a
  // description.
  return (static_cast<uint32_t>(m_spDescription->m_iSlot) << 16) | static_cast<uint32_t>(m_spDescription->m_iPort);
}

bool NiInputDevice::IsControlMapped(int32_t, uint32_t, bool, uint32_t) const { return false; }

uint32_t NiInputDevice::AddMappedAction(NiAction* pkAction) {
  if (!pkAction) return NiInputStatus::INVALID_PARAMETER;
  m_kMappedActions.push_back(pkAction);
  return 0;
}

bool NiInputDevice::ActionMatches(const NiAction& kAction, uint32_t uiActionModifiers) const {
  if (kAction.HasFlag(NiAction::DEVICE_SPECIFIC) && kAction.m_uiDeviceID != GetDeviceID()) return false;
  if (!kAction.HasFlag(NiAction::USE_MODIFIERS)) return true;
  // A pressed pad button sets its own modifier bit. An action on button 3 that asks for button 0
  // (modifiers 1) therefore matches with 1 or with 9.
  const uint32_t uiOwnBit = 1u << (static_cast<uint32_t>(kAction.m_iControl) % 32);
  return m_uiModifiers == uiActionModifiers || m_uiModifiers == (uiActionModifiers | uiOwnBit);
}
