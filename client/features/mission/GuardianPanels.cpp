#include "client/features/mission/GuardianPanels.h"

#include <string>

#include "client/features/mission/QdMissionMgr.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace GuardianPanels {

void RefreshPointText(XUI::CXUI_Wnd* pkWindow) {
  XUI::CXUI_Wnd* pkPoint = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_POINT") : nullptr;
  if (pkPoint != nullptr) pkPoint->VSetText(std::to_wstring(GetDefencePoint()));
}

void RefreshOpenPointTexts() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  for (const wchar_t* pcId : {L"SFRM_DEFENCE_LEARNSKILL", L"SFRM_INSTALL_GUARDIAN", L"SFRM_UPGRADE_GUARDIAN"}) {
    RefreshPointText(pkManager->FindActive(pcId));
  }
}

}  // namespace GuardianPanels
