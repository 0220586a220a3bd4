/*
 * Finds the gauge window, opens it if it is not active, and restarts its bar. Showing the gauge
 * and setting its time share one helper and differ only in the length they pass.
 */
#include "client/uiscript/ComboChargeGauge.h"

#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const wchar_t kGaugeId[] = L"FRM_COMBO_CHARGE_GAUGE";

void RestartBar(int32_t iLength) {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkGauge = kManager.FindActive(kGaugeId);
  if (!pkGauge) pkGauge = kManager.Activate(kGaugeId, false, L"");
  // Each step hands a null on, so a missing window or control just leaves the bar alone.
  XUI::CXUI_Wnd* pkBack = pkGauge ? pkGauge->GetControl(L"BG_BAR") : nullptr;
  XUI::CXUI_Wnd* pkBar = pkBack ? pkBack->GetControl(L"ANIBAR") : nullptr;
  if (pkBar) lwUIWnd(pkBar).SetStartTime(iLength);
}

}  // namespace

void ShowComboChargeGauge() { RestartBar(0); }

void SetComboChargeGaugeTime(float fValue) { RestartBar(static_cast<int32_t>(fValue)); }

void CloseComboChargeGauge() { XUI::CXUI_Manager::Instance().Close(kGaugeId); }
