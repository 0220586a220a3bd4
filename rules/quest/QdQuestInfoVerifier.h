#pragma once
// Checks one quest definition against the definition tables and against
// itself, reporting every inconsistency as a data error; and the cross-check
// of the loaded quest set against the quest reward table.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "base/text/vstring.h"
#include "rules/quest/QdQuestInfo.h"

class IDefTable;

namespace QdQuestInfoVerifyUtil {

class QdQuestVerifyTables;

// The definition tables a verifier reads (QdQuestVerifyTables takes them from
// a table manager).
struct SQuestVerifyTables {
  const IDefTable* pkItem = nullptr;
  const IDefTable* pkMap = nullptr;
  const IDefTable* pkMonster = nullptr;
  const IDefTable* pkObject = nullptr;
  const IDefTable* pkItemRarity = nullptr;
  const IDefTable* pkEffect = nullptr;
  const IDefTable* pkClass = nullptr;
  // The class numbers of the class table's rows, ascending, once each.
  std::vector<int32_t> kClassNumbers;
  // The mission keys of the level-root rows, in table order.
  std::vector<int32_t> kMissionKeys;
  const IDefTable* pkQuestReward = nullptr;
  // The ability types of the achievement rows, in table order.
  std::vector<int32_t> kAchievementAbilTypes;
};

using CONT_QUEST_INFO = std::map<int32_t, const QdQuestInfo*>;

// Against the table manager's quest reward table: quests without a row,
// active rows without a quest, rows kept to be deleted that have one.
void VerifyXmlToDef(const CONT_QUEST_INFO& quests);
void VerifyQuestInfo(const QdQuestInfo& quest, const SQuestVerifyTables& tables, int32_t maxKillCount);
// Against the tables of the program's table manager.
void VerifyQuestInfo(const QdQuestInfo& quest, int32_t maxKillCount);

class QdQuestInfoVerifier {
 public:
  static constexpr int32_t kMaxQuestNo = 8000;

  QdQuestInfoVerifier(const QdQuestInfo& quest, const SQuestVerifyTables& tables, int32_t maxKillCount);
  // Takes its tables from the program's table manager.
  QdQuestInfoVerifier(const QdQuestInfo& quest, int32_t maxKillCount);
  ~QdQuestInfoVerifier();
  void Verify();

  static int32_t GetBaseDialogID(int32_t selectId);

  void CheckQuestID(int32_t questId, const Kt::vstring& prefix);
  void CheckItem(int32_t itemNo, const Kt::vstring& prefix);
  void CheckItemRarity(int32_t rarity, const Kt::vstring& prefix);
  void CheckGround(int32_t groundNo, const Kt::vstring& prefix);
  void CheckMission(int32_t missionKey, const Kt::vstring& prefix);
  void CheckCharacterClass(int32_t classNo, const Kt::vstring& prefix);
  void CheckMonster(int32_t monsterNo, const Kt::vstring& prefix);
  void CheckMonster100(int32_t monsterNo, const Kt::vstring& prefix);
  void CheckEffect(int32_t effectNo, const Kt::vstring& prefix);
  void CheckDialog(int32_t dialogId, const Kt::vstring& prefix);
  void CheckNpcEvent(int32_t eventNo, const Kt::vstring& prefix);
  void CheckAbilType(int32_t type, const Kt::vstring& prefix);
  void CheckObjectNo(int32_t objectNo, const Kt::vstring& prefix);
  void CheckSQuestItem(const tagQuestRewardItem& item, const Kt::vstring& prefix);
  void CheckSQuestLimitItem(const tagQuestLimitItem& item, const Kt::vstring& prefix);
  void CheckQuestCont(const std::vector<int32_t>& quests, const wchar_t* name);
  void CheckSQuestLimitItemCont(const std::vector<tagQuestLimitItem>& items);
  void CheckReward(const tagQuestRewardSet& set, int32_t setNo);

  void VerifyItemEvent(const tagQuestDependItem& event);
  void VerifyClassEvent(const tagQuestDependClass& event);
  void VerifyAbilEvent(const tagQuestDependAbil& event);
  void VerifyGlobalEvent(const tagQuestDependGlobal& event);
  void VerifyNpcEvent(const tagQuestDependNpc& event);
  void VerifyMissionEvent(const tagQuestDependMission& event);
  void VerifyMonsterEvent(const tagQuestMonster& event);
  void VerifyGroundEvent(const tagQuestGround& event);
  void VerifyDialog(const tagQuestDialog& dialog);
  // A select's base dialog must be a dialog of the quest.
  void VerifyDialogSelect(const tagQuestSelect& select, const Kt::vstring& prefix);

 private:
  void Report(const wchar_t* function, int32_t line, const Kt::vstring& message);
  void CollectSelectTargets();
  void VerifyRewardList(const tagQuestReward::CONT_SET& sets, int32_t setNo);
  void VerifyDaily();
  static bool Has(const IDefTable* table, int32_t number);

  const QdQuestInfo& m_kQuest;
  std::unique_ptr<QdQuestVerifyTables> m_pkManagerTables;
  const SQuestVerifyTables& m_kTables;
  std::set<int32_t> m_kSelectTargetSet;
  int32_t m_iMaxKillCount;
};

}  // namespace QdQuestInfoVerifyUtil
