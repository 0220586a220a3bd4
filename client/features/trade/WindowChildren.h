#pragma once
// The trade windows' small steps on a window's children; a missing window
// or child is skipped.
#include <string>

namespace XUI {
class CXUI_CheckButton;
class CXUI_Wnd;
}

XUI::CXUI_Wnd* FindActiveWindow(const wchar_t* pcId);
XUI::CXUI_Wnd* FindChild(XUI::CXUI_Wnd* pkParent, const std::wstring& kId);
XUI::CXUI_CheckButton* FindCheckButton(XUI::CXUI_Wnd* pkParent, const std::wstring& kId);
void SetChildText(XUI::CXUI_Wnd* pkParent, const std::wstring& kId, const std::wstring& kText);
void ShowChild(XUI::CXUI_Wnd* pkParent, const std::wstring& kId, bool bShow);
void EnableChild(XUI::CXUI_Wnd* pkParent, const std::wstring& kId, bool bEnable);
