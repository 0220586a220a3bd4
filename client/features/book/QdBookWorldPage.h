#pragma once
// The book's world page: one map's picture, name and description with the
// monsters and the boss that live there or the NPCs that stand there, its
// small map picture, and the
// map navigation moved to the player's own map.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

namespace QdBookWorldPage {

constexpr int32_t kMonsterMode = 0;
constexpr int32_t kNpcMode = 1;

// False without a page, for a map number below 1 and for a map the player
// has not opened; else true, the page filled for its mode.
bool SetWorldPage(XUI::CXUI_Wnd* pkPage, int32_t iMapNo, int32_t iMode);
// The map the monster page shows when asked for one: while a world is
// loaded, the loaded map for its own area, else the map's custom boss map.
int32_t ChooseMonsterMap(int32_t iAsked);
void SetBookMiniMap(XUI::CXUI_Wnd* pkWnd, int32_t iMapNo);
void ClickSearchMyLoc(XUI::CXUI_Wnd* pkButton);

}  // namespace QdBookWorldPage
