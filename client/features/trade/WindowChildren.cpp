/*
 * Null-tolerant helpers for looking up windows and their children and for reading or changing
 * them. The lookups pass null on, so calls can be nested without a check between them, and the
 * setters do nothing when FindChild finds no control.
 */
#include "client/features/trade/WindowChildren.h"

#include <stdexcept>

#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"

XUI::CXUI_Wnd* FindActiveWindow(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  return pkManager != nullptr ? pkManager->FindActive(pcId) : nullptr;
}

XUI::CXUI_Wnd* FindChild(XUI::CXUI_Wnd* pkParent, const std::wstring& kId) {
  return pkParent != nullptr ? pkParent->GetControl(kId) : nullptr;
}

XUI::CXUI_CheckButton* FindCheckButton(XUI::CXUI_Wnd* pkParent, const std::wstring& kId) {
  // A child of another widget class gives null, the same as a missing one.
  return dynamic_cast<XUI::CXUI_CheckButton*>(FindChild(pkParent, kId));
}

XUI::CXUI_Edit* FindEdit(XUI::CXUI_Wnd* pkParent, const std::wstring& kId) {
  return dynamic_cast<XUI::CXUI_Edit*>(FindChild(pkParent, kId));
}

int64_t EditNumber(const XUI::CXUI_Edit& kEdit) {
  try {
    // stoll stops at the first character that is no digit, so "12x" gives 12. A number beyond 64
    // bits throws like an empty text does, and ends as 0.
    return std::stoll(kEdit.EditText());
  } catch (const std::exception&) {
    return 0;
  }
}

int32_t CustomInt(const XUI::CXUI_Wnd* pkWnd) {
  // Preset because the copy may be skipped, and then this 0 is the result.
  int32_t iValue = 0;
  if (pkWnd != nullptr) pkWnd->CopyCustomDataTo(&iValue, sizeof iValue);
  return iValue;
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
