/*
 * Pages through the help book and writes the current page into the window's slot buttons. The
 * position lives in the help system's page control, not in the window: a click handler moves that
 * control, then FillHelpBookPage reads the page back and rewrites the slots. InitHelpMain sorts
 * the list and sets the navigation buttons but fills no slot, so the first page needs its own call
 * to FillHelpBookPage.
 */
#include "client/features/help/HelpBook.h"

#include <list>
#include <string>

#include "client/features/help/QdHelpObject.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdPageControl.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace HelpBook {

namespace {

constexpr const wchar_t* kNavigation[] = {L"BTN_FIRST",    L"BTN_PREV",    L"BTN_NEXT",    L"BTN_END",
                                          L"BTN_FIRST_BG", L"BTN_PREV_BG", L"BTN_NEXT_BG", L"BTN_END_BG"};

QdPageControl& Pages() { return g_kHelpSystem.GetPageControl(); }

// Climbs to the topmost parent, since the slots and page frame are looked up from there. A window
// without a parent is its own book, and null stays null.
XUI::CXUI_Wnd* BookOf(XUI::CXUI_Wnd* pkWnd) {
  while (pkWnd != nullptr && pkWnd->Parent() != nullptr) pkWnd = pkWnd->Parent();
  return pkWnd;
}

// Refills the book when the page moved.
void MoveTo(XUI::CXUI_Wnd* pkWindow, int32_t (QdPageControl::*pfnMove)()) {
  // The book is found before the move, so a null window leaves the page control where it was.
  XUI::CXUI_Wnd* pkBook = BookOf(pkWindow);
  if (pkBook == nullptr) return;
  const int32_t iBefore = Pages().GetCurrentPage();
  (Pages().*pfnMove)();
  if (Pages().GetCurrentPage() != iBefore) FillHelpBookPage(*pkBook);
}

}  // namespace

void InitHelpMain(XUI::CXUI_Wnd* pkWindow) {
  if (pkWindow == nullptr) return;
  g_kHelpSystem.SortHelpBook();
  // With ten items a page and five pages a group, 50 items hide the buttons and 51 show them.
  const bool bShow = Pages().GetMaxItem() > Pages().GetItemsPerPage() * Pages().GetPagesPerGroup();
  for (const wchar_t* pcId : kNavigation) {
    if (XUI::CXUI_Wnd* pkButton = pkWindow->GetControl(pcId)) pkButton->VVisible(bShow);
  }
}

void OnClickHelpBeginPage(XUI::CXUI_Wnd* pkWindow) { MoveTo(pkWindow, &QdPageControl::First); }

void OnClickHelpEndPage(XUI::CXUI_Wnd* pkWindow) { MoveTo(pkWindow, &QdPageControl::End); }

void OnClickHelpNextPage(XUI::CXUI_Wnd* pkWindow, bool bBack) {
  MoveTo(pkWindow, bBack ? &QdPageControl::PrevGroup : &QdPageControl::NextGroup);
}

void OnClickHelpPage(XUI::CXUI_Wnd* pkButton) {
  auto* pkPage = dynamic_cast<XUI::CXUI_CheckButton*>(pkButton);
  // A check button already in the checked state is ignored. A widget of another type passes this
  // test and relies on the page comparison below.
  if (pkButton == nullptr || (pkPage != nullptr && pkPage->GetCheckState())) return;
  XUI::CXUI_Wnd* pkBook = BookOf(pkButton);
  // Pages count from 0: in the group starting at 5, the button of build index 2 means page 7.
  int32_t iPage = Pages().GetGroupStart() + pkButton->BuildIndex();
  if (iPage == Pages().GetCurrentPage()) return;
  // A group's last buttons can lie past the end. With 7 pages in all, a click for page 7 goes to
  // page 6.
  if (iPage >= Pages().GetMaxPage()) iPage = Pages().GetMaxPage() - 1;
  Pages().SetPage(iPage);
  FillHelpBookPage(*pkBook);
}

void FillHelpBookPage(XUI::CXUI_Wnd& kBook) {
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(kBook.GetControl(L"BLD_BTN"));
  if (pkBuilder == nullptr) return;
  std::list<QdHelpObject*> kPage;
  g_kHelpSystem.GetHelpBookPage(kPage);
  auto it = kPage.begin();
  const int32_t iButtons = pkBuilder->CopyCount();
  for (int32_t i = 0; i < iButtons; ++i) {
    XUI::CXUI_Wnd* pkButton = kBook.GetControl(L"BTN_HELP_SLOT" + std::to_wstring(i));
    const QdHelpObject* pkObject = it != kPage.end() ? *it : nullptr;
    // Advances before the button is checked, so a missing button skips its own object and the
    // later slots keep theirs.
    if (it != kPage.end()) ++it;
    if (pkButton == nullptr) continue;
    // Slots past the end of the list get empty text and ID 0, which clears what a fuller page left
    // there.
    const int32_t iID = pkObject != nullptr ? pkObject->m_iID : 0;
    pkButton->VSetText(pkObject != nullptr ? TTW(pkObject->m_iTitle) : std::wstring());
    pkButton->SetCustomData(&iID, sizeof(iID));
  }
  UpdatePageNumbers(kBook.GetControl(L"FRM_PAGE"), Pages());
}

}  // namespace HelpBook
