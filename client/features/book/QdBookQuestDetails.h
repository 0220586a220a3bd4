#pragma once
// The book's right page for a quest clicked in its lists: the summary, the
// start NPC's portrait and line, and the remote-accept button.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

namespace QdBookQuestDetails {

constexpr int32_t kTitleWidth = 200;

// A button of no known quest is only drawn again.
void OnClickBookQuest(XUI::CXUI_Wnd* pkButton);

}  // namespace QdBookQuestDetails
