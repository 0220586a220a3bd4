/*
 * Opens, closes and queries party windows through the XUI manager, doing nothing while no manager
 * exists.
 */
#include "client/features/party/PartyWindows.h"

#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace PartyWindows {

void Close(const std::wstring& kId) {
  if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) pkManager->Close(kId);
}

void Call(const std::wstring& kId) {
  if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) pkManager->Call(kId, false, std::wstring());
}

bool IsActive(const std::wstring& kId) {
  // IsActivate needs a window pointer to fill; only its yes or no answer is used here.
  XUI::CXUI_Wnd* pkWindow = nullptr;
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  return pkManager != nullptr && pkManager->IsActivate(kId, pkWindow);
}

void RunRefreshScripts() {
  // The script expects a window argument, so an empty one is passed.
  CallScript("SetPartyIcon", lwUIWnd(nullptr));
  CallScript("ActivatePremiumUI");
}

}  // namespace PartyWindows
