#pragma once
// The trade windows' small steps on a window's children; a missing window
// or child is skipped.
#include <cstdint>
#include <string>

namespace XUI {
class CXUI_CheckButton;
class CXUI_Edit;
class CXUI_Wnd;
}

XUI::CXUI_Wnd* FindActiveWindow(const wchar_t* pcId);
XUI::CXUI_Wnd* FindChild(XUI::CXUI_Wnd* pkParent, const std::wstring& kId);
XUI::CXUI_CheckButton* FindCheckButton(XUI::CXUI_Wnd* pkParent, const std::wstring& kId);
XUI::CXUI_Edit* FindEdit(XUI::CXUI_Wnd* pkParent, const std::wstring& kId);
// The edit's decimal number; an empty or unreadable text gives 0.
int64_t EditNumber(const XUI::CXUI_Edit& kEdit);
// The window's 32-bit custom data; 0 without a window or data.
int32_t CustomInt(const XUI::CXUI_Wnd* pkWnd);
void SetChildText(XUI::CXUI_Wnd* pkParent, const std::wstring& kId, const std::wstring& kText);
void ShowChild(XUI::CXUI_Wnd* pkParent, const std::wstring& kId, bool bShow);
void EnableChild(XUI::CXUI_Wnd* pkParent, const std::wstring& kId, bool bEnable);
