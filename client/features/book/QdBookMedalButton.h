#pragma once
// The take-item button of the book's medal page: offered beside a medal
// whose achievement is completed with its reward item still waiting, and
// the request for that item.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

namespace QdBookMedalButton {

// The achievement of the icon's slot when its reward can be taken (the
// button, when the page has one, shown at the mouse), else 0.
int32_t OnClickBookAchieveIcon(XUI::CXUI_Wnd* pkIcon);
// Asks for the reward of the button's achievement and hides the button;
// nothing for a number of 0 or less.
void OnClickBookAchieveGetItem(XUI::CXUI_Wnd* pkButton);

}  // namespace QdBookMedalButton
