#pragma once
// The pick of an actor in the lists of the book's world page: the clicked
// entry gets the selection mark, the others lose it, and the preview button
// of the window holding the page is given the picked actor.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

namespace QdBookActorSlot {

constexpr uint8_t kNpc = 1;
constexpr uint8_t kMonster = 2;
constexpr uint8_t kBoss = 3;

// The entry is FRM_NPC0/1 or FRM_MON0/1 of a list row (entry, row, list,
// page, button holder), or for a boss the panel FRM_BOSS (panel, page,
// button holder). Any window missing on the way ends the pick.
void ClickActorSlot(XUI::CXUI_Wnd* pkEntry, uint8_t byKind);

}  // namespace QdBookActorSlot
