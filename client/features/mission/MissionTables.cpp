/*
 * Turns rows of the loaded definition tables into plain values for the mission windows and
 * scripts. Most lookups build a key from up to three shared sources: the mission in
 * MissionSelection, the mission level of the loaded map and the local party's size. The private
 * helpers at the top do the finding and reject rows without records; the public functions pick
 * values out by index. Missing data comes back as 0, -1, false or nothing added, so a caller must
 * allow for a mission that is not yet chosen or a map that is not loaded.
 */
#include "client/features/mission/MissionTables.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "base/memory/TSingleton.h"
#include "client/features/mission/IMissionWorld.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/script/ScriptCall.h"
#include "rules/tables/CTableDataManager.h"

namespace {

// The strategy-defence mode table keys (mission, class) as one 64-bit
// value, mission in the upper half, so that it orders as the pair; the
// direction reward table keys (group, chain count) the same way.
constexpr int32_t kModeTable = 126;
constexpr int32_t kStageRewardTable = 127;
constexpr int32_t kRewardGroupTable = 121;
constexpr int32_t kRankingRewardTable = 123;
constexpr int32_t kMissionStageTable = 124;
constexpr int32_t kDirectionRewardTable = 125;
// An index into a mission stage record, as the other Value constants are into their records; the
// Word constants index the 47 values of a mission definition.
constexpr int32_t kDirectionGroupValue = 2;
// TB_DefMission_LevelRoot, the mission definitions by mission number.
constexpr int32_t kMissionTable = 57;
constexpr int32_t kMissionLevelTable = 58;
constexpr int32_t kMapTable = 16;
constexpr int32_t kMissionKeyWord = 25;
constexpr int32_t kRelayPointValue = 7;
constexpr int32_t kStageExtraRewardValue = 5;
constexpr int32_t kMissionStageRewardValue = 4;
// The slots lie side by side in the definition, so slots 0 to 5 are its values 26 to 31.
constexpr int32_t kLevelSlots = 6;
constexpr int32_t kLevelNoWord = 26;
// The first of three neighbouring values, 44 to 46, the last of which ends the definition.
constexpr int32_t kDefenceModeWord = 44;

// The mission definition row as its 32-bit values.
struct SMissionDefValues {
  // Must equal the row's size divided by four; MissionDefValues stops the build when it does not.
  static constexpr int32_t kValues = 47;
  int32_t aiValue[kValues] = {};
};

const CTableDataManager& TableData() { return Kt::TSingleton<CTableDataManager>::Instance(); }

// Both halves pass through uint32_t first, since a negative iGroup would otherwise widen with its
// sign and overwrite the mission half. Mission 3 with group 2 gives 3 * 2^32 + 2 = 12884901890.
int64_t ModeKey(int32_t iMissionNo, int32_t iGroup) {
  return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(iMissionNo)) << 32 |
                              static_cast<uint32_t>(iGroup));
}

// Without a world the answer is false for every level, even 0, which GetCurrentMissionLevel could
// not tell apart.
bool IsLoadedLevel(int32_t iLevel) {
  const IMissionWorld* pkWorld = QdMissionMgr::World();
  return pkWorld != nullptr && pkWorld->IsLoaded() && pkWorld->GetMissionLevel() == iLevel;
}

// The first record of the current mission's strategy-defence stage; false
// when the stage is absent.
bool StageRecord(int32_t iStage, tagTblDefTable127Elem& kOut) {
  // The order of the four parts is the table's own. On level 8 with a party of three, stage 5 is
  // looked up as (mission, 3, 3, 5), the first 3 being the group and the second the party size.
  tagTblDefTable127Key kKey;
  kKey.value[0] = MissionSelection::Get().iMissionNo;
  kKey.value[1] = GetDefenceGroup(GetCurrentMissionLevel());
  kKey.value[2] = GetDefencePartySize();
  kKey.value[3] = iStage;
  const auto& kTable = TableData().Table<kStageRewardTable>();
  const auto kFound = kTable.find(kKey);
  // An entry can exist with no records, and front() on an empty list is undefined, so both cases
  // count as absent.
  if (kFound == kTable.end() || kFound->second.elems.empty()) return false;
  kOut = kFound->second.elems.front();
  return true;
}

// The first value of the stage's record: its reward group.
bool StageRewardGroup(int32_t iStage, int32_t& iGroup) {
  tagTblDefTable127Elem kRecord;
  if (!StageRecord(iStage, kRecord)) return false;
  iGroup = kRecord.value[0];
  return true;
}

// The entry of a table keyed by three 32-bit values; null when absent or
// without records.
template <int32_t kTableNo>
const auto* EntryOfThree(int32_t iFirst, int32_t iSecond, int32_t iThird) {
  // The pointer leads into the table itself and owns nothing. Since an empty entry also gives
  // null, callers read elems.front() after the null check alone.
  const auto& kTable = TableData().Table<kTableNo>();
  typename std::decay_t<decltype(kTable)>::key_type kKey;
  kKey.value[0] = iFirst;
  kKey.value[1] = iSecond;
  kKey.value[2] = iThird;
  const auto kFound = kTable.find(kKey);
  return kFound != kTable.end() && !kFound->second.elems.empty() ? &kFound->second : nullptr;
}

const tagTblDefTable124* MissionStageEntry(int32_t iMissionNo, int32_t iPartySize, int32_t iStage) {
  return EntryOfThree<kMissionStageTable>(iMissionNo, iPartySize, iStage);
}

bool MissionDefValues(int32_t iMissionNo, SMissionDefValues& kOut) {
  const auto& kTable = TableData().Table<kMissionTable>();
  const auto kFound = kTable.find(tagTBL_KEY<int>(iMissionNo));
  if (kFound == kTable.end()) return false;
  // The row is copied as raw bytes so that its values can be picked by number; the assertion keeps
  // the copy from running past either side if the row's layout changes.
  static_assert(sizeof(kOut.aiValue) == sizeof(kFound->second));
  std::memcpy(kOut.aiValue, &kFound->second, sizeof(kOut.aiValue));
  return true;
}

}  // namespace

int32_t GetRankingRewardItem(int32_t iFirst, int32_t iSecond, int32_t iThird) {
  const auto* pkEntry = EntryOfThree<kRankingRewardTable>(iFirst, iSecond, iThird);
  return pkEntry != nullptr ? pkEntry->elems.front().m0[0] : 0;
}

int32_t GetCurrentMissionLevel() {
  const IMissionWorld* pkWorld = QdMissionMgr::World();
  return pkWorld != nullptr && pkWorld->IsLoaded() ? pkWorld->GetMissionLevel() : 0;
}

int32_t GetDefenceGroup(int32_t iMissionLevel) {
  switch (iMissionLevel) {
    case 7: return 2;
    case 8: return 3;
    case 9: return 4;
    default: return 0;
  }
}

bool IsMissionLevel7() { return IsLoadedLevel(7); }
bool IsMissionLevel8() { return IsLoadedLevel(8); }
bool IsMissionLevel9() { return IsLoadedLevel(9); }
// With no world the level is 0, so this is false.
bool IsDefenceLevel() { return GetCurrentMissionLevel() > 6; }

int32_t GetDefencePartySize() {
  // The size is part of the stage keys, so a member count of 0 has to become 1 to reach the rows
  // for a single player.
  return std::max<int32_t>(1, static_cast<int32_t>(QdClientPartyMgr::Instance().GetMemberCount()));
}

bool GetDefenceModeRecord(SDefenceModeRecord& kOut, int32_t iMissionNo, int32_t iMissionLevel) {
  // The zeros are replaced before the key is built, because the level must first become a group:
  // level 9 is looked up as group 4. If nothing is found, kOut keeps what it held.
  if (iMissionLevel == 0) iMissionLevel = GetCurrentMissionLevel();
  if (iMissionNo == 0) iMissionNo = MissionSelection::Get().iMissionNo;
  const auto& kTable = TableData().Table<kModeTable>();
  const auto kFound = kTable.find(ModeKey(iMissionNo, GetDefenceGroup(iMissionLevel)));
  if (kFound == kTable.end() || kFound->second.elems.empty()) return false;
  const tagTblDefTable126Elem kRecord = kFound->second.elems.front();  // packed: copied out
  std::copy(std::begin(kRecord.value), std::end(kRecord.value), kOut.aiValue);
  return true;
}

void GetStageRewardGroups(int32_t iLast, std::vector<int32_t>& kOut) {
  int32_t iGroup = 0;
  // Stages count from 1, so iLast = 2 covers stages 1, 2 and 3. A group of 0 is passed over and
  // the walk goes on; only a missing stage ends it early. Results are added to kOut, which is not
  // cleared first.
  for (int32_t i = 1; i - 1 <= iLast && StageRewardGroup(i, iGroup); ++i) {
    if (iGroup > 0) kOut.push_back(iGroup);
  }
}

void GetStageRewardItems(int32_t iLast, std::vector<int32_t>& kOut) {
  std::vector<int32_t> kGroups;
  GetStageRewardGroups(iLast, kGroups);
  const auto& kTable = TableData().Table<kRewardGroupTable>();
  for (const int32_t iGroup : kGroups) {
    const auto kFound = kTable.find(iGroup);
    // A group without a row adds nothing, so the items need not line up with the groups by
    // position. A group shared by two stages gives its item twice.
    if (kFound != kTable.end()) kOut.push_back(kFound->second.value[1]);
  }
}

int32_t CountRewardStages(int32_t iStage, int32_t iLast) {
  int32_t iCount = 0;
  int32_t iResult = 0;
  int32_t iGroup = 0;
  for (int32_t i = 1; i - 1 <= iLast && StageRewardGroup(i, iGroup); ++i) {
    if (iGroup > 0) ++iCount;
    // The running count is taken over only while i is below iStage, so the stage itself is left
    // out. With groups 5, 0 and 7 on stages 1 to 3, iStage = 3 and iLast = 2 give 1: stage 1
    // counts, stage 2 has no reward and stage 3 comes too late. An iStage of 1 or less gives 0.
    if (i < iStage) iResult = iCount;
  }
  return iResult;
}

bool GetMissionStageRecords(int32_t iStage, std::vector<std::vector<int32_t>>& kOut) {
  const tagTblDefTable124* pkEntry =
      MissionStageEntry(MissionSelection::Get().iMissionNo, GetDefencePartySize(), iStage);
  if (pkEntry == nullptr) return false;
  // Cleared only once the entry is found, so a failed call leaves the caller's list as it was.
  // After success the list holds at least one record.
  kOut.clear();
  for (const tagTblDefTable124Elem& kElem : pkEntry->elems) {
    const tagTblDefTable124Elem kRecord = kElem;  // packed: copied out
    kOut.emplace_back(std::begin(kRecord.m0), std::end(kRecord.m0));
  }
  return true;
}

// A direction reward record: the item and its amount lead it, the boss
// picture's narrow path fills its 40 bytes from offset 12.
bool FindDirectionReward(int32_t iGroup, int32_t iChain, SDirectionReward& kOut) {
  const auto& kTable = TableData().Table<kDirectionRewardTable>();
  const auto kFound = kTable.find(ModeKey(iGroup, iChain));
  if (kFound == kTable.end() || kFound->second.elems.empty()) return false;
  const tagTblDefTable125Elem kRecord = kFound->second.elems.front();  // packed: copied out
  kOut.iItemNo = kRecord.m0[0];
  kOut.iAmount = kRecord.m0[1];
  // The path ends at its first zero byte; when it fills the whole field there is none, and find
  // returns the field's end.
  const uint8_t* pbyEnd = std::find(std::begin(kRecord.m12), std::end(kRecord.m12), uint8_t{0});
  kOut.kImagePath.assign(std::begin(kRecord.m12), pbyEnd);
  return true;
}

bool GetDirectionReward(int32_t iStage, int32_t iChain, SDirectionReward& kOut) {
  std::vector<std::vector<int32_t>> kRecords;
  // Evaluated only after the records were found, which is what makes front() valid here.
  return GetMissionStageRecords(iStage, kRecords) &&
         FindDirectionReward(kRecords.front()[kDirectionGroupValue], iChain, kOut);
}

int32_t GetDefenceStageCashItem(int32_t iMissionNo, int32_t iPartySize, int32_t iStage) {
  const tagTblDefTable124* pkEntry = MissionStageEntry(iMissionNo, iPartySize, iStage);
  if (pkEntry == nullptr) return 0;
  const tagTblDefTable124Elem kRecord = pkEntry->elems.front();  // packed: copied out
  int32_t iItem = 0;
  static_assert(sizeof(kRecord.m24) == sizeof(iItem));
  // The item is stored as four bytes after the m0 values, so it is not among those
  // GetMissionStageRecords returns.
  std::memcpy(&iItem, kRecord.m24, sizeof(iItem));
  return iItem;
}

bool GetMissionLevelNo(int32_t iMissionNo, int32_t iSlot, int32_t& iLevelNo) {
  SMissionDefValues kDef;
  // The slot is checked before it is used as an offset; slot 6 would read value 32, outside the
  // level numbers. A stored 0 still returns true, so callers must test iLevelNo as well.
  if (iSlot < 0 || iSlot >= kLevelSlots || !MissionDefValues(iMissionNo, kDef)) return false;
  iLevelNo = kDef.aiValue[kLevelNoWord + iSlot];
  return true;
}

int32_t GetMissionKey(int32_t iMissionNo) {
  SMissionDefValues kDef;
  return MissionDefValues(iMissionNo, kDef) ? kDef.aiValue[kMissionKeyWord] : -1;
}

bool GetMissionLevelRecord(int32_t iLevelNo, SMissionLevelRecord& kOut) {
  const auto& kTable = TableData().Table<kMissionLevelTable>();
  const auto kFound = kTable.find(tagTBL_KEY<int>(iLevelNo));
  if (kFound == kTable.end()) return false;
  const tagTblDefTable058 kRecord = kFound->second;  // packed: copied out
  kOut.iMapCount = kRecord.m0[1];
  kOut.iMainMapNo = kRecord.m0[2];
  // Ties the eight stages of SMissionLevelRecord to the size of the row's map list.
  static_assert(sizeof(kRecord.m12) == sizeof(kOut.aiMapNo));
  std::memcpy(kOut.aiMapNo, kRecord.m12, sizeof(kOut.aiMapNo));
  return true;
}

bool GetMapMissions(int32_t iMapNo, std::vector<int32_t>& kOut) {
  const auto& kTable = TableData().Table<kMapTable>();
  const auto kFound = kTable.find(tagTBL_KEY<int>(iMapNo));
  if (kFound == kTable.end()) return false;
  kOut = kFound->second.f20[0];
  return true;
}

bool HasAutoLevel(int32_t iMissionNo) {
  SMissionDefValues kDef;
  if (!MissionDefValues(iMissionNo, kDef)) return false;
  for (int32_t i = 0; i < kLevelSlots; ++i) {
    int32_t iMin = 0;
    int32_t iMax = 0;
    // The lookup's own result matters, because iMin and iMax start at 0 and a failure that left
    // them so would pass for a slot without a range. The level number above 0 then rules out slots
    // that are not offered.
    if (GetMissionLevelRange(iMissionNo, i, iMin, iMax) && iMin == 0 && iMax == 0 &&
        kDef.aiValue[kLevelNoWord + i] > 0) {
      return true;
    }
  }
  return false;
}

bool HasDefenceMode(int32_t iMissionNo) {
  SMissionDefValues kDef;
  // Looks at the first of the three availability values only, the one type 1 of
  // IsOpenDefenseModeTable tests.
  return MissionDefValues(iMissionNo, kDef) && kDef.aiValue[kDefenceModeWord] > 0;
}

int32_t GetEnterDefenceMinLevel(int32_t iMissionNo, int32_t iMissionLevel) {
  SDefenceModeRecord kRecord;
  // A mission or level of 0 is passed on and so stands for the current one here too.
  return GetDefenceModeRecord(kRecord, iMissionNo, iMissionLevel) ? kRecord.aiValue[0] : 0;
}

int32_t GetEnterDefenceMaxLevel(int32_t iMissionNo, int32_t iMissionLevel) {
  SDefenceModeRecord kRecord;
  return GetDefenceModeRecord(kRecord, iMissionNo, iMissionLevel) ? kRecord.aiValue[1] : 0;
}

int32_t GetDefence7RelayPoint(int32_t iStage) {
  tagTblDefTable127Elem kRecord;
  return StageRecord(iStage, kRecord) ? kRecord.value[kRelayPointValue] : 0;
}

int32_t GetDefenceResultStage(int32_t iStage) {
  if (iStage == 0) return 0;
  const bool bStrategy = GetCurrentMissionLevel() == QdMissionMgr::kStrategyDefenceLevel;
  // There is no upper limit: the walk ends at a reward or at the first missing stage. If stages 4
  // and 5 carry none and stage 6 does, asking from 4 gives 6; if stage 6 is missing, it gives 0.
  // The starting stage counts when it has a reward itself.
  for (int32_t i = iStage;; ++i) {
    bool bReward = false;
    if (bStrategy) {
      tagTblDefTable127Elem kRecord;
      if (!StageRecord(i, kRecord)) return 0;
      // Either of two values makes a strategy-defence stage count, while a mission stage has just
      // one to test.
      bReward = kRecord.value[0] > 0 || kRecord.value[kStageExtraRewardValue] > 0;
    } else {
      const tagTblDefTable124* pkEntry = MissionStageEntry(MissionSelection::Get().iMissionNo, GetDefencePartySize(), i);
      if (pkEntry == nullptr) return 0;
      const tagTblDefTable124Elem kRecord = pkEntry->elems.front();  // packed: copied out
      bReward = kRecord.m0[kMissionStageRewardValue] > 0;
    }
    if (bReward) return i;
  }
}

bool IsOpenDefenseModeTable(int32_t iType, int32_t iMissionNo) {
  // Only type 4 calls the script, and a refusal ends the check before any table is read.
  if (iType == 4 && !CallScriptBool("LocalCheck_IsOpenDeffencMode8")) return false;
  SMissionDefValues kDef;
  if (!MissionDefValues(iMissionNo, kDef)) return false;
  const bool bFirst = kDef.aiValue[kDefenceModeWord] > 0;
  const bool bSecond = kDef.aiValue[kDefenceModeWord + 1] > 0;
  const bool bThird = kDef.aiValue[kDefenceModeWord + 2] > 0;
  // Types 1, 2 and 4 name one value each, and the larger types are their sums: 6 = 2 + 4 needs the
  // second and third, 7 needs all three. The sums 3 and 5 have no case and give false.
  switch (iType) {
    case 7: return bFirst && bSecond && bThird;
    case 6: return bSecond && bThird;
    case 1: return bFirst;
    case 2: return bSecond;
    case 4: return bThird;
    default: return false;
  }
}
