#pragma once
// The how-to action of a legend step row: a making opens its help page; a
// trade shows its quest in the quest list while it runs, else tells where
// the quest is given.
namespace XUI {
class CXUI_Wnd;
}

namespace legendstep {

// The row's custom data: kind, quest number and text number; a row without
// any reads three zeros and does nothing.
void ShowHowTo(XUI::CXUI_Wnd* pkRow);

}  // namespace legendstep
