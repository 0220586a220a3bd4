/*
 * Gathers the monsters of a map by following table rows: from the map to its missions, from each
 * mission to the stage sets of its levels, from those to bag keys, and from each bag to monster
 * numbers sorted by role and set. MapMonsterLists::Get drives this walk and keeps the result, so
 * table changes made later do not reach a map already gathered. An unknown mission, stage set, bag
 * or monster adds nothing and does not stop the rest.
 */
#include "client/features/maps/MapMonsterLists.h"

#include <cstring>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/defs/CMonsterDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"

namespace {

constexpr int32_t kMapTable = 16;
constexpr int32_t kMissionTable = 57;
constexpr int32_t kStageSetTable = 58;
constexpr uint16_t kBossRoleAbil = 4007;
constexpr size_t kClassifiedSets = 5;
constexpr size_t kMissionLevels = 6;
constexpr size_t kStageBagList = 8;

// The stage-set rows of the mission's six levels, level 1 first; none for
// a level without one.
std::vector<int32_t> MissionStageSets(int32_t iMissionNo) {
  const auto& kMissions = Kt::TSingleton<CTableDataManager>::Instance().Table<kMissionTable>();
  const auto kFound = kMissions.find(tagTBL_KEY<int>(iMissionNo));
  if (kFound == kMissions.end()) return {};
  int32_t aiLevels[kMissionLevels] = {};
  // The entries are copied as raw bytes, so the build must stop if the row's field is not exactly
  // six 32-bit numbers (24 bytes).
  static_assert(sizeof(kFound->second.m104) == sizeof(aiLevels), "the six level entries");
  std::memcpy(aiLevels, kFound->second.m104, sizeof(aiLevels));
  return std::vector<int32_t>(std::begin(aiLevels), std::end(aiLevels));
}

// The bag keys of a stage set: its list of eight, then its single key.
std::vector<int32_t> StageBagKeys(int32_t iStageSet) {
  const auto& kStages = Kt::TSingleton<CTableDataManager>::Instance().Table<kStageSetTable>();
  const auto kFound = kStages.find(tagTBL_KEY<int>(iStageSet));
  if (kFound == kStages.end()) return {};
  int32_t aiKeys[kStageBagList + 1] = {};
  static_assert(sizeof(kFound->second.m12) == kStageBagList * sizeof(int32_t), "the list of eight bag keys");
  std::memcpy(aiKeys, kFound->second.m12, sizeof(kFound->second.m12));
  // Goes to index 8, right behind the eight copied keys.
  aiKeys[kStageBagList] = kFound->second.m0[2];
  return std::vector<int32_t>(std::begin(aiKeys), std::end(aiKeys));
}

}  // namespace

void ClassifyMonsterBag(int32_t iBagKey, SMapMonsterInfo& kInfo) {
  const QdControlDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance();
  QdMonsterBag::GROUND_MONSTERS kBag;
  if (kDefs.GetMonsterBag().GetGroundMonsters(iBagKey, kBag)) ClassifyBagMonsters(kBag, kDefs.GetMonsterDefMgr(), kInfo);
}

std::vector<int32_t> MissionBagKeys(const std::vector<int32_t>& kMissions) {
  std::vector<int32_t> kKeys;
  std::set<int32_t> kTaken;
  for (const int32_t iMissionNo : kMissions) {
    for (const int32_t iStageSet : MissionStageSets(iMissionNo)) {
      // MissionStageSets hands over all six entries as they stand, so a level holding 0 is dropped
      // here.
      if (iStageSet <= 0) continue;
      for (const int32_t iBagKey : StageBagKeys(iStageSet)) {
        // The set only remembers which keys were seen; the vector keeps their order. Keys 5, 7, 0,
        // 5 come out as 5, 7.
        if (iBagKey > 0 && kTaken.insert(iBagKey).second) kKeys.push_back(iBagKey);
      }
    }
  }
  return kKeys;
}

void ClassifyBagMonsters(const QdMonsterBag::GROUND_MONSTERS& kBag, const CMonsterDefMgr& kDefs,
                         SMapMonsterInfo& kInfo) {
  for (size_t i = 0; i < kClassifiedSets; ++i) {
    for (const int32_t iMonsterNo : kBag[i]) {
      const CMonsterDef* pkDef = kDefs.GetDef(iMonsterNo);
      if (pkDef == nullptr) continue;
      // The role is tested before the set index, so a monster of role 3 in set 2 goes to kBoss and
      // not to akSets[2]. Other monsters of set 0 go to kNormal, which leaves akSets[0] untouched
      // here.
      const int32_t iRole = pkDef->GetAbil(kBossRoleAbil);
      if (iRole == 3 || iRole == 4) {
        kInfo.kBoss.insert(iMonsterNo);
      } else if (i == 0) {
        kInfo.kNormal.insert(iMonsterNo);
      } else {
        kInfo.akSets[i].insert(iMonsterNo);
      }
    }
  }
}

// Each bag key counts once over all missions and levels; the map's own bag
// (keyed by its number) is classified apart from them.
const SMapMonsterInfo* MapMonsterLists::Get(int32_t iMapNo) {
  const auto kCached = m_kMonsterCache.find(iMapNo);
  if (kCached != m_kMonsterCache.end()) return &kCached->second;
  const auto& kMaps = Kt::TSingleton<CTableDataManager>::Instance().Table<kMapTable>();
  const auto kMap = kMaps.find(tagTBL_KEY<int>(iMapNo));
  // Map 0 is refused even if the table has such a row. Nothing is cached on this path.
  if (kMap == kMaps.end() || iMapNo == 0) return nullptr;
  SMapMonsterInfo kInfo;
  kInfo.iMapNo = iMapNo;
  for (const int32_t iBagKey : MissionBagKeys(kMap->second.f20[0])) ClassifyMonsterBag(iBagKey, kInfo);
  ClassifyMonsterBag(iMapNo, kInfo);
  // Stored only once complete. Entries of a std::map stay in place when others are added, so
  // pointers returned earlier remain valid.
  return &m_kMonsterCache.emplace(iMapNo, std::move(kInfo)).first->second;
}
