#pragma once
// The rules of one portal destination: where it leads, how the move is
// made, and what a player must meet to pass: level, mode level, time of the
// week, quests, items or money to hold or pay, effects to have or lack.
// Built from a map trigger's XML element; answers whether a player may pass
// and fills a per-condition report.
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "base/text/SIndexGuid.h"
#include "rules/items/SItemModifyOrder.h"
#include "rules/tables/TableNames.h"

class CUnit;
class TiXmlElement;

struct SPortalItemCond {
  int32_t iGroup = 0;
  // -1 for money.
  int32_t iItemNo = 0;
  // The amount for money.
  int32_t iCount = 1;
  // An inventory container kind; 0 makes the condition a money condition.
  int32_t iInvType = 3;
  bool bConsume = true;
  bool bMasterOnly = false;

  bool IsEmpty() const { return iItemNo == 0 || iCount == 0; }
};

struct SPortalQuestCond {
  static constexpr uint8_t kCheckIngNotFailed = 0x1;
  static constexpr uint8_t kCheckIng = 0x2;
  static constexpr uint8_t kCheckEnded = 0x4;

  int32_t iGroup = 0;
  int16_t sQuestNo = 0;
  uint8_t byCheck = 0;
  bool bMasterOnly = false;
  // Bit c allows class c: the quest row's first mask OR its second shifted
  // left by 50 bits, so classes 64 and above are never allowed.
  uint64_t i64ClassMask = 0;

  bool AllowsClass(int32_t classNo) const;
};

struct SPortalEffectEntry {
  std::set<int32_t> kEffects;
  bool bMasterOnly = false;
  // A HAVE entry asks for one of the effects held, a NOT_HAVE entry for one
  // of them lacking.
  bool bHave = true;
};

// At most a HAVE entry, then a NOT_HAVE entry, each with effects.
struct SPortalEffectCond {
  std::vector<SPortalEffectEntry> kEntries;
};

// Minutes of the week (day of week x 1440 + hour x 60 + minute, day 0
// Sunday) from the start up to the end, exclusive, in 16-bit arithmetic: a
// window past the week's last minute does not go on into its first.
struct SPortalTimeWindow {
  uint16_t iStart = 0;
  uint16_t iEnd = 0;

  bool Covers(uint16_t minuteOfWeek) const;
  bool operator<(const SPortalTimeWindow& other) const { return iStart < other.iStart; }
};

// While the quest is in progress the portal leads to the target instead.
struct SPortalQuestTarget {
  int32_t iQuestNo = 0;
  SIndexGuid kTarget;
  int16_t sSpawnNo = 0;

  // By quest, then target ground number, then target GUID.
  bool operator<(const SPortalQuestTarget& other) const;
};

struct SPortalQuestResult {
  bool bMet = false;
  SPortalQuestCond kCond;
};
struct SPortalItemResult {
  bool bMet = false;
  SPortalItemCond kCond;
};
struct SPortalEffectEntryResult {
  std::vector<std::pair<bool, int32_t>> kEffects;
  bool bHave = true;
};
struct SPortalEffectResult {
  std::vector<SPortalEffectEntryResult> kEntries;
  bool bSatisfied = false;
};

struct SPortalAccessReport {
  bool bClosed = false;
  bool bLevelOk = false;
  int32_t iLevelMin = 0;
  int32_t iLevelMax = 0;
  bool bTimeOk = false;
  std::map<int32_t, std::vector<SPortalQuestResult>> kQuests;
  std::map<int32_t, std::vector<SPortalItemResult>> kItems;
  std::vector<SPortalEffectResult> kEffects;

  bool IsAllOk() const;
};

// The target members of the map server's map-move request.
struct SPortalMoveTarget {
  SIndexGuid kTarget;
  int16_t sSpawnNo = 0;
  bool bBossPortal = false;
};

class QdPortalAccess {
 public:
  using CONT_MAP = CONT_DEFMAP;
  using CONT_QUEST = CONT_DEF_QUEST_REWARD;

  // Results of IsAccess.
  enum EResult : int32_t {
    PA_OK = 0,
    PA_BAD_MODE = 810,
    PA_CLOSED = 811,
    PA_LEVEL_LOW = 812,
    PA_LEVEL_HIGH = 813,
    PA_TIME = 814,
    PA_QUEST = 815,
    PA_ITEM = 816,
    PA_EFFECT = 817,
  };
  static constexpr int32_t kMissingEffectsText = 679998;
  static constexpr int32_t kPresentEffectsText = 679999;
  static constexpr uint16_t kNoItemPacket = 14020;

  // Reads the element; false, the record not to be used, without a target
  // ground or for one the map table lacks or whose kind a portal may not
  // lead to.
  bool Build(const TiXmlElement& element, const CONT_MAP& maps, const CONT_QUEST& quests);
  // May the player pass now. The master flag is true when the player acts
  // for himself (no party, or its master); conditions for the master only
  // count as met for the others. Consumption of the met conditions goes to
  // the order list, which a refusal empties. False for a null player.
  bool IsAccess(CUnit* player, bool master, CONT_ITEM_MODIFY_ORDER* orders);
  void GetAccessReport(CUnit* player, bool master, SPortalAccessReport& report) const;
  void GetDescription(CUnit* player, bool master, SPortalAccessReport& report) const {
    GetAccessReport(player, master, report);
  }
  void WriteMoveTarget(SPortalMoveTarget& request) const;
  // The first quest target whose quest the player has in progress.
  void ApplyQuestTarget(const CUnit* player);
  void SetModeIndex(int32_t index);
  void SetModeTarget(int32_t index);

  uint8_t GetMoveType() const { return m_byMoveType; }
  const SIndexGuid& GetTarget() const { return m_kTarget; }
  int16_t GetSpawnNo() const { return m_sSpawnNo; }
  int32_t GetName() const { return m_iName; }
  int32_t GetChannel() const { return m_iChannel; }
  bool IsBossPortal() const { return m_bBossPortal; }
  int32_t GetLastResult() const { return m_iLastResult; }
  int32_t GetLevelMin() const { return m_iLevelMin; }
  int32_t GetLevelMax() const { return m_iLevelMax; }
  const std::vector<SPortalItemCond>& GetItemConds() const { return m_kItems; }
  const std::vector<SPortalQuestCond>& GetQuestConds() const { return m_kQuests; }
  const std::vector<SPortalEffectCond>& GetEffectConds() const { return m_kEffects; }
  const std::vector<SPortalTimeWindow>& GetTimeWindows() const { return m_kTimes; }
  const std::set<SPortalQuestTarget>& GetQuestTargets() const { return m_kQuestTargets; }

 private:
  void ReadTarget(const TiXmlElement& element);
  void ReadCondition(const TiXmlElement& element, const CONT_QUEST& quests);
  bool CheckQuest(const CUnit& player, const SPortalQuestCond& cond) const;
  // 0 or more when the condition is met.
  int32_t CheckItem(CUnit& player, const SPortalItemCond& cond, CONT_ITEM_MODIFY_ORDER* orders) const;
  bool IsInTime() const;
  // The level test's result: PA_OK, or the refusal with its bound.
  int32_t CheckLevel(int32_t level, bool master, int32_t& bound) const;
  bool Refuse(CUnit& player, int32_t result, CONT_ITEM_MODIFY_ORDER* orders);

  SIndexGuid m_kTarget;
  int16_t m_sSpawnNo = 0;
  uint8_t m_byMoveType = 0;
  int32_t m_iName = 0;
  int32_t m_iChannel = 0;
  bool m_bBossPortal = false;
  bool m_bAccessRead = false;
  int32_t m_iLastResult = 0;
  int32_t m_aiErrorMsg[3] = {};
  int32_t m_iLevelMin = 0;
  int32_t m_iLevelMax = 2147483647;
  bool m_bLevelMasterOnly = false;
  bool m_bUseModeLevel = false;
  int32_t m_iModeIndex = 0;
  int32_t m_aiModeMin[3] = {};
  int32_t m_aiModeMax[3] = {};
  int32_t m_aiModeGround[3] = {};
  std::vector<SPortalEffectCond> m_kEffects;
  std::vector<SPortalItemCond> m_kItems;
  std::vector<SPortalQuestCond> m_kQuests;
  std::vector<SPortalTimeWindow> m_kTimes;
  std::set<int32_t> m_kItemGroups;
  std::set<int32_t> m_kQuestGroups;
  std::set<SPortalQuestTarget> m_kQuestTargets;
  bool m_bMoveTypeRead = false;
};

// The kind of ground a number names: 0 unknown, 2 attribute 0x1, 4
// attribute 0x400, else 1.
class QdGroundKindLookup {
 public:
  explicit QdGroundKindLookup(const CONT_DEFMAP* maps) : m_pkMaps(maps) {}
  int32_t GetKind(int32_t groundNo) const;

 private:
  const CONT_DEFMAP* m_pkMaps;
};
