/*
 * Walks a quest's conditions, events, rewards and dialogs and turns what fails into data errors
 * passed to AddError; the checks return no verdict. Verify drives the walk, the event methods
 * choose the checks an event's type needs and build a prefix naming the event, and the Check
 * methods test a number and report under that prefix. They share the quest, the tables and the set
 * of select targets, which the constructors fill before Verify can run. A failed check does not
 * stop the walk, so one quest can yield many errors. VerifyXmlToDef stands apart and compares the
 * loaded quests with the reward table in both directions.
 */
#include "rules/quest/QdQuestInfoVerifier.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "rules/quest/IDefTable.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/quest/QdQuestVerifyTables.h"
#include "rules/quest/QuestTable.h"

namespace QdQuestInfoVerifyUtil {
namespace {

// The argument must be a string literal, because it is joined to the wide prefix at compile time:
// VERIFIER_FN("Verify") becomes L"QdQuestInfoVerifyUtil::QdQuestInfoVerifier::Verify".
#define VERIFIER_FN(name) L"QdQuestInfoVerifyUtil::QdQuestInfoVerifier::" name

// The line number is a parameter because __LINE__ has to be expanded where the check stands;
// expanded in here it would be the same for every error.
void ReportDataError(const std::string& source, int32_t questId, const wchar_t* function, int32_t line,
                     const Kt::vstring& message) {
  AddError(SQuestInfoError(ET_DataError, source, questId, function, line, message));
}

// Monster event types that also carry an item: iValue5 is the item number, iValue3 the maximum
// count and iValue4 the minimum. VerifyMonsterEvent reads those fields as such just for these
// types.
bool IsVerifiedDropKind(int32_t type) {
  return type == 3 || type == 4 || type == 7 || type == 8 || type == 11 || type == 12 || type == 15 || type == 16;
}

}  // namespace

// The first loop finds quests without a row, the second finds rows whose type disagrees with
// whether a quest is loaded. Both are needed, since neither loop sees an entry that exists only on
// the other side.
void VerifyXmlToDef(const CONT_QUEST_INFO& quests) {
  const CONT_DEF_QUEST_REWARD& rows = questtable::QuestRewardTable();
  for (const auto& [questId, quest] : quests) {
    if (questtable::HasQuest(rows, questId)) continue;
    // A null quest pointer is allowed in the map: its error carries an empty source name. In the
    // second loop such an entry still counts as loaded, because only the key is looked up there.
    ReportDataError(quest != nullptr ? quest->m_kSourceName : std::string(), questId,
                    L"QdQuestInfoVerifyUtil::VerifyXmlToDef", __LINE__,
                    Kt::vstring(L"Can't find QUESTID[") << questId << L"] from TB_DefQuestReward");
  }
  for (const auto& [key, row] : rows) {
    const int32_t questId = key.key;
    int32_t type = 0;
    // type starts at 0, so that is the value judged below if the lookup writes nothing.
    questtable::FindQuestType(&rows, questId, type);
    const bool loaded = quests.count(questId) != 0;
    // An active type needs a loaded quest and an inactive type must not have one; the two other
    // combinations are consistent and pass silently. The source name is left empty in both
    // reports, so the quest ID alone identifies the entry.
    if (QdQuestInfoUtil::IsActiveQuestType(type) && !loaded) {
      ReportDataError("", questId, L"QdQuestInfoVerifyUtil::VerifyXmlToDef", __LINE__,
                      Kt::vstring(L"Can't find XML File, QUESTID[") << questId << L"]");
    } else if (!QdQuestInfoUtil::IsActiveQuestType(type) && loaded) {
      ReportDataError("", questId, L"QdQuestInfoVerifyUtil::VerifyXmlToDef", __LINE__,
                      Kt::vstring(L"is QUESTID[") << questId << L"], have not XML File, marked deleted quest TYPE[-1]");
    }
  }
}

// Uses tables the caller has already built, so a caller with many quests to check can build them
// once and pass them to each call. They must stay alive until the call returns.
void VerifyQuestInfo(const QdQuestInfo& quest, const SQuestVerifyTables& tables, int32_t maxKillCount) {
  QdQuestInfoVerifier verifier(quest, tables, maxKillCount);
  verifier.Verify();
}

// Builds a fresh set of manager tables for this one call and drops it on return.
void VerifyQuestInfo(const QdQuestInfo& quest, int32_t maxKillCount) {
  QdQuestInfoVerifier verifier(quest, maxKillCount);
  verifier.Verify();
}

// Keeps references to the quest and the tables, not copies, so both must outlive the verifier.
// m_pkManagerTables stays null here.
QdQuestInfoVerifier::QdQuestInfoVerifier(const QdQuestInfo& quest, const SQuestVerifyTables& tables,
                                         int32_t maxKillCount)
    : m_kQuest(quest), m_kTables(tables), m_iMaxKillCount(maxKillCount) {
  CollectSelectTargets();
}

// Members are initialized in the order the class declares them, not the order written here.
// m_pkManagerTables must stay declared before m_kTables, or the reference would be bound through a
// pointer that does not exist yet.
QdQuestInfoVerifier::QdQuestInfoVerifier(const QdQuestInfo& quest, int32_t maxKillCount)
    : m_kQuest(quest),
      m_pkManagerTables(std::make_unique<QdQuestVerifyTables>(Kt::TSingleton<CTableDataManager>::Instance())),
      m_kTables(m_pkManagerTables->Tables()),
      m_iMaxKillCount(maxKillCount) {
  CollectSelectTargets();
}

// Defined here because the header only forward-declares QdQuestVerifyTables, and the unique_ptr
// needs the complete type to delete it.
QdQuestInfoVerifier::~QdQuestInfoVerifier() = default;

// Gathers the base number of every select in every dialog, so that CheckDialog accepts those
// numbers as well. It has to run before any dialog check; otherwise events pointing at a mere
// select target would be reported.
void QdQuestInfoVerifier::CollectSelectTargets() {
  for (const auto& [id, dialog] : m_kQuest.m_kDialog) {
    for (const tagQuestSelect& select : dialog.kSelectList) m_kSelectTargetSet.insert(GetBaseDialogID(select.iSelectID));
  }
}

// Strips the ten-thousands digit from IDs between 10000 and 49999: 23015 / 10000 is 2, so 23015 -
// 20000 gives 3015. IDs outside that range come back unchanged, for example 3015 or 50001.
int32_t QdQuestInfoVerifier::GetBaseDialogID(int32_t selectId) {
  if (selectId >= 10000 && selectId <= 49999) return selectId - selectId / 10000 * 10000;
  return selectId;
}

// A null table counts as one without rows, so a table that is not set makes each lookup in it fail
// and be reported, rather than crash.
bool QdQuestInfoVerifier::Has(const IDefTable* table, int32_t number) { return table != nullptr && table->Has(number); }

// Adds the quest's own source name and ID, so callers only supply the function, the line and the
// text.
void QdQuestInfoVerifier::Report(const wchar_t* function, int32_t line, const Kt::vstring& message) {
  ReportDataError(m_kQuest.m_kSourceName, m_kQuest.GetQuestID(), function, line, message);
}

// Goes through the quest section by section; order matters little, since no section depends on the
// outcome of another. It is not a pure check: ability types and realm quests are handed on to
// QdQuestInfoUtil along the way.
void QdQuestInfoVerifier::Verify() {
  const QdQuestInfo& quest = m_kQuest;
  CheckQuestCont(quest.m_kLimitEndQuestAnd, L"LIMIT And EndQuest");
  CheckQuestCont(quest.m_kLimitEndQuestOr, L"LIMIT Or EndQuest");
  CheckQuestCont(quest.m_kLimitIngQuest, L"LIMIT Ing Quest");
  CheckQuestCont(quest.m_kLimitNotQuest, L"LIMIT Not Quest");
  CheckSQuestLimitItemCont(quest.m_kLimitItemAnd);
  CheckSQuestLimitItemCont(quest.m_kLimitItemOr);
  for (int32_t location : quest.m_kLimitLocation) {
    if (location == 0) Report(VERIFIER_FN("Verify"), __LINE__, Kt::vstring(L"Can't LOCATION is 0"));
  }
  for (const auto& [key, event] : quest.m_kItemEvent) VerifyItemEvent(event);
  for (const tagQuestDependClass& event : quest.m_kClassEvent) VerifyClassEvent(event);
  for (const tagQuestDependAbil& event : quest.m_kAbilEvent) VerifyAbilEvent(event);
  for (const tagQuestDependGlobal& event : quest.m_kGlobalEvent) VerifyGlobalEvent(event);
  for (const auto& [key, event] : quest.m_kNpcEvent) VerifyNpcEvent(event);
  for (const tagQuestDependMission& event : quest.m_kMissionEvent) VerifyMissionEvent(event);
  for (const auto& [key, event] : quest.m_kMonsterEvent) VerifyMonsterEvent(event);
  for (const auto& [key, event] : quest.m_kGroundEvent) VerifyGroundEvent(event);
  for (const tagQuestDependPvp& event : quest.m_kPvpEvent) {
    CheckObjectNo(event.iObjectNo, Kt::vstring(L"EVENT PVP Type[") << event.iType << L"]");
  }
  // The quest files give the couple event no kind: only a kind set
  // elsewhere has its objective checked.
  const tagQuestCouplePlayTime& couple = quest.m_kCouplePlayTime;
  if (!couple.IsEmpty()) {
    CheckObjectNo(couple.iObjectNo, Kt::vstring(L"EVENT Couple Type[") << couple.iType << L"]");
  }
  if (m_iMaxKillCount < quest.m_kKillCount.iKillCount) {
    Report(VERIFIER_FN("Verify"), __LINE__,
           Kt::vstring(L", EVENT KillCount = ") << quest.m_kKillCount.iKillCount << L" is Wrong, 0 < x <"
                                                 << m_iMaxKillCount);
  }
  // The two reward lists are judged separately, so a class may be served once by each of them
  // without counting as a duplicate.
  VerifyRewardList(quest.m_kReward.kRewardSet1, 1);
  VerifyRewardList(quest.m_kReward.kRewardSet2, 2);
  for (const auto& [id, dialog] : quest.m_kDialog) VerifyDialog(dialog);
  const int32_t questId = quest.GetQuestID();
  // 0 stands for no next quest and -1 for no event script. Next quest 120 with script -1 passes,
  // as does next quest 0 with script 5; 120 together with 5 is reported.
  if (quest.m_iCompleteNextQuestID != 0 && quest.m_iCompleteEventScriptID != -1) {
    Report(VERIFIER_FN("Verify"), __LINE__,
           Kt::vstring(L"Error: Quest [ID: ") << questId << L"] Can't have two complete event type, "
                                              << L"COMPLETE_EVENT_SCRIPT_ID[" << quest.m_iCompleteEventScriptID
                                              << L" and COMPLETE_NEXT_QUEST_ID[" << quest.m_iCompleteNextQuestID
                                              << L"]");
  }
  for (int32_t effect : quest.m_kReward.kEffectList) {
    CheckEffect(effect, Kt::vstring(L"Quest [ID: ") << questId << L"]");
  }
  // Done before the type is looked at, so a quest with a reserved or unknown type is added too,
  // whatever errors it has collected.
  if (!quest.m_kReward.kRealmQuestID.empty()) QdQuestInfoUtil::AddRealmQuest(questId, quest.m_kReward.kRealmQuestID);
  // Every accepted type must be listed here. A new type falls into the default branch and is
  // reported as unknown until it is added, either to the plain group or to the one with the daily
  // rules.
  switch (quest.GetType()) {
    case -1:
      Report(VERIFIER_FN("Verify"), __LINE__, Kt::vstring(L"reserved delete quest xml [ID:") << questId << L"]");
      break;
    case 1: case 2: case 3: case 4: case 6: case 8: case 9: case 12: case 14: case 15: case 21: case 24: case 25:
    case 99: case 101:
      break;
    case 5: case 7: case 10: case 11: case 13:
      VerifyDaily();
      break;
    default:
      Report(VERIFIER_FN("Verify"), __LINE__, Kt::vstring(L"Unknown quest type [ID:") << questId << L"]");
  }
}

// Checks each set on its own, then checks that the sets together give a class at most one reward
// per gender and serve as many male as female classes.
void QdQuestInfoVerifier::VerifyRewardList(const tagQuestReward::CONT_SET& sets, int32_t setNo) {
  // These collect the classes served so far over the whole list. They must live outside the loop,
  // or a class served by two different sets would go unnoticed.
  std::set<int32_t> male;
  std::set<int32_t> female;
  for (const tagQuestRewardSet& set : sets) {
    CheckReward(set, setNo);
    for (int32_t classNo : m_kTables.kClassNumbers) {
      // make_tuple turns both names into plain wchar_t pointers, which gives the two entries the
      // same type, as the braced list requires. Gender 1 is male and 2 is female.
      for (const auto& [gender, list, name] :
           {std::make_tuple(1, &male, L"Male"), std::make_tuple(2, &female, L"Female")}) {
        // The order of the two operands matters: a class is inserted only if the set matches it.
        // If insert finds it already there, an earlier set serves the same gender and class, and
        // this one is the duplicate.
        if (set.IsMatch(gender, classNo) && !list->insert(classNo).second) {
          Report(VERIFIER_FN("Verify"), __LINE__,
                 Kt::vstring(L", Reward") << setNo << L" is have the Duplicate [" << name << L"] Class No["
                                          << classNo << L"]");
        }
      }
    }
  }
  // Duplicates do not grow the sets, so distinct classes are compared: classes 1, 2 and 3 for male
  // against 1 and 2 for female gives 3 against 2 and is reported.
  if (male.size() != female.size()) {
    Report(VERIFIER_FN("Verify"), __LINE__,
           Kt::vstring(L", Reward") << setNo << L" is have Unmatched reward count [Male:" << male.size()
                                    << L"] [Female:" << female.size() << L"]");
  }
}

// Extra rules for the types Verify routes here: an info dialog, matching client and payer NPCs, no
// tactics level and no second reward list. Errors are reported under the name Verify.
void QdQuestInfoVerifier::VerifyDaily() {
  const QdQuestInfo& quest = m_kQuest;
  const int32_t questId = quest.GetQuestID();
  // Filled by the lookup but not read afterwards; only whether the dialog exists counts.
  const tagQuestDialog* info = nullptr;
  if (!quest.GetInfoDialog(info)) {
    Report(VERIFIER_FN("Verify"), __LINE__, Kt::vstring(L"Can't Find Info dialog, Quest[ID:") << questId << L"]");
  }
  if (quest.m_kNpcClient.size() != quest.m_kNpcPayer.size()) {
    Report(VERIFIER_FN("Verify"), __LINE__,
           Kt::vstring(L"not same NPC count Client[") << quest.m_kNpcClient.size() << L"] != Payer["
                                                      << quest.m_kNpcPayer.size() << L"], daily Quest[ID:" << questId
                                                      << L"]");
  }
  // Equal sizes do not make the lists equal: clients 7 and 8 against payers 7 and 9 pass the count
  // test above. The comparison is therefore run both ways round, each with its own error object.
  SQuestInfoError clientError = quest.MakeError();
  QdQuestInfoUtil::DiffQuestNpc(questId, quest.m_kNpcClient, quest.m_kNpcPayer, L"Client", L"Payer", clientError);
  SQuestInfoError payerError = quest.MakeError();
  QdQuestInfoUtil::DiffQuestNpc(questId, quest.m_kNpcPayer, quest.m_kNpcClient, L"Payer", L"Client", payerError);
  if (quest.m_kLimit.iTacticsLevel != 0) {
    Report(VERIFIER_FN("Verify"), __LINE__,
           Kt::vstring(L"Can't have [Tactics Level], daily Quest[ID:") << questId << L"]");
  }
  if (!quest.m_kReward.kRewardSet2.empty()) {
    Report(VERIFIER_FN("Verify"), __LINE__,
           Kt::vstring(L"Can't have Reward item set 2, daily Quest[ID:") << questId << L"]");
  }
}

// An empty list reports nothing, so a quest without such a condition passes.
void QdQuestInfoVerifier::CheckQuestCont(const std::vector<int32_t>& quests, const wchar_t* name) {
  for (int32_t quest : quests) CheckQuestID(quest, Kt::vstring(name) << L"[" << quest << L"]");
}

// The three tests are independent, so one ID can give several errors: -5 is below 0 and is also
// reported as missing if the table has no such row. The const prefix is copied before text is
// appended, which lets one prefix serve several reports.
void QdQuestInfoVerifier::CheckQuestID(int32_t questId, const Kt::vstring& prefix) {
  if (!Has(m_kTables.pkQuestReward, questId)) {
    Report(VERIFIER_FN("CheckQuestID"), __LINE__,
           Kt::vstring(prefix) << L", is QuestID[" << questId << L"] Can't find from TB_DefQuestReward");
  }
  if (questId < 0) {
    Report(VERIFIER_FN("CheckQuestID"), __LINE__,
           Kt::vstring(prefix) << L", is QuestID[" << questId << L"] Can't small than the 0");
  }
  // The limit itself is excluded: 7999 is in range, while 8000 is reported even if the reward
  // table has a row for it.
  if (questId >= kMaxQuestNo) {
    Report(VERIFIER_FN("CheckQuestID"), __LINE__,
           Kt::vstring(prefix) << L", is QuestID[" << questId << L"], Can't equal or over than the (1 <= QuestID <"
                               << kMaxQuestNo << L")");
  }
}

void QdQuestInfoVerifier::CheckSQuestLimitItemCont(const std::vector<tagQuestLimitItem>& items) {
  for (const tagQuestLimitItem& item : items) {
    CheckSQuestLimitItem(item, Kt::vstring(L"Item [") << item.kItem.iItemNo << L"] Count[" << item.kItem.iCount
                                                      << L"] OperatorType[" << item.iCompare << L"]");
  }
}

// A comparison of 0 means that no operator was set. The item is checked in either case, so both
// kinds of error can appear for one condition.
void QdQuestInfoVerifier::CheckSQuestLimitItem(const tagQuestLimitItem& item, const Kt::vstring& prefix) {
  if (item.iCompare == 0) {
    Report(VERIFIER_FN("CheckSQuestLimitItem"), __LINE__,
           Kt::vstring(prefix) << L", Can't Limit operator is None OPERATOR=\" <= / == / >= \"");
  }
  CheckSQuestItem(item.kItem, prefix);
}

// Shared by item conditions, reward sets and NPC events that give an item, so a rule changed here
// changes for all three.
void QdQuestInfoVerifier::CheckSQuestItem(const tagQuestRewardItem& item, const Kt::vstring& prefix) {
  CheckItem(item.iItemNo, prefix);
  CheckItemRarity(item.iRarity, prefix);
  if (item.iCount == 0) Report(VERIFIER_FN("CheckSQuestItem"), __LINE__, Kt::vstring(prefix) << L", Can't Item count 0");
  // 0 is let through as a value of its own; otherwise the time must lie between 1 and 511, so 511
  // passes and 512 is reported.
  if (item.iTime != 0 && (item.iTime < 1 || item.iTime > 511)) {
    Report(VERIFIER_FN("CheckSQuestItem"), __LINE__, Kt::vstring(prefix) << L", Time Values is wrong, (0, 1~511)");
  }
}

// Item 0 gets its own message and is still looked up, so it gives a second error when the table
// has no row 0. CheckGround, CheckCharacterClass and CheckMonster work the same way.
void QdQuestInfoVerifier::CheckItem(int32_t itemNo, const Kt::vstring& prefix) {
  if (itemNo == 0) Report(VERIFIER_FN("CheckItem"), __LINE__, Kt::vstring(prefix) << L", is ItemNo Can't a Zero(0)");
  if (!Has(m_kTables.pkItem, itemNo)) {
    Report(VERIFIER_FN("CheckItem"), __LINE__,
           Kt::vstring(prefix) << L", is ItemNo[" << itemNo << L"] Can't find from TB_DefItem");
  }
}

// Rarity 0 needs no row in the table, which lets items without a set rarity pass.
void QdQuestInfoVerifier::CheckItemRarity(int32_t rarity, const Kt::vstring& prefix) {
  if (rarity == 0 || Has(m_kTables.pkItemRarity, rarity)) return;
  Report(VERIFIER_FN("CheckItemRarity"), __LINE__,
         Kt::vstring(prefix) << L", is ItemRarity[" << rarity << L"] Can't find from Def");
}

void QdQuestInfoVerifier::CheckGround(int32_t groundNo, const Kt::vstring& prefix) {
  if (groundNo == 0) {
    Report(VERIFIER_FN("CheckGround"), __LINE__, Kt::vstring(prefix) << L", is GroundNo Can't a Zero(0)");
  }
  if (!Has(m_kTables.pkMap, groundNo)) {
    Report(VERIFIER_FN("CheckGround"), __LINE__,
           Kt::vstring(prefix) << L", is GroundNo[" << groundNo << L"] Can't find from TB_DefMap");
  }
}

// Mission keys come as a plain list instead of a table, hence the linear search. 0 has no special
// treatment: it must be in the list like any other key.
void QdQuestInfoVerifier::CheckMission(int32_t missionKey, const Kt::vstring& prefix) {
  const std::vector<int32_t>& keys = m_kTables.kMissionKeys;
  if (std::find(keys.begin(), keys.end(), missionKey) != keys.end()) return;
  Report(VERIFIER_FN("CheckMission"), __LINE__,
         Kt::vstring(prefix) << L", is MISSION Key[" << missionKey << L"] Can't find from TB_DefMission_LevelRoot");
}

void QdQuestInfoVerifier::CheckCharacterClass(int32_t classNo, const Kt::vstring& prefix) {
  if (classNo == 0) {
    Report(VERIFIER_FN("CheckCharacterClass"), __LINE__,
           Kt::vstring(prefix) << L", is CHARACTER ClassNo Can't a Zero(0)");
  }
  if (!Has(m_kTables.pkClass, classNo)) {
    Report(VERIFIER_FN("CheckCharacterClass"), __LINE__,
           Kt::vstring(prefix) << L", is CHARACTER ClassNo[" << classNo << L"] Can't find from TB_DefClass");
  }
}

// The number may belong to either the monster or the object table; it is reported as missing only
// if neither has it.
void QdQuestInfoVerifier::CheckMonster(int32_t monsterNo, const Kt::vstring& prefix) {
  if (monsterNo == 0) {
    Report(VERIFIER_FN("CheckMonster"), __LINE__, Kt::vstring(prefix) << L", is MonsterNo Can't a Zero(0)");
  }
  if (!Has(m_kTables.pkMonster, monsterNo) && !Has(m_kTables.pkObject, monsterNo)) {
    Report(VERIFIER_FN("CheckMonster"), __LINE__,
           Kt::vstring(prefix) << L", is MonsterNo[" << monsterNo << L"] Can't find from TB_DefMonster");
  }
}

// Integer division drops the last two digits, so 12345 is looked up as 12300. Numbers below 100
// become 0 and run into the zero check.
void QdQuestInfoVerifier::CheckMonster100(int32_t monsterNo, const Kt::vstring& prefix) {
  CheckMonster(monsterNo / 100 * 100, prefix);
}

// 0 does not mean "no effect" here: it is looked up like any other number, so callers should pass
// only effects that are really given.
void QdQuestInfoVerifier::CheckEffect(int32_t effectNo, const Kt::vstring& prefix) {
  if (Has(m_kTables.pkEffect, effectNo)) return;
  Report(VERIFIER_FN("CheckEffect"), __LINE__,
         Kt::vstring(prefix) << L", Can't Find EffectNo[" << effectNo << L"] From [TB_DefEffect]");
}

// The ID is compared as it stands, without GetBaseDialogID: with a select 23015 in the quest, 3015
// is accepted through the target set, but 23015 needs a dialog of its own.
void QdQuestInfoVerifier::CheckDialog(int32_t dialogId, const Kt::vstring& prefix) {
  if (m_kQuest.HasDialog(dialogId) || m_kSelectTargetSet.count(dialogId) != 0) return;
  Report(VERIFIER_FN("CheckDialog"), __LINE__, Kt::vstring(prefix) << L", Can't find DIALOG from XML");
}

// One match in any of the client, agent or payer lists is enough.
void QdQuestInfoVerifier::CheckNpcEvent(int32_t eventNo, const Kt::vstring& prefix) {
  for (const QdQuestInfo::VEC_NPC* list : {&m_kQuest.m_kNpcClient, &m_kQuest.m_kNpcAgent, &m_kQuest.m_kNpcPayer}) {
    for (const tagQuestNpc& npc : *list) {
      if (npc.iEventNo == eventNo) return;
    }
  }
  Report(VERIFIER_FN("CheckNpcEvent"), __LINE__, Kt::vstring(prefix) << L", Can't find NPC EventNo from XML");
}

// A type is usable if the quest utility accepts it, if it lies between 65011 and 65017, or if an
// achievement row uses it.
void QdQuestInfoVerifier::CheckAbilType(int32_t type, const Kt::vstring& prefix) {
  const std::vector<int32_t>& types = m_kTables.kAchievementAbilTypes;
  const bool found = std::find(types.begin(), types.end(), type) != types.end();
  const bool special = type >= 65011 && type <= 65017;
  if (!QdQuestInfoUtil::IsQuestCheckAbil(type) && !special && !found) {
    Report(VERIFIER_FN("CheckAbilType"), __LINE__, Kt::vstring(prefix) << L", can't use abil type [" << type << L"]");
    return;
  }
  // Only types from the special range or the achievement rows are registered. One accepted solely
  // by IsQuestCheckAbil passes without being added, and a rejected type has already returned
  // above.
  if (special || found) QdQuestInfoUtil::AddQuestAbilType(type);
}

// -1 means that the event is tied to no objective. Any other number, 0 included, must have a
// nonzero count in the quest.
void QdQuestInfoVerifier::CheckObjectNo(int32_t objectNo, const Kt::vstring& prefix) {
  if (objectNo == -1 || m_kQuest.GetObjectCount(objectNo) != 0) return;
  Report(VERIFIER_FN("CheckObjectNo"), __LINE__,
         Kt::vstring(prefix) << L", target Object[" << objectNo << L"] is a COUNT 0");
}

void QdQuestInfoVerifier::CheckReward(const tagQuestRewardSet& set, int32_t setNo) {
  for (int32_t classNo : set.kClassList) {
    CheckCharacterClass(classNo, Kt::vstring(L"Reward Set[") << setNo << L"] Class[" << classNo << L"]");
  }
  const int32_t type = m_kQuest.GetType();
  // The ban on selectable rewards needs all three conditions: a quest of type 8 or 9 without the
  // extra flag may still offer a choice.
  if ((type == 8 || type == 9) && m_kQuest.m_bExtraFlag != 0 && set.bSelectOne != 0) {
    Report(VERIFIER_FN("CheckReward"), __LINE__, Kt::vstring(L"Couple or Marry Quest is can't use Selective Reward Set"));
  }
  for (const tagQuestRewardItem& item : set.kItemList) {
    CheckSQuestItem(item, Kt::vstring(L"Reward Set[") << setNo << L"] ItemNo[" << item.iItemNo << L"] Count["
                                                      << item.iCount << L"] RarityType[" << item.iRarity << L"] Seal["
                                                      << (item.bSeal != 0) << L"]");
  }
}

void QdQuestInfoVerifier::VerifyItemEvent(const tagQuestDependItem& event) {
  const Kt::vstring prefix = Kt::vstring(L"ITEM EVENT ItemNo[") << event.iItemNo << L"]";
  CheckItem(event.iItemNo, prefix);
  CheckObjectNo(event.iObjectNo, prefix);
}

void QdQuestInfoVerifier::VerifyClassEvent(const tagQuestDependClass& event) {
  const Kt::vstring prefix = Kt::vstring(L"CLASS EVENT ClassNo[") << event.iClassNo << L"]";
  CheckCharacterClass(event.iClassNo, prefix);
  CheckObjectNo(event.iObjectNo, prefix);
}

void QdQuestInfoVerifier::VerifyAbilEvent(const tagQuestDependAbil& event) {
  const Kt::vstring prefix = Kt::vstring(L"ABIL EVENT AbilType[") << event.iAbilType << L"] Value[" << event.iValue
                                                                  << L"]";
  CheckAbilType(event.iAbilType, prefix);
  if (event.iValue <= 0) {
    Report(VERIFIER_FN("VerifyAbilEvent"), __LINE__,
           Kt::vstring(prefix) << L", wrong abil value [" << event.iValue << L"]");
  }
}

void QdQuestInfoVerifier::VerifyGlobalEvent(const tagQuestDependGlobal& event) {
  CheckObjectNo(event.iObjectNo, Kt::vstring(L"GLOBAL EVENT Type[") << event.iType << L"]");
}

void QdQuestInfoVerifier::VerifyMissionEvent(const tagQuestDependMission& event) {
  const Kt::vstring prefix = Kt::vstring(L"MISSION EVENT MissionKey[") << event.iMissionKey << L"]";
  CheckMission(event.iMissionKey, prefix);
  CheckObjectNo(event.iObjectNo, prefix);
}

// The value fields have a fixed meaning for type 53 alone: iValue5 is the item, iValue3 the
// maximum and iValue4 the minimum. Equal limits pass; a maximum of 3 with a minimum of 5 is
// reported. Other types skip these fields.
void QdQuestInfoVerifier::VerifyGroundEvent(const tagQuestGround& event) {
  const Kt::vstring prefix = Kt::vstring(L"GROUND EVENT GroundNo[") << event.iGroundNo << L"]";
  if (event.iType == 53) {
    CheckItem(event.iValue5, prefix);
    if (event.iValue3 < event.iValue4) {
      Report(VERIFIER_FN("VerifyGroundEvent"), __LINE__,
             Kt::vstring(prefix) << L", Wrong Item Count [Max:" << event.iValue3 << L", Min:" << event.iValue4
                                 << L"]");
    }
  }
  CheckGround(event.iGroundNo, prefix);
  CheckObjectNo(event.iObjectNo, prefix);
}

// The type decides which fields are in use, and several rules can apply at once. Type 12, for
// example, needs a mission key, an item with its count limits and a monster number rounded down to
// the hundred; type 1 needs just the exact monster number.
void QdQuestInfoVerifier::VerifyMonsterEvent(const tagQuestMonster& event) {
  const Kt::vstring prefix = Kt::vstring(L"MONSTER EVENT MonsterNo[") << event.iMonsterNo << L"]";
  const int32_t type = event.iType;
  if (type == 5 || type == 6 || type == 7 || type == 8) CheckGround(event.iTargetGroundNo, prefix);
  if (type >= 9 && type <= 16) CheckMission(event.iMissionKey, prefix);
  if (IsVerifiedDropKind(type)) {
    CheckItem(event.iValue5, prefix);
    if (event.iValue3 < event.iValue4) {
      Report(VERIFIER_FN("VerifyMonsterEvent"), __LINE__,
             Kt::vstring(prefix) << L", Wrong Item Count [Max:" << event.iValue3 << L", Min:" << event.iValue4
                                 << L"]");
    }
  }
  // Even types from 2 to 16 match monsters by the hundred, the rest by exact number. Monster 1234
  // is looked up as 1200 for type 2 and as 1234 for type 3.
  if (type >= 2 && type <= 16 && type % 2 == 0) {
    CheckMonster100(event.iMonsterNo, prefix);
  } else {
    CheckMonster(event.iMonsterNo, prefix);
  }
  CheckObjectNo(event.iObjectNo, prefix);
}

// The messages show the objective number plus one, so index 0 reads as ObjectNo[1] and an event
// without an objective (-1) as ObjectNo[0]. The checks below use the stored value.
void QdQuestInfoVerifier::VerifyNpcEvent(const tagQuestDependNpc& event) {
  const Kt::vstring prefix = Kt::vstring(L"NPC EVENT EventNo[") << event.iEventNo << L"] DialogID["
                                                                << event.iDialogID << L"] ObjectNo["
                                                                << event.iObjectNo + 1 << L"]";
  // What kItem and iValue hold depends on the event type, so the switch must pick the check:
  // iValue is a quest ID for type 34 and a dialog ID for types 29 and 32.
  const tagQuestRewardItem& item = event.kItem;
  switch (event.iType) {
    case 30:
    case 32:
    case 33:
      CheckSQuestItem(item, Kt::vstring(prefix) << L" GiveItem[No: " << item.iItemNo << L", Count:" << item.iCount
                                                << L", Rarity:" << item.iRarity << L", Seal:" << (item.bSeal != 0)
                                                << L"]");
      break;
    case 34:
      CheckQuestID(event.iValue, Kt::vstring(prefix) << L" Quest[" << event.iValue << L"]");
      break;
    case 36:
    case 37:
      // For these types the item number field carries an effect number, so it must be looked up in
      // the effect table and not go through CheckItem.
      CheckEffect(item.iItemNo, prefix);
      break;
    default:
      break;
  }
  CheckDialog(event.iDialogID, prefix);
  CheckNpcEvent(event.iEventNo, prefix);
  CheckObjectNo(event.iObjectNo, prefix);
  // Type 32 appears in the switch as well: it both gives an item and depends on a second dialog,
  // so it gets both checks.
  if (event.iType == 29 || event.iType == 32) {
    CheckDialog(event.iValue, Kt::vstring(prefix) << L" Depend Dialog [" << event.iValue << L"]");
  }
}

void QdQuestInfoVerifier::VerifyDialog(const tagQuestDialog& dialog) {
  const Kt::vstring prefix = Kt::vstring(L"DIALOG ID[") << dialog.iDialogID << L"] Type[" << dialog.iType << L"]";
  for (const tagQuestSelect& select : dialog.kSelectList) VerifyDialogSelect(select, prefix);
}

void QdQuestInfoVerifier::VerifyDialogSelect(const tagQuestSelect& select, const Kt::vstring& prefix) {
  // The select's base number is itself a select target, so this check passes.
  CheckDialog(GetBaseDialogID(select.iSelectID),
              Kt::vstring(prefix) << L" SELECT ID[" << select.iSelectID << L"] Type[" << select.iType << L"]");
}

}  // namespace QdQuestInfoVerifyUtil

#undef VERIFIER_FN
