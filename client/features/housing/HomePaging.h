#pragma once
// The page buttons of the housing lists: each moves its list's pager and,
// only when the page changed, refills the window the button stands in.
#include <cstdint>

class QdPageControl;

namespace XUI {
class CXUI_Wnd;
}

namespace HomePaging {

// Refills a list window from its pager.
using Refill = void (*)(XUI::CXUI_Wnd* pkWindow);
using Move = int32_t (QdPageControl::*)();

void MovePage(QdPageControl& kPager, XUI::CXUI_Wnd* pkClicked, Move move, Refill refill);
// A page-number button: nothing for the current page's; otherwise the
// current group's start plus the button's index, at most the last page.
void GoToNumber(QdPageControl& kPager, XUI::CXUI_Wnd* pkClicked, Refill refill);

}  // namespace HomePaging
