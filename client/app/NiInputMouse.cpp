/*
 * Holds the mouse's button and axis state and reports it as mapped actions.
 * UpdateActionMappedDevice runs the virtual UpdateDevice, then goes through the mapped actions
 * once for buttons and once for axes, each filtered by ActionMatches. Button calls change only
 * their own low modifier bit, which leaves the keyboard bits that the input system stores above
 * them untouched.
 */
#include "client/app/NiInputMouse.h"

#include "client/app/NiInputKeyboard.h"
#include "client/app/NiInputStatus.h"

NiImplementTypeRecord(NiInputMouse, NiInputDevice);

namespace {

// Semantics in either range are treated as axes; everything else mapped to the mouse is reported
// as a button.
bool IsMouseAxisSemantic(uint32_t uiSemantic) {
  return (uiSemantic >= NiAction::MOUSE_AXIS_X && uiSemantic <= NiAction::MOUSE_AXIS_Z) ||
         (uiSemantic >= 0x40010001 && uiSemantic <= 0x40010003);
}

}  // namespace

void NiInputMouse::ButtonDown(uint32_t uiButton) {
  if (uiButton >= BUTTON_COUNT) return;
  NiInputButton& kButton = m_akButtons[uiButton];
  kButton.SaveLast();
  kButton.ucValue = 255;
  kButton.ucPressed = 1;
  // Stored before the button's own bit is set, so that a fresh press remembers only the other
  // buttons and the keyboard modifiers held with it.
  kButton.uiModifiers = m_uiModifiers;
  m_uiModifiers |= 1u << uiButton;
}

void NiInputMouse::ButtonUp(uint32_t uiButton) {
  if (uiButton >= BUTTON_COUNT) return;
  m_akButtons[uiButton].Release();
  m_uiModifiers &= ~(1u << uiButton);
}

void NiInputMouse::SaveLastState() {
  for (NiInputAxis& kAxis : m_akAxes) kAxis.SaveLast();
  for (NiInputButton& kButton : m_akButtons) kButton.SaveLast();
}

uint32_t NiInputMouse::UpdateActionMappedDevice(NiInputSystem* pkSystem) {
  const uint32_t uiResult = UpdateDevice();
  // A failed update reports nothing, and its status goes back to the caller unchanged.
  if (MappedActions().empty() || uiResult != 0) return uiResult;
  const bool bButtonsFailed = ReportButtonActions(pkSystem) != 0;
  const bool bAxesFailed = ReportAxisActions(pkSystem) != 0;
  return bButtonsFailed || bAxesFailed ? NiInputStatus::MAPPED_REPORT_FAILED : uiResult;
}

uint32_t NiInputMouse::ReportButtonActions(NiInputSystem* pkSystem) {
  for (NiAction* pkAction : MappedActions()) {
    if (IsMouseAxisSemantic(pkAction->m_uiSemantic)) continue;
    if (!ActionMatches(*pkAction, pkAction->m_uiMouseModifiers)) continue;
    // GetButton wraps the control at 8, so an index past the last button cannot read outside the
    // array.
    ReportButtonAction(*pkSystem, *this, *pkAction, GetButton(static_cast<uint32_t>(pkAction->m_iControl)), false);
  }
  return 0;
}

uint32_t NiInputMouse::ReportAxisActions(NiInputSystem* pkSystem) {
  for (NiAction* pkAction : MappedActions()) {
    if (!IsMouseAxisSemantic(pkAction->m_uiSemantic)) continue;
    if (!ActionMatches(*pkAction, pkAction->m_uiMouseModifiers)) continue;
    ReportAxisAction(*pkSystem, *this, *pkAction, GetAxis(static_cast<uint32_t>(pkAction->m_iControl)));
  }
  return 0;
}

bool NiInputMouse::IsControlMapped(int32_t iControl, uint32_t uiSemantic, bool bUseModifiers,
                                   uint32_t uiModifiers) const {
  // Conflicts are judged by the mouse modifiers, the same field that the two report methods match
  // against.
  return IsMappedWithSameModifiers(*this, iControl, uiSemantic, bUseModifiers, uiModifiers,
                                   &NiAction::m_uiMouseModifiers);
}
