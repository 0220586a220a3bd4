#pragma once
// Writes a text into a window so that it fits a width: a text as wide as
// the limit or wider loses characters from its end and gets the suffix.
#include <cstdint>
#include <string>

namespace XUI {
class CXUI_Wnd;
struct tagTextStyle;
}  // namespace XUI

// The width of the text written on one line in the style.
int32_t StyledTextWidth(const XUI::tagTextStyle& kStyle, const std::wstring& kText);

// A limit of 0 is the window's width. Without a window or its font nothing
// changes; when not even the suffix fits the window's text is emptied.
void SetFitTextToWnd(XUI::CXUI_Wnd* pkWnd, const std::wstring& kText, std::wstring kSuffix, int32_t iLimit);
