/*
 * Runs the page buttons of the housing lists. Both entry points hand their pager step to
 * ChangePage, which compares the page number before and after it and calls the refill only on a
 * difference.
 */
#include "client/features/housing/HomePaging.h"

#include "client/features/housing/HomeWindows.h"
#include "client/ui/QdPageControl.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace HomePaging {

namespace {

template <typename Change>
void ChangePage(QdPageControl& kPager, XUI::CXUI_Wnd* pkClicked, Change&& change, Refill refill) {
  const int32_t iBefore = kPager.GetCurrentPage();
  change();
  if (kPager.GetCurrentPage() != iBefore) refill(TopWindow(pkClicked));
}

}  // namespace

void MovePage(QdPageControl& kPager, XUI::CXUI_Wnd* pkClicked, Move move, Refill refill) {
  ChangePage(
      kPager, pkClicked, [&kPager, move] { (kPager.*move)(); }, refill);
}

void GoToNumber(QdPageControl& kPager, XUI::CXUI_Wnd* pkClicked, Refill refill) {
  auto* pkNumber = dynamic_cast<XUI::CXUI_CheckButton*>(pkClicked);
  if (pkNumber == nullptr || pkNumber->GetCheckState()) return;
  ChangePage(
      kPager, pkClicked,
      [&kPager, pkNumber] {
        // With a group starting at page 10, the button of index 3 aims at 13; with 12 pages it
        // lands on 11, since pages count from 0.
        const int32_t iTarget = kPager.GetGroupStart() + pkNumber->BuildIndex();
        kPager.SetPage(iTarget < kPager.GetMaxPage() ? iTarget : kPager.GetMaxPage() - 1);
      },
      refill);
}

}  // namespace HomePaging
