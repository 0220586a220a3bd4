#pragma once
// Small steps the constellation windows share: the player's unit, warning
// lines, the window manager, a child of a window by id and placeholders
// replaced in interface texts.
#include <cstdint>
#include <string>

class CUnit;

namespace XUI {
class CXUI_List;
class CXUI_Manager;
class CXUI_Wnd;
}  // namespace XUI

namespace constellationui {

// Null without a player.
CUnit* PlayerUnit();
void Warn(const std::wstring& kText, int32_t iLevel, bool bFlag);
// Null before the window library is set up.
XUI::CXUI_Manager* Windows();
// The window of the id when it is active and not closed; null otherwise.
XUI::CXUI_Wnd* OpenWindow(const wchar_t* pcId);
// Null for a missing window or child.
XUI::CXUI_Wnd* Child(const XUI::CXUI_Wnd* pkWnd, const wchar_t* pcId);
// Null unless the child is a list window.
XUI::CXUI_List* ChildList(const XUI::CXUI_Wnd* pkWnd, const wchar_t* pcId);
void ShowChild(const XUI::CXUI_Wnd* pkWnd, const wchar_t* pcId, bool bShow);
// The interface text with every placeholder replaced.
std::wstring Replaced(int32_t iTextNo, const wchar_t* pcPlaceholder, const std::wstring& kValue);
void SendEmpty(uint16_t usType);
// The icon shows the item of its 4-byte custom data; nothing without one.
void SetIconItem(XUI::CXUI_Wnd* pkIcon, int32_t iItemNo);

}  // namespace constellationui
