#pragma once
// Writes a text into a window cut to the window's width less a margin: a
// text wider than that loses two characters at a time from its end until
// it fits, and then ends with "...".
#include <cstdint>
#include <string>

namespace XUI {
class CXUI_Wnd;
}  // namespace XUI

// A text that fits is written whole. The mark is added after the cut, so
// the written text may stand out beyond the limit by its width. Without a
// window or its font nothing changes.
void SetTextFitWidth(XUI::CXUI_Wnd* pkWnd, const std::wstring& kText, int32_t iMargin);
