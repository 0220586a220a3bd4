#pragma once
// The monsters of a map as the book lists them, and the portraits of its
// entries.
#include <cstdint>
#include <string>
#include <vector>

#include "client/features/book/SBookMonsterEntry.h"
#include "client/features/maps/SMapMonsterInfo.h"

namespace XUI {
class CXUI_Wnd;
}

namespace QdBookMonsters {

// The monsters of the bags of the map's missions; a map without missions
// stands for its own bag.
SMapMonsterInfo CollectSets(const std::vector<int32_t>& kMissions, int32_t iMapNo);
// The regular monsters, then those of the further sets, each set ascending;
// of monsters sharing a name only the first.
std::vector<SBookMonsterEntry> ListEntries(const SMapMonsterInfo& kSets);
// The first actor XML id of the monster's actor class (no gender suffix);
// empty for a monster without a definition or an actor.
std::string MonsterActorID(int32_t iMonsterNo);
// False for a monster without a definition, a name, an actor, an actor
// file or an icon of that file, and for one kept out of the book.
bool BuildEntry(int32_t iMonsterNo, SBookMonsterEntry& kOut);
// The icon the world map gives the actor of the XML id (an NPC's).
bool ActorIDIcon(const std::wstring& kActorID, SBookMonsterEntry& kOut);
// The icon shows the entry's cell under the number given; false when its
// picture does not load.
bool SetBookActorIcon(XUI::CXUI_Wnd& kIcon, int32_t iNumber, const SBookMonsterEntry& kEntry);

}  // namespace QdBookMonsters
