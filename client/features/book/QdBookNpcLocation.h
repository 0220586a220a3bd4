#pragma once
// The book's button that moves the map navigation to the maps where the
// shown quest's first start NPC stands, one map a press, round and round.
#include <cstdint>
#include <set>

namespace XUI {
class CXUI_Wnd;
}

namespace QdBookNpcLocation {

// The map of this press among the NPC's maps, of which only those open to
// the player count: the first for a quest other than the last press's,
// else the one after the last press's map, back to the first after the
// last. A single map counts only while open. 0 for none, also when the
// last press's map is no longer among the open maps.
int32_t NextMap(const std::set<int32_t>& kMaps, int32_t iQuestNo, int32_t iLastQuestNo, int32_t iLastMapNo);
// The button's parent carries the quest shown; the button keeps the quest
// and the map of its last press. Without a map, the chat warns.
void ClickSearchNpcLoc(XUI::CXUI_Wnd* pkButton);

}  // namespace QdBookNpcLocation
