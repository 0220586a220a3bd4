/*
 * Works out which running quests a mission card would advance and turns that into the two counters
 * kept per card in MissionSelection. CollectMissionQuests resolves the card to its level record,
 * then feeds each running quest to one CardCollector, which marks maps, lists quests and remembers
 * the highest number of maps asked for. Marks for uncleared stages are added only after the
 * quests, because a map keeps its first mark. The counters are computed last from the finished
 * marks.
 */
#include "client/features/mission/MissionQuestRecommendation.h"

#include <algorithm>
#include <limits>
#include <list>

#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/MissionTables.h"
#include "client/features/quest/QdQuestMan.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/tagUserQuestState.h"

namespace {

constexpr uint8_t kQuestRunning = 3;
// Kill objectives counted inside a mission, by card and mission key.
constexpr int32_t kFirstMissionKill = 9;
constexpr int32_t kLastMissionKill = 16;
// Kill objectives on a map.
constexpr int32_t kFirstMapKill = 5;
constexpr int32_t kLastMapKill = 8;
constexpr int32_t kRankObjective = 38;
constexpr int32_t kClearObjective = 40;
constexpr int32_t kStageRankObjective = 43;
constexpr int32_t kStageClearObjective = 44;
constexpr int32_t kRankedMaps = 3;

bool IsMissionKill(int32_t iType) { return iType >= kFirstMissionKill && iType <= kLastMissionKill; }

// A count of 0 stands for one map.
int32_t AtLeastOne(int32_t iCount) { return iCount == 0 ? 1 : iCount; }

// The maps a mission objective asks for, by its kind.
int32_t MissionObjectiveMaps(int32_t iType, int32_t iCount) {
  // A kill objective with count 0 asks for 1 map and one with count 2 for 2. Kind 44 gives its
  // count unchanged, the rank kinds 38 and 43 give 3, kind 40 gives 1, and other kinds give 0,
  // which raises nothing.
  if (IsMissionKill(iType)) return AtLeastOne(iCount);
  if (iType == kStageClearObjective) return iCount;
  if (iType == kRankObjective || iType == kStageRankObjective) return kRankedMaps;
  if (iType == kClearObjective) return 1;
  return 0;
}

// Gathers the results of one card over many quests. Collect points the object at the current quest
// and the private methods read it from there, so they work only during a Collect call. The level
// and the added flag carry over from quest to quest. The record, marks and quest map are held by
// reference and must outlive the collector.
class CardCollector {
 public:
  CardCollector(int32_t iCard, const SMissionLevelRecord& kLevel, std::map<int32_t, int32_t>& kMarks,
                RecommendedMissionQuests& kRecommended)
      : m_iCard(iCard), m_kLevel(kLevel), m_kMarks(kMarks), m_kRecommended(kRecommended) {}

  void Collect(const tagUserQuestState& kState, const QdQuestInfo& kQuest) {
    m_pkState = &kState;
    m_pkQuest = &kQuest;
    for (const auto& [iGround, kEvent] : kQuest.m_kGroundEvent) {
      if (kEvent.iGroundNo != 0 && !IsDone(kEvent.iObjectNo)) AddMap(kEvent.iGroundNo);
    }
    CollectMissionObjective();
    // A location event's map number is passed on unchecked. A 0 matches nothing, as the main map
    // was tested to be non-zero and AddMap skips empty stage entries.
    for (const tagQuestLocation& kEvent : kQuest.m_kLocationEvent) AddMap(kEvent.iGroundNo);
    CollectConditions();
  }

  bool AddedAny() const { return m_bAdded; }
  int32_t Level() const { return m_iLevel; }

 private:
  bool IsDone(int32_t iObjective) const {
    // The index test has to come before byParam is read. An invalid index, or a required count of
    // 0, means not done, so such an objective keeps its map in the recommendation.
    if (!QdQuestInfo::IsValidObjectIndex(iObjective)) return false;
    const int32_t iRequired = m_pkQuest->GetObjectCount(iObjective);
    return iRequired > 0 && m_pkState->byParam[iObjective] >= iRequired;
  }
  void AddQuest() {
    // Several objectives of one quest may come here; the key of list order and quest number lets
    // emplace drop the repeats.
    m_kRecommended.emplace(std::make_pair(m_pkQuest->m_kBasic.iListOrder, m_pkQuest->GetQuestID()), m_pkQuest);
    m_bAdded = true;
  }
  void RaiseLevel(int32_t iLevel) { m_iLevel = std::max(m_iLevel, iLevel); }
  // The main map asks for one map at least; a stage map is marked.
  void AddMap(int32_t iMapNo) {
    if (iMapNo == m_kLevel.iMainMapNo) {
      RaiseLevel(1);
      AddQuest();
      return;
    }
    for (int32_t iStageMap : m_kLevel.aiMapNo) {
      if (iStageMap == 0 || iStageMap != iMapNo) continue;
      AddQuest();
      m_kMarks.emplace(iStageMap, kQuestMap);
    }
  }
  bool IsThisMission(int32_t iCard, int32_t iMissionKey) const {
    return iCard == m_iCard && iMissionKey == MissionSelection::Get().iMissionKey;
  }
  // Only the first objective of this mission and card counts.
  void CollectMissionObjective() {
    for (const tagQuestDependMission& kEvent : m_pkQuest->m_kMissionEvent) {
      if (!IsThisMission(kEvent.iMissionLevel, kEvent.iMissionKey)) continue;
      AddQuest();
      // The quest is recommended even when its kind asks for 0 maps; only the level stays as it
      // was.
      RaiseLevel(MissionObjectiveMaps(kEvent.iType, kEvent.iStageCount));
      return;
    }
  }
  // The fewest maps a kill objective inside this mission asks for.
  void CollectConditions() {
    constexpr int32_t kNone = std::numeric_limits<int32_t>::max();
    // With mission kills of counts 3, 0 and 2, iFewest goes 3, then 1, and the 2 no longer lowers
    // it, so the level is raised to 1. The largest int32_t stands for no such objective and must
    // not reach RaiseLevel.
    int32_t iFewest = kNone;
    for (const auto& [iMonster, kEvent] : m_pkQuest->m_kMonsterEvent) {
      if (kEvent.iType >= kFirstMapKill && kEvent.iType <= kLastMapKill) {
        if (kEvent.iTargetGroundNo != 0 && !IsDone(kEvent.iObjectNo)) AddMap(kEvent.iTargetGroundNo);
      } else if (IsMissionKill(kEvent.iType) && IsThisMission(kEvent.iMissionLevel, kEvent.iMissionKey) &&
                 kEvent.iStageCount < iFewest) {
        iFewest = AtLeastOne(kEvent.iStageCount);
        AddQuest();
      }
    }
    if (iFewest != kNone) RaiseLevel(iFewest);
  }

  const int32_t m_iCard;
  const SMissionLevelRecord& m_kLevel;
  std::map<int32_t, int32_t>& m_kMarks;
  RecommendedMissionQuests& m_kRecommended;
  const tagUserQuestState* m_pkState = nullptr;
  const QdQuestInfo* m_pkQuest = nullptr;
  int32_t m_iLevel = 0;
  bool m_bAdded = false;
};

int32_t CountMarks(const std::map<int32_t, int32_t>& kMarks, int32_t iMark) {
  return static_cast<int32_t>(
      std::count_if(kMarks.begin(), kMarks.end(), [iMark](const auto& kEntry) { return kEntry.second == iMark; }));
}

}  // namespace

bool CollectMissionQuests(int32_t iCard, const QdMyQuest& kQuests, std::map<int32_t, int32_t>& kMapMarks,
                          RecommendedMissionQuests& kRecommended) {
  MissionSelection& kSelection = MissionSelection::Get();
  int32_t iLevelNo = 0;
  SMissionLevelRecord kLevel;
  // The tests run left to right, each relying on the one before. The card is limited to 0 and 1
  // first because it later indexes the two counters, and the record is read only for a level
  // number that was found.
  if ((iCard != 0 && iCard != 1) || kSelection.iMissionNo == 0 ||
      !GetMissionLevelNo(kSelection.iMissionNo, iCard, iLevelNo) || iLevelNo == 0 ||
      !GetMissionLevelRecord(iLevelNo, kLevel) || kLevel.iMainMapNo == 0) {
    return false;
  }
  CardCollector kCollector(iCard, kLevel, kMapMarks, kRecommended);
  std::list<const tagUserQuestState*> kRunning;
  kQuests.GetIngQuestList(kRunning);
  for (const tagUserQuestState* pkState : kRunning) {
    if (pkState->byQuestState != kQuestRunning) continue;
    if (const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(pkState->iQuestID))
      kCollector.Collect(*pkState, *pkQuest);
  }
  // Uncleared stages are marked only if a quest was added in this call. Because emplace does not
  // overwrite, a stage map already marked for a quest stays a quest map and is left out of the
  // second counter.
  if (kCollector.AddedAny()) {
    for (int32_t iStage = 0; iStage < SMissionLevelRecord::kStages; ++iStage) {
      const int32_t iMapNo = kLevel.aiMapNo[iStage];
      if (iMapNo != 0 && !kSelection.kPlayerRecord.IsClearStage(static_cast<uint32_t>(iCard), static_cast<uint32_t>(iStage)))
        kMapMarks.emplace(iMapNo, kUnclearedStageMap);
    }
  }
  // CountMarks runs over the whole map, marks from earlier calls included. Two quest maps with an
  // objective asking for three give 3; a quest wanting just the main map marks nothing but still
  // gives 1 through the level.
  kSelection.aiRecommendQuests[iCard] = std::max(CountMarks(kMapMarks, kQuestMap), kCollector.Level());
  kSelection.aiRecommendAchievements[iCard] = CountMarks(kMapMarks, kUnclearedStageMap);
  return true;
}
