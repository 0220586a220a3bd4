#pragma once
// The common-type mixer's window: the recipe dropped from the bags, its
// materials with held and needed counts, the result, and the two-second
// mixing after which the request goes out and the window closes.
namespace XUI {
class CXUI_Wnd;
}
struct SItemPos;

// The item-use code's hand-off of a recipe; with one loaded already only
// text 1151 shows.
void DropCommonMixerRecipe(const SItemPos& kPos);
void UpdateCommonTypeMixerUI();
void ClearCommonTypeMixerUI(XUI::CXUI_Wnd* pkWindow);
void StartCommonTypeMixer(XUI::CXUI_Wnd* pkWindow);
// The per-frame step while mixing.
void UpdateCommonTypeMixer(XUI::CXUI_Wnd* pkWindow);
