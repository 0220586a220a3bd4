#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const wchar_t kComboChargeGaugeId[] = L"FRM_COMBO_CHARGE_GAUGE";

// A missing window or child ends the restart.
void RestartComboChargeBar(int32_t iLength) {
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkGauge = nullptr;
  if (!kWindows.IsActivate(kComboChargeGaugeId, pkGauge)) pkGauge = kWindows.Activate(kComboChargeGaugeId, false, L"");
  XUI::CXUI_Wnd* pkBack = pkGauge != nullptr ? pkGauge->GetControl(L"BG_BAR") : nullptr;
  XUI::CXUI_Wnd* pkBar = pkBack != nullptr ? pkBack->GetControl(L"ANIBAR") : nullptr;
  ActorServices& kServices = ActorServices::Get();
  if (pkBar != nullptr && kServices.restartBar) kServices.restartBar(pkBar, iLength);
}

}  // namespace

void QdActor::ShowComboChargeGauge() { RestartComboChargeBar(0); }

void QdActor::SetComboChargeGaugeTime(float fValue) { RestartComboChargeBar(static_cast<int32_t>(fValue)); }

void QdActor::CloseComboChargeGauge() {
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkGauge = nullptr;
  if (kWindows.IsActivate(kComboChargeGaugeId, pkGauge)) kWindows.Close(kComboChargeGaugeId);
}
