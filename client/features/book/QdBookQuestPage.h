#pragma once
// The book's quest page lists: the scenario quests of the player's class or
// the quests open to the player now, beside the groups of important quests
// with their progress, and the switch between the two lists.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

namespace QdBookQuestPage {

constexpr int32_t kScenarioMode = 0;
constexpr int32_t kOpenMode = 1;
// Completed or in progress.
constexpr uint32_t kActiveColor = 0xff4e1d0e;
constexpr uint32_t kIdleColor = 0xff433b2d;

// A negative mode does nothing; any other fills the important groups too,
// hides the start NPC's portrait and empties its line.
void SetQuestPage(XUI::CXUI_Wnd* pkPage, int32_t iMode);
void OnClickQuestListTypeChange(XUI::CXUI_Wnd* pkPage);

}  // namespace QdBookQuestPage
