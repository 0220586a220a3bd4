/*
 * Opens, restarts and closes windows that hold a running bar, and drives the combo charge gauge
 * through them. The restart looks for the bar by name inside the window's background, and the
 * service that runs it gets the length.
 */
#include "base/util/Saturate.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const wchar_t kComboChargeGaugeId[] = L"FRM_COMBO_CHARGE_GAUGE";

}  // namespace

void QdActor::RestartWindowBar(const wchar_t* pcWindow, int32_t iLength, bool bShow) {
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkWindow = nullptr;
  // A window already open is reused, and only a closed one is activated; bShow then decides
  // whether it is also made visible.
  if (!kWindows.IsActivate(pcWindow, pkWindow)) pkWindow = kWindows.Activate(pcWindow, false, L"");
  if (pkWindow != nullptr && bShow) pkWindow->VVisible(true);
  // A missing window or child ends the restart.
  XUI::CXUI_Wnd* pkBack = pkWindow != nullptr ? pkWindow->GetControl(L"BG_BAR") : nullptr;
  XUI::CXUI_Wnd* pkBar = pkBack != nullptr ? pkBack->GetControl(L"ANIBAR") : nullptr;
  ActorServices& kServices = ActorServices::Get();
  if (pkBar != nullptr && kServices.restartBar) kServices.restartBar(pkBar, iLength);
}

void QdActor::CloseOpenWindow(const wchar_t* pcWindow) {
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkWindow = nullptr;
  if (kWindows.IsActivate(pcWindow, pkWindow)) kWindows.Close(pcWindow);
}

void QdActor::ShowComboChargeGauge() { RestartWindowBar(kComboChargeGaugeId, 0, false); }

void QdActor::SetComboChargeGaugeTime(float fValue) {
  // A float too large for int32_t is held at the limit, as a plain cast would be undefined.
  RestartWindowBar(kComboChargeGaugeId, Kt::SaturateToInt32(fValue), false);
}

void QdActor::CloseComboChargeGauge() { CloseOpenWindow(kComboChargeGaugeId); }
