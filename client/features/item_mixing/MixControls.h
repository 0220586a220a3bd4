#pragma once
// Small steps the mixer windows share on their controls; each does nothing
// without its control.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/util/POINT3INT.h"

namespace XUI {
class CXUI_Wnd;
}

// The name fitted to the control's width less 10 pixels with "..."; an
// empty name empties the control. Nothing without a control.
void FitMixName(XUI::CXUI_Wnd* pkControl, const std::wstring& kName);

namespace mixui {

XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd* pkParent, const wchar_t* pwcId);
// The control of that id anywhere below the window.
XUI::CXUI_Wnd* FindBelow(XUI::CXUI_Wnd* pkWindow, const std::wstring& kId);
void Store(XUI::CXUI_Wnd* pkControl, const void* pvData, size_t uSize);
void Forget(XUI::CXUI_Wnd* pkControl);
void Show(XUI::CXUI_Wnd* pkControl, bool bShow);
void SetText(XUI::CXUI_Wnd* pkControl, const std::wstring& kText);
// The item's icon, 40 x 40 at the control's place; nothing for an unknown
// item.
void DrawItemIcon(const XUI::CXUI_Wnd& kIcon, int32_t iItemNo, bool bGray);
// A count or a page over an icon slot: the scene's text in "Font_Text"
// with style bit 8, at the place given.
void DrawSlotText(const std::wstring& kText, const POINT3INT& kAt);
// Opens the window, bound to the player's place: walking away closes it.
void ActivateBound(const wchar_t* pwcWindow);
// The item number an icon shows, in its custom data; 0 when empty.
void StoreItemNo(XUI::CXUI_Wnd& kIcon, int32_t iItemNo);

}  // namespace mixui
