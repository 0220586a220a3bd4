// The quest rule questions about one player: may the quest be taken, what
// a random quest step rewards, which item serves a quest type.
#include <algorithm>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/quest/QuestTable.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CUnit.h"
#include "rules/units/IJobSkillRecord.h"
#include "rules/units/QdControlUnit.h"

namespace QdQuestInfoUtil {
namespace {

constexpr int32_t kHouseVisitorEvent = 50;
constexpr int32_t kQuestItemKind = 5019;
constexpr int32_t kQuestItemType = 5020;
constexpr int32_t kTimedQuestItemKind = 109;
constexpr int32_t kFixedSetFirst = 1959;
constexpr int32_t kFixedSetLast = 1965;

const QdControlDefMgr& QuestDefs() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

bool IsGuildQuestType(int32_t type) { return type == 7 || type == 11; }
bool IsCoupleQuestType(int32_t type) { return type == 8 || type == 9; }

// The quest lists of the definition against the player's state.
bool PassesQuestLists(const QdQuestInfo& quest, const QdMyQuest& quests) {
  // A quest on this list blocks both while it is in progress and once it has ended.
  const bool anyNotQuest = std::any_of(quest.m_kLimitNotQuest.begin(), quest.m_kLimitNotQuest.end(),
                                       [&](int32_t q) { return quests.IsIngQuest(q) || quests.IsEndQuest(q); });
  if (anyNotQuest) return false;
  // An empty list sets no condition, so it must be tested before asking for any match.
  if (!quest.m_kLimitEndQuestOr.empty() && !quests.IsAnyEndQuest(quest.m_kLimitEndQuestOr)) return false;
  if (!quests.IsAllEndQuest(quest.m_kLimitEndQuestAnd)) return false;
  return quest.m_kLimitIngQuest.empty() || quests.IsAnyIngQuest(quest.m_kLimitIngQuest);
}

bool PassesItem(const QdInventory& inven, const tagQuestLimitItem& limit) {
  return CompareItemCount(limit.iCompare, limit.kItem.iCount, inven.GetTotalCountInBags(limit.kItem.iItemNo));
}

bool PassesItems(const QdQuestInfo& quest, const QdInventory& inven) {
  const auto passes = [&inven](const tagQuestLimitItem& limit) { return PassesItem(inven, limit); };
  if (!std::all_of(quest.m_kLimitItemAnd.begin(), quest.m_kLimitItemAnd.end(), passes)) return false;
  // any_of is false for an empty list, so a quest without alternatives needs the empty test to
  // pass; all_of above is true for one.
  return quest.m_kLimitItemOr.empty() || std::any_of(quest.m_kLimitItemOr.begin(), quest.m_kLimitItemOr.end(), passes);
}

// The pet checks; AQ_OK when they pass.
int32_t CheckPet(const QdQuestInfo& quest, const QdInventory& inven) {
  // Stays 0 when the slot is empty, the pet's data or definition is missing, or its type is
  // neither 1 nor 2. Without pet data the type, grade and cash checks are skipped and the level
  // limit alone decides, with level 0.
  int32_t petLevel = 0;
  QdBase_Item item;
  QdItem_PetInfo* pet = nullptr;
  QdClassPetDef def;
  // The order matters: GetExtInfo fills pet, which must be tested before the class key is read
  // through it.
  if (inven.GetItem(QdInventory::kPetSlot, item) == 0 && item.GetExtInfo(pet) && pet != nullptr &&
      QuestDefs().GetSubDefMgr().GetDef(tagTypeValue{pet->GetClassKey().iClass, pet->GetClassKey().nLv}, &def)) {
    const uint8_t type = def.GetPetType();
    if (type == 1 || type == 2) petLevel = pet->GetClassKey().nLv;
    if (!quest.m_kLimit.CheckPetType(type)) return AQ_PET_TYPE;
    // The grade is the last digit of the class number: class 1203 is checked as 3.
    if (!quest.m_kLimit.CheckPetClass(static_cast<uint8_t>(pet->GetClassKey().iClass % 10))) return AQ_PET_GRADE;
    if (!quest.m_kLimit.CheckPetCashType(HasTypeFlag32(item))) return AQ_PET_CASH;
  }
  return quest.m_kLimit.CheckPetLevel(petLevel) ? AQ_OK : AQ_PET_LEVEL;
}

bool KnowsSkill(const CUnit& player, const QdMySkill& skills, int32_t skill) {
  const auto& jobSkills = Kt::TSingleton<CTableDataManager>::Instance().Table<188>();
  // A skill listed in table 188 is looked up in the job skill record alone, and a unit without
  // that record does not know it. Other skills are looked up in the unit's own skills.
  if (jobSkills.count(tagTBL_KEY<int>(skill)) != 0) {
    const IJobSkillRecord* record = player.GetJobSkillRecord();
    return record != nullptr && record->HasSkill(skill);
  }
  return skills.IsExist(skill, false);
}

int32_t CheckSkills(const QdQuestInfo& quest, const CUnit& player) {
  const std::vector<int32_t>& all = quest.m_kLimit.kSkillAnd;
  const std::vector<int32_t>& any = quest.m_kLimit.kSkillOr;
  // Leaving here lets a quest without skill limits pass for a unit that is not a QdControlUnit,
  // which the cast below would turn down.
  if (all.empty() && any.empty()) return AQ_OK;
  const auto* unit = dynamic_cast<const QdControlUnit*>(&player);
  if (unit == nullptr) return AQ_SKILL;
  const auto known = [&](int32_t skill) { return KnowsSkill(player, unit->GetMySkill(), skill); };
  if (!std::all_of(all.begin(), all.end(), known)) return AQ_SKILL;
  if (!any.empty() && !std::any_of(any.begin(), any.end(), known)) return AQ_SKILL;
  return AQ_OK;
}

// The step's value of a reward row: the row's ten values from the offset.
int32_t StepValue(const int32_t* values, int32_t clearCount, int32_t stepOffset) {
  // The clamp keeps the index inside the ten values: offset 1 with ten cleared gives 11 and reads
  // the last value, offset -1 with none cleared reads the first.
  const int32_t step = std::clamp(stepOffset + clearCount, 0, 9);
  return values[step];
}

}  // namespace

// questNo is used for the player's quest state and quest for the limits, so both must name the
// same quest. The order of the checks fixes which code the caller sees when several fail. A null
// quest, a null player and a player without quest data give the same code.
int32_t CheckAcceptQuest(const CUnit* player, int32_t questNo, const QdQuestInfo* quest) {
  const QdMyQuest* quests = player != nullptr ? player->GetMyQuest() : nullptr;
  if (quest == nullptr || quests == nullptr) return AQ_NO_PLAYER;
  if (quests->IsIngQuest(questNo)) return AQ_IN_PROGRESS;
  if (quests->IsEndQuest(questNo)) return AQ_COMPLETED;
  if (!quest->m_kLimit.CheckTime()) return AQ_TIME;
  if (!quest->m_kLimit.CheckClass(player->GetAbil(2))) return AQ_CLASS;
  const int32_t type = quest->GetType();
  if (IsGuildQuestType(type) && player->GetGuildGuid().IsNull()) return AQ_GUILD;
  if (IsCoupleQuestType(type)) {
    if (player->GetCoupleGuid().IsNull()) return AQ_COUPLE;
    const uint8_t state = player->GetCoupleState();
    // Type 8 needs bit 0 of the couple state and type 9 bit 2, so state 4 admits type 9 but not
    // type 8.
    if ((type == 8 && !(state & 0x1)) || (type == 9 && !(state & 0x4))) return AQ_COUPLE;
  }
  if (!PassesQuestLists(*quest, *quests)) return AQ_QUEST;
  // The cast drops const just to call GetInven; the inventory is then held as const and only read.
  const QdInventory* inven = const_cast<CUnit*>(player)->GetInven();
  if (inven == nullptr) return AQ_NO_INVENTORY;
  if (!PassesItems(*quest, *inven)) return AQ_ITEM;
  if (const int32_t pet = CheckPet(*quest, *inven); pet != AQ_OK) return pet;
  if (quest->m_kMyHome.iType == kHouseVisitorEvent && player->GetHomeAddress().IsEmpty()) return AQ_HOUSE;
  // Types 10, 11 and 13 are accepted at any level, though the pet and skill checks still apply.
  if (type != 10 && type != 11 && type != 13) {
    const int32_t level = player->GetAbil(1);
    if (!quest->m_kLimit.CheckLevel(level)) {
      // With a minimum of 30, level 29 gets AQ_ONE_LEVEL_BELOW; level 28, or one above the
      // maximum, gets AQ_LEVEL.
      return quest->m_kLimit.iMinLevel - level == 1 ? AQ_ONE_LEVEL_BELOW : AQ_LEVEL;
    }
  }
  return CheckSkills(*quest, *player);
}

// With 3 needed and 5 held, kind 1 passes while kinds 2 and 3 fail.
bool CompareItemCount(int32_t kind, int32_t needed, int32_t held) {
  switch (kind) {
    case 1: return held >= needed;
    case 2: return held == needed;
    case 3: return held <= needed;
    default: return true;
  }
}

bool IsRandomQuestListCleared(const QdMyQuest* quests, int32_t questType) {
  if (quests == nullptr) return false;
  switch (questType) {
    case 10: return quests->GetRandomQuestClearCount() == 10 && quests->IsRandomQuestBuilt();
    case 11: return quests->GetTacticsRandomQuestClearCount() == 10 && quests->IsTacticsRandomQuestBuilt();
    default: return false;
  }
}

int32_t GetRewardExp(const QdQuestInfo* quest, const QdMyQuest* quests, int32_t stepOffset) {
  if (quest == nullptr || quests == nullptr) return 0;
  const CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
  switch (quest->GetType()) {
    case 10: {
      const auto& rows = tables.Table<77>();
      const auto row = rows.find(tagTBL_KEY<int>(quests->GetRandomQuestValue()));
      // A missing row rewards nothing; it does not fall back to the quest's own experience.
      if (row == rows.end()) return 0;
      int32_t values[10];
      // The row holds raw bytes; copying the first 40 gives ten properly aligned integers.
      std::memcpy(values, row->second.bytes, sizeof(values));
      return StepValue(values, quests->GetRandomQuestClearCount(), stepOffset);
    }
    case 11: {
      const auto& rows = tables.Table<78>();
      const auto row = rows.find(tagTBL_KEY<int>(quests->GetTacticsRandomQuestValue()));
      if (row == rows.end()) return 0;
      return StepValue(row->second.abilType, quests->GetTacticsRandomQuestClearCount(), stepOffset);
    }
    default: return quest->m_kReward.iExp;
  }
}

int32_t GetRewardValue2(const QdQuestInfo* quest, const QdMyQuest* quests, int32_t stepOffset) {
  if (quest == nullptr || quests == nullptr) return 0;
  // Type 10 steps its experience in GetRewardExp, but its second reward value is the quest's own.
  if (quest->GetType() != 11) return quest->m_kReward.iRewardValue2;
  const auto& rows = Kt::TSingleton<CTableDataManager>::Instance().Table<78>();
  const auto row = rows.find(tagTBL_KEY<int>(quests->GetTacticsRandomQuestValue()));
  if (row == rows.end()) return 0;
  return StepValue(row->second.abilValue, quests->GetTacticsRandomQuestClearCount(), stepOffset);
}

// The counts are walked in order of item number, so the lowest matching number wins, not the first
// place in the bags. item and pos are written just before returning true and keep their old
// contents otherwise.
bool FindQuestItem(const CUnit* player, int32_t questType, int32_t itemKind, QdBase_Item& item, SItemPos& pos) {
  if (player == nullptr) return false;
  const QdInventory* inven = const_cast<CUnit*>(player)->GetInven();
  std::map<int32_t, int32_t> counts;
  if (inven == nullptr || inven->GetItemsByCategory(itemKind, counts, false) != 0) return false;
  for (const auto& [itemNo, count] : counts) {
    const CItemDef* def = QuestDefs().GetItemDefMgr().GetDef(itemNo);
    if (def == nullptr || def->GetAbil(kQuestItemType) != questType || count == 0) continue;
    SItemPos at;
    QdBase_Item found;
    if (inven->GetFirstItem(itemNo, at, false, false) != 0 || inven->GetItem(at, found) != 0) continue;
    if (itemKind == kTimedQuestItemKind && !found.EnchantInfo().IsTimeLimit()) continue;
    item = found;
    pos = at;
    return true;
  }
  return false;
}

bool HasQuestItem(const CUnit* player, int32_t questType, int32_t itemKind) {
  QdBase_Item item;
  SItemPos pos;
  return FindQuestItem(player, questType, itemKind, item, pos);
}

int32_t CountEndQuestOfFixedSet(const QdMyQuest* quests) {
  if (quests == nullptr) return 0;
  int32_t count = 0;
  for (int32_t quest = kFixedSetFirst; quest <= kFixedSetLast; ++quest) count += quests->IsEndQuest(quest) ? 1 : 0;
  return count;
}

// Gives the lowest ended number, not the one ended first.
int32_t GetFirstEndQuestOfFixedSet(const QdMyQuest* quests) {
  if (quests == nullptr) return 0;
  for (int32_t quest = kFixedSetFirst; quest <= kFixedSetLast; ++quest) {
    if (quests->IsEndQuest(quest)) return quest;
  }
  return 0;
}

int32_t GetIngCoupleQuest(const QdMyQuest* quests) {
  std::list<const tagUserQuestState*> ing;
  if (quests == nullptr || !quests->GetIngQuestList(ing)) return 0;
  for (const tagUserQuestState* state : ing) {
    // The type comes from the quest reward table, so a quest without a row counts as type 0 and is
    // passed over.
    if (IsCoupleQuestType(GetDefQuestType(state->iQuestID))) return state->iQuestID;
  }
  return 0;
}

int32_t GetDefQuestType(int32_t questNo) { return GetDefQuestType(questNo, &questtable::QuestRewardTable()); }

int32_t GetDefQuestType(int32_t questNo, const CONT_DEF_QUEST_REWARD* table) {
  int32_t type = 0;
  return questtable::FindQuestType(table, questNo, type) ? type : 0;
}

void AddCostOrder(const CUnit& unit, const tagQuestDependItem& event, CONT_ITEM_MODIFY_ORDER& orders) {
  // The order takes a payload that can write itself to a packet; this one holds the value as a
  // single 32-bit number.
  struct SCostPayload {
    int32_t iValue;
    void WriteToPacket(Kt::Stream& stream) const { stream.Push(iValue); }
  };
  if (event.iType != 103) return;
  // The value is negated because it is a cost: 50 is sent as -50.
  orders.emplace_back(256, 0, unit.GetID(), SCostPayload{-event.iValue});
}

}  // namespace QdQuestInfoUtil
