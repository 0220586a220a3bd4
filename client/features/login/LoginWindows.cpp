/*
 * Null-tolerant helpers that the login screens use to reach child controls and to keep a number or
 * GUID in a window's raw custom data. Setters store the value's bytes and getters accept them only
 * at the exact size, so a window must be read back with the type it was written with. Missing
 * windows or children are skipped silently, which lets callers chain lookups without checks.
 */
#include "client/features/login/LoginWindows.h"

#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace loginui {

uint16_t WindowNumber(const XUI::CXUI_Wnd* pkWnd) {
  uint16_t usNumber = 0;
  // The size test precedes the copy, so a 4-byte pair, as LoginToChannel reads, gives 0 here and
  // not its first half.
  if (!pkWnd || pkWnd->GetCustomDataSize() != sizeof(usNumber)) return 0;
  pkWnd->CopyCustomDataTo(&usNumber, sizeof(usNumber));
  return usNumber;
}

void SetWindowNumber(XUI::CXUI_Wnd* pkWnd, uint16_t usNumber) {
  if (pkWnd) pkWnd->SetCustomData(&usNumber, sizeof(usNumber));
}

Kt::GUID WindowGuid(const XUI::CXUI_Wnd* pkWnd) {
  Kt::GUID kGuid;
  if (!pkWnd || pkWnd->GetCustomDataSize() != sizeof(kGuid)) return Kt::GUID();
  pkWnd->CopyCustomDataTo(&kGuid, sizeof(kGuid));
  return kGuid;
}

void SetWindowGuid(XUI::CXUI_Wnd* pkWnd, const Kt::GUID& kGuid) {
  if (pkWnd) pkWnd->SetCustomData(&kGuid, sizeof(kGuid));
}

XUI::CXUI_Wnd* Child(const XUI::CXUI_Wnd* pkWnd, const wchar_t* pcID) {
  return pkWnd ? pkWnd->GetControl(pcID) : nullptr;
}

void ShowChild(const XUI::CXUI_Wnd* pkWnd, const wchar_t* pcID, bool bShow) {
  if (XUI::CXUI_Wnd* pkChild = Child(pkWnd, pcID)) pkChild->VVisible(bShow);
}

void SetChildText(const XUI::CXUI_Wnd* pkWnd, const wchar_t* pcID, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkChild = Child(pkWnd, pcID)) pkChild->VSetText(kText);
}

void SetLook(XUI::CXUI_Wnd* pkWnd, int32_t iUV, uint32_t uiFont, uint32_t uiOutline) {
  if (!pkWnd) return;
  pkWnd->SetUVIndex(iUV);
  pkWnd->SetFontColor(uiFont);
  pkWnd->SetOutlineColor(uiOutline);
}

XUI::CXUI_Wnd* ActiveWindow(const std::wstring& kID) {
  return XUI::CXUI_Manager::Instance().FindOpen(kID);
}

}  // namespace loginui
