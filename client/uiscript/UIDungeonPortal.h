#pragma once
// The dungeon-entry window a portal trigger opens: what the dungeon asks
// of the player (level, party, quests, items), its notable monsters and its
// description.
#include <string>

#include "client/script/values/lwActor.h"
#include "client/script/feature/lwTrigger.h"

struct lua_State;
struct UIDungeonEntry;

namespace XUI {
class CXUI_Wnd;
}

namespace UIDungeonPortal {

void Register(lua_State* L);

void World_Dungeon_Portal(lwTrigger trigger, lwActor actor);
// The texts of the window's lines.
std::wstring LevelText(const UIDungeonEntry& entry);
std::wstring PartyText(const UIDungeonEntry& entry);
std::wstring QuestAndItemText(const UIDungeonEntry& entry);

}  // namespace UIDungeonPortal
