#include "client/features/trade/WindowChildren.h"

#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

XUI::CXUI_Wnd* FindActiveWindow(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  return pkManager != nullptr ? pkManager->FindActive(pcId) : nullptr;
}

XUI::CXUI_Wnd* FindChild(XUI::CXUI_Wnd* pkParent, const std::wstring& kId) {
  return pkParent != nullptr ? pkParent->GetControl(kId) : nullptr;
}

XUI::CXUI_CheckButton* FindCheckButton(XUI::CXUI_Wnd* pkParent, const std::wstring& kId) {
  return dynamic_cast<XUI::CXUI_CheckButton*>(FindChild(pkParent, kId));
}

void SetChildText(XUI::CXUI_Wnd* pkParent, const std::wstring& kId, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkWnd = FindChild(pkParent, kId)) pkWnd->VSetText(kText);
}

void EnableChild(XUI::CXUI_Wnd* pkParent, const std::wstring& kId, bool bEnable) {
  if (XUI::CXUI_Wnd* pkWnd = FindChild(pkParent, kId)) pkWnd->SetEnable(bEnable);
}

void ShowChild(XUI::CXUI_Wnd* pkParent, const std::wstring& kId, bool bShow) {
  if (XUI::CXUI_Wnd* pkWnd = FindChild(pkParent, kId)) pkWnd->VVisible(bShow);
}
