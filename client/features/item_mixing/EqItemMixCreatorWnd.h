#pragma once
// The equipment mix creator's window: the recipe's materials over two
// builders, the insurance and rate-up frames, the result, the blinking mix
// image and the two-second mix after which the request goes out and the
// window is filled again.
namespace XUI {
class CXUI_Wnd;
}
struct SItemPos;

// The item-use code's hand-off of a recipe of kind bit 0x40.
void UseEqItemMixRecipe(const SItemPos& kPos);
// A recipe dropped on the creator's slot: the creator is cleared first.
void DropEqItemMixRecipe(const SItemPos& kPos);
void RefreshEqItemMixCreatorUI();
void ClearEqItemMixCreatorUI(XUI::CXUI_Wnd* pkWindow);
// After a change in the bags: the three records taken again from the bags.
void RebuildEqItemMixCreator();

// The script functions' work.
void StartEqItemMixing(XUI::CXUI_Wnd* pkWindow);
void UpdateEqItemMixCreatorUI(XUI::CXUI_Wnd* pkWindow);
void StopEqItemMixing();
// The item behind an icon of the window: at its position, or the item
// number of its "_BAG" sibling once nothing lies there.
void CallEqItemMixToolTip(XUI::CXUI_Wnd* pkIcon);
// The pressed BTN_REG or BTN_DEREG of the insurance or the rate-up frame.
void UpdateEqItemMixExtra(XUI::CXUI_Wnd* pkButton, bool bInsurance);
