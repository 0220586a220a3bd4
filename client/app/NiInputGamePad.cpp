/*
 * Keeps the state of a gamepad's buttons and stick axes and reports it to the input system as
 * mapped actions. A reader feeds raw values through SetButton, ReleaseButton and SetStickAxis;
 * UpdateActionMappedDevice then updates the device and walks the mapped actions twice, for buttons
 * and for sticks. The pressed buttons double as the modifier bits that ActionMatches tests.
 */
#include "client/app/NiInputGamePad.h"

#include "client/app/NiInputStatus.h"

NiImplementTypeRecord(NiInputGamePad, NiInputDevice);

namespace {

bool IsStickSemantic(uint32_t uiSemantic) {
  return uiSemantic >= NiAction::PAD_AXIS_1 && uiSemantic <= NiAction::PAD_AXIS_1 + 7;
}

}  // namespace

NiInputGamePad::NiInputGamePad(Description* pkDescription, int32_t iAxisLow, int32_t iAxisHigh)
    : NiInputDevice(pkDescription) {
  for (NiInputAxis& kAxis : m_akAxes) {
    kAxis.iRawLow = kAxis.iLow = iAxisLow;
    kAxis.iRawHigh = kAxis.iHigh = iAxisHigh;
  }
}

// The position in this table is the index into the axis array: 0x20001 gives axis 2. The -1 for an
// unlisted control makes ReportAxisActions skip the action.
int32_t NiInputGamePad::AxisOfControl(int32_t iControl) {
  static const int32_t aiControls[] = {0x10001, 0x10002, 0x20001, 0x20002, 0x40001, 0x40002, 0x80001, 0x80002};
  for (int32_t i = 0; i < 8; ++i) {
    if (aiControls[i] == iControl) return i;
  }
  return -1;
}

void NiInputGamePad::SetButton(uint32_t uiButton, uint8_t ucValue) {
  if (uiButton >= BUTTON_COUNT) return;
  NiInputButton& kButton = m_akButtons[uiButton];
  kButton.SaveLast();
  kButton.ucValue = ucValue;
  // Taken before the button's own bit is added, so a fresh press remembers just the other buttons
  // that were down.
  kButton.uiModifiers = m_uiModifiers;
  const uint32_t uiBit = 1u << uiButton;
  if (ucValue < PRESS_THRESHOLD) {
    kButton.ucPressed = 0;
    m_uiModifiers &= ~uiBit;
    m_uiButtonsDown &= ~uiBit;
    return;
  }
  kButton.ucPressed = 1;
  m_uiModifiers |= uiBit;
  // A button that stays down while its value changes, say from 40 to 200, is not counted as going
  // down again.
  if (!(m_uiButtonsDown & uiBit)) {
    m_uiButtonsWentDown |= uiBit;
    m_uiButtonsDown |= uiBit;
  }
}

void NiInputGamePad::ReleaseButton(uint32_t uiButton) {
  if (uiButton >= BUTTON_COUNT) return;
  m_akButtons[uiButton].Release();
  const uint32_t uiBit = 1u << uiButton;
  m_uiModifiers &= ~uiBit;
  m_uiButtonsDown &= ~uiBit;
  // The released button is also removed from the modifiers that the other buttons remembered at
  // their press.
  for (NiInputButton& kOther : m_akButtons) kOther.uiModifiers &= ~uiBit;
}

void NiInputGamePad::SetStickAxis(uint32_t uiAxis, int32_t iRaw) {
  if (uiAxis >= AXIS_COUNT) return;
  NiInputAxis& kAxis = m_akAxes[uiAxis];
  kAxis.SaveLast();
  kAxis.iRawValue = iRaw;
  // Mirrors the value within the raw range: with -1000 to 1000, 600 becomes -600. The stored raw
  // value stays unmirrored.
  if (m_uiInvertedAxes & (1u << uiAxis)) iRaw = kAxis.iRawHigh + kAxis.iRawLow - iRaw;
  const float fSpan = static_cast<float>(kAxis.iRawHigh - kAxis.iRawLow);
  const float fT = fSpan != 0.0f ? static_cast<float>(iRaw - kAxis.iRawLow) / fSpan : 0.5f;
  // The dead zone covers the middle fifth, 0.4 to 0.6, and yields the centre. Outside it the rest
  // is stretched so that the output starts at the centre without a jump and still reaches both
  // ends. With -1000 to 1000 for both ranges, raw 600 is 0.8 of the span, becomes 0.75 and comes
  // out as about 500.
  const float fUpper = 0.5f + DEAD_ZONE / 2.0f;
  const float fLower = 0.5f - DEAD_ZONE / 2.0f;
  float fF = 0.5f;
  if (fT > fUpper) {
    fF = (fT - fUpper) * 0.5f / (1.0f - fUpper) + 0.5f;
  } else if (fT < fLower) {
    fF = fT / fLower * 0.5f;
  }
  kAxis.iValue = kAxis.iLow + static_cast<int32_t>(static_cast<float>(kAxis.iHigh - kAxis.iLow) * fF);
}

void NiInputGamePad::SaveLastState() {
  for (NiInputButton& kButton : m_akButtons) kButton.SaveLast();
  for (NiInputAxis& kAxis : m_akAxes) kAxis.SaveLast();
}

uint32_t NiInputGamePad::UpdateDevice() {
  // SetButton only adds bits to this mask, so without the reset old presses would pile up from
  // update to update.
  m_uiButtonsWentDown = 0;
  return 0;
}

uint32_t NiInputGamePad::UpdateActionMappedDevice(NiInputSystem* pkSystem) {
  const uint32_t uiResult = UpdateDevice();
  if (MappedActions().empty() || uiResult != 0) return uiResult;
  // Both results are taken before they are combined, so a failure with the buttons does not keep
  // the axes from being reported.
  const bool bButtonsFailed = ReportButtonActions(pkSystem) != 0;
  const bool bAxesFailed = ReportAxisActions(pkSystem) != 0;
  return bButtonsFailed || bAxesFailed ? NiInputStatus::MAPPED_REPORT_FAILED : 0;
}

uint32_t NiInputGamePad::ReportButtonActions(NiInputSystem* pkSystem) {
  for (NiAction* pkAction : MappedActions()) {
    if (IsStickSemantic(pkAction->m_uiSemantic)) continue;
    // The control indexes the button array directly below, so values outside 0 to 15 have to be
    // dropped here.
    if (pkAction->m_iControl < 0 || pkAction->m_iControl >= static_cast<int32_t>(BUTTON_COUNT)) continue;
    if (!ActionMatches(*pkAction, pkAction->m_uiGamePadModifiers)) continue;
    ReportButtonAction(*pkSystem, *this, *pkAction, m_akButtons[pkAction->m_iControl], true);
  }
  return 0;
}

uint32_t NiInputGamePad::ReportAxisActions(NiInputSystem* pkSystem) {
  for (NiAction* pkAction : MappedActions()) {
    if (!IsStickSemantic(pkAction->m_uiSemantic)) continue;
    const int32_t iAxis = AxisOfControl(pkAction->m_iControl);
    if (iAxis < 0) continue;
    if (!ActionMatches(*pkAction, pkAction->m_uiGamePadModifiers)) continue;
    ReportAxisAction(*pkSystem, *this, *pkAction, m_akAxes[iAxis]);
  }
  return 0;
}
