#pragma once
// The quest rule functions the verifier relies on: active quest types, the
// ability types quests watch, the realm quest list and the NPC list compare.
#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "base/text/PackedTime.h"
#include "rules/items/SItemModifyOrder.h"
#include "rules/items/SItemPos.h"
#include "rules/quest/QdQuestInfoVerifyUtil.h"
#include "rules/quest/QuestTable.h"
#include "rules/quest/tagQuestNpc.h"
#include "rules/quest/tagRealmQuestInfo.h"

class CUnit;
class QdBase_Item;
class QdMyQuest;
class QdQuestInfo;
struct tagQuestDependItem;

namespace QdQuestInfoUtil {

// Results of CheckAcceptQuest.
enum EAcceptQuest : int32_t {
  AQ_OK = 0,
  AQ_ITEM = 1,
  AQ_QUEST = 2,
  AQ_LEVEL = 3,
  AQ_CLASS = 4,
  AQ_TIME = 5,
  AQ_NO_INVENTORY = 11,
  AQ_NO_PLAYER = 12,
  AQ_IN_PROGRESS = 13,
  AQ_COMPLETED = 14,
  AQ_ONE_LEVEL_BELOW = 15,
  AQ_COUPLE = 17,
  AQ_PET_LEVEL = 18,
  AQ_GUILD = 19,
  AQ_HOUSE = 20,
  AQ_PET_TYPE = 21,
  AQ_PET_GRADE = 22,
  AQ_SKILL = 23,
  AQ_PET_CASH = 24,
};

// May the player take the quest now; the first failing check decides.
int32_t CheckAcceptQuest(const CUnit* player, int32_t questNo, const QdQuestInfo* quest);
// Kind 1: at least, 2: exactly, 3: at most the needed count; others pass.
bool CompareItemCount(int32_t kind, int32_t needed, int32_t held);
// Types 10 (random) and 11 (tactics random): ten cleared of a built list.
bool IsRandomQuestListCleared(const QdMyQuest* quests, int32_t questType);
// The reward of the player's step (0 to 9) of a random or tactics random
// quest, or the quest's own reward.
int32_t GetRewardExp(const QdQuestInfo* quest, const QdMyQuest* quests, int32_t stepOffset);
int32_t GetRewardValue2(const QdQuestInfo* quest, const QdMyQuest* quests, int32_t stepOffset);
// The first item in the bags of the kind (ability 5019) that serves the
// quest type (ability 5020); of kind 109 only items with a time limit.
bool FindQuestItem(const CUnit* player, int32_t questType, int32_t itemKind, QdBase_Item& item, SItemPos& pos);
bool HasQuestItem(const CUnit* player, int32_t questType, int32_t itemKind);
// Of the fixed quest set 1959 to 1965.
int32_t CountEndQuestOfFixedSet(const QdMyQuest* quests);
int32_t GetFirstEndQuestOfFixedSet(const QdMyQuest* quests);
// The first quest in progress of type 8 or 9.
int32_t GetIngCoupleQuest(const QdMyQuest* quests);
// The type of the quest's row in the quest reward table; 0 when the row or
// the table is missing.
int32_t GetDefQuestType(int32_t questNo);
int32_t GetDefQuestType(int32_t questNo, const CONT_DEF_QUEST_REWARD* table);
// Causes 3 and 8 of the item-change notice complete quests.
bool IsQuestCause(int32_t cause);
// By the game clock's local time: today 00:00 to tomorrow 00:00; this
// week's Monday 00:00 to the next.
void GetDailyPeriod(Kt::PackedTime& begin, Kt::PackedTime& end);
void GetWeeklyPeriod(Kt::PackedTime& begin, Kt::PackedTime& end);
// The packed year counts from 2000; 0 for a month outside 1 to 12.
int32_t GetDaysInMonth(int32_t year, int32_t month);
// The time is not strictly between begin and end.
bool IsOutsidePeriod(const Kt::PackedTime& time, const Kt::PackedTime& begin, const Kt::PackedTime& end);
// An item event (kind first, value fourth of its 32-bit fields) of kind 103
// costs its value: one order (256, 0) for the unit.
void AddCostOrder(const CUnit& unit, const tagQuestDependItem& event, CONT_ITEM_MODIFY_ORDER& orders);

// Neither -1 (kept to be deleted) nor 99 (no document).
bool IsActiveQuestType(int32_t type);
// Ability 1, or a type quests watch.
bool IsQuestCheckAbil(int32_t type);
// The seven fixed types (103, 7003, 7023, 7043, 7053, 7063, 7073), or a
// type a verified quest registered.
bool IsQuestAbilType(int32_t type);
void AddQuestAbilType(int32_t type);
// The realm quest list of every verified quest with a realm quest key, in
// verification order; it is never emptied.
void AddRealmQuest(int32_t questId, const std::wstring& realmQuestId);
void GetRealmQuestList(std::list<tagRealmQuestInfo>& out);
// Reports every NPC of the left list whose GUID the right list lacks.
void DiffQuestNpc(int32_t questId, const std::vector<tagQuestNpc>& left, const std::vector<tagQuestNpc>& right,
                  const wchar_t* leftName, const wchar_t* rightName, QdQuestInfoVerifyUtil::SQuestInfoError& error);

}  // namespace QdQuestInfoUtil
