#pragma once
// What feeding the pet in the pet slot added, shown in the feed result
// window: the days of use time the new pet item gained over the old one.
#include <cstdint>
#include <string>

class QdBase_Item;
namespace XUI {
class CXUI_Wnd;
}

namespace PetFeedResult {

// Whole days of the seconds; with a remainder above 86,000 s the division
// is by 86,401, as the result window has always shown it.
int64_t FeedDays(int64_t iSeconds);
// Calls the window and centres the text in its "SFR_SDW"; null when the
// window or "SFR_SDW" is missing.
XUI::CXUI_Wnd* CallResultTextWindow(const std::wstring& kText, const std::wstring& kWindowId);
// Nothing when the new item is no pet or gained no time.
void ShowPetFeedResult(const QdBase_Item& kAfter, const QdBase_Item& kBefore);

}  // namespace PetFeedResult
