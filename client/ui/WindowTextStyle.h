#pragma once
// The style a window writes its text in: its font flags, font colour and
// font. False, the style untouched, when the window's font is not loaded.
namespace XUI {
class CXUI_Wnd;
struct tagTextStyle;
}  // namespace XUI

bool WindowTextStyle(const XUI::CXUI_Wnd& kWnd, XUI::tagTextStyle& kStyle);
