#pragma once
// The help book: the main list of help objects, ten buttons a page, paged
// through the help system's page control, five pages a group.
struct lua_State;

namespace XUI {
class CXUI_Wnd;
}

namespace HelpBook {

// Sorts the main list by title and shows the navigation buttons only when
// there is more than one group of pages.
void InitHelpMain(XUI::CXUI_Wnd* pkWindow);
void OnClickHelpBeginPage(XUI::CXUI_Wnd* pkWindow);
void OnClickHelpEndPage(XUI::CXUI_Wnd* pkWindow);
void OnClickHelpNextPage(XUI::CXUI_Wnd* pkWindow, bool bBack);
// The page of a page-number button of the current group.
void OnClickHelpPage(XUI::CXUI_Wnd* pkButton);
// Writes the current page's titles and IDs into the book's buttons.
void FillHelpBookPage(XUI::CXUI_Wnd& kBook);

}  // namespace HelpBook
