#pragma once
// The monster lists of maps, gathered once per map from its missions' stage
// sets and its own monster bag, and kept for the rest of the program.
#include <cstdint>
#include <map>
#include <vector>

#include "client/features/maps/SMapMonsterInfo.h"
#include "rules/items/QdMonsterBag.h"

class CMonsterDefMgr;

// Adds the monsters of the bag's sets 0 to 4: bosses (ability 4007 of 3 or
// 4) to the bosses, the others of set 0 to the field's, of sets 1 to 4 to
// that set. Monsters without a definition are passed over.
void ClassifyBagMonsters(const QdMonsterBag::GROUND_MONSTERS& kBag, const CMonsterDefMgr& kDefs,
                         SMapMonsterInfo& kInfo);

// The bag keys of the missions' stage sets (each stage set's list of eight,
// then its single key), every key once, in mission, level and list order.
std::vector<int32_t> MissionBagKeys(const std::vector<int32_t>& kMissions);
// The monsters of the bag of the key, when the bag is known.
void ClassifyMonsterBag(int32_t iBagKey, SMapMonsterInfo& kInfo);

class MapMonsterLists {
 public:
  // The map's lists, built on the first call; null for a map without a
  // definition, which is tried again next time.
  const SMapMonsterInfo* Get(int32_t iMapNo);

 private:
  std::map<int32_t, SMapMonsterInfo> m_kMonsterCache;
};
