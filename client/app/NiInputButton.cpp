/*
 * Decides whether a mapped button or axis has something to report in this update, and with which
 * value. Both functions compare the current state with the saved last one, so the device must have
 * refreshed both before calling. Whatever passes goes to the input system with the action's
 * application data and context.
 */
#include "client/app/NiInputButton.h"

#include "client/app/NiAction.h"
#include "client/app/NiInputSystem.h"

void ReportButtonAction(NiInputSystem& kSystem, NiInputDevice& kDevice, const NiAction& kAction,
                        const NiInputButton& kButton, bool bGamePad) {
  const bool bRange = bGamePad && kAction.HasFlag(NiAction::RANGE);
  int32_t iValue = kButton.ucValue;
  if (bRange && !kAction.IsInRange(iValue)) iValue = 0;
  bool bReport = kAction.HasFlag(NiAction::CONTINUOUS);
  if (!bReport && bRange) {
    // Only crossing the range boundary counts. With a range of 100 to 200, going from 50 to 150
    // reports 150, and going back reports 0.
    bReport = kAction.IsInRange(kButton.ucValue) != kAction.IsInRange(kButton.ucLastValue);
  } else if (!bReport && bGamePad && kAction.HasFlag(NiAction::VALUE_CHANGE)) {
    bReport = kButton.ucValue != kButton.ucLastValue;
  } else if (!bReport) {
    bReport = kButton.WentDown() || kButton.WentUp();
  }
  if (!bReport) return;
  if (kButton.IsDown() && kAction.HasFlag(NiAction::RETURN_BOOLEAN)) iValue = 1;
  kSystem.ReportAction(&kDevice, kAction.m_uiAppData, 0, iValue, kAction.m_uiContext);
}

void ReportAxisAction(NiInputSystem& kSystem, NiInputDevice& kDevice, const NiAction& kAction,
                      const NiInputAxis& kAxis) {
  const bool bContinuous = kAction.HasFlag(NiAction::CONTINUOUS);
  if (kAxis.iValue == kAxis.iLastValue && !bContinuous) return;
  int32_t iValue = kAxis.iValue;
  // RANGE takes precedence over RETURN_BOOLEAN, and the result is 1 or 0, not the axis value.
  if (kAction.HasFlag(NiAction::RANGE)) {
    const bool bInside = kAction.IsInRange(kAxis.iValue);
    if (!bContinuous && bInside == kAction.IsInRange(kAxis.iLastValue)) return;
    iValue = bInside ? 1 : 0;
  } else if (kAction.HasFlag(NiAction::RETURN_BOOLEAN)) {
    iValue = kAxis.iValue != 0 ? 1 : 0;
  }
  kSystem.ReportAction(&kDevice, kAction.m_uiAppData, 0, iValue, kAction.m_uiContext);
}
