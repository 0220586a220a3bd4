#pragma once
// The definition of one quest: who may take it, its NPCs, the events that
// advance its five objectives, its rewards and dialogs, and the items taken
// back when it ends. Read from the quest's XML and completed from its quest
// reward row.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/quest/QdQuestInfoVerifyUtil.h"
#include "rules/quest/tagQuestDialog.h"
#include "rules/quest/tagQuestEvents.h"
#include "rules/quest/tagQuestLimit.h"
#include "rules/quest/tagQuestNpc.h"
#include "rules/quest/tagQuestReward.h"

class TiXmlElement;
class TiXmlNode;

struct tagQuestBasicInfo {
  int32_t iType = 1;
  int32_t iQuestID = 0;
  int32_t iGroupNo = 0;
  int32_t iStarGrade = 0;
  int32_t iListOrder = 0;
};

class QdQuestInfo {
 public:
  using VEC_NPC = std::vector<tagQuestNpc>;
  using VEC_QUEST = std::vector<int32_t>;
  using VEC_LIMIT_ITEM = std::vector<tagQuestLimitItem>;
  using CONT_REMOVE_ITEM = std::map<int32_t, tagQuestItem>;
  static constexpr int kObjectCount = 5;

  QdQuestInfo() { Clear(); }
  virtual ~QdQuestInfo() = default;

  void Clear();
  // Reads a QUEST element, then copies the definition row.
  bool ParseXml(const TiXmlElement* root);
  // Takes the quest's reward row of the table manager; the three quest
  // lists are replaced, so a second copy changes nothing.
  void BuildFromDef();
  // Derives the remove lists and the flags of the type.
  void Build();
  virtual void ReportXmlError(const TiXmlNode* node, const wchar_t* function, int32_t line);

  int32_t GetType() const { return m_kBasic.iType; }
  int32_t GetQuestID() const { return m_kBasic.iQuestID; }
  // The interface text number of the quest's name; 0 for none.
  int32_t GetTitleTextNo() const { return m_iTitleTextNo; }
  int32_t GetObjectCount(int32_t index) const;
  int32_t GetObjectText(int32_t index) const;
  bool GetDialog(int32_t dialogId, const tagQuestDialog*& out) const;
  bool HasDialog(int32_t dialogId) const { return m_kDialog.count(dialogId) != 0; }
  bool GetInfoDialog(const tagQuestDialog*& out) const;
  int32_t GetNpcDialog(int32_t eventNo, int32_t mark) const;
  int32_t GetNpcEventNo(const Kt::GUID& npc, int32_t mark) const;
  bool GetFirstClient(Kt::GUID& out) const;
  bool GetFirstPayer(Kt::GUID& out) const;

  static bool IsDailyType(const QdQuestInfo* quest);
  static bool IsRepeatType(const QdQuestInfo* quest);
  static bool IsType15(const QdQuestInfo* quest);
  static int32_t ObjectNoToIndex(int32_t objectNo) { return objectNo - 1; }
  static bool IsObjectIndexSet(int32_t index) { return index != -1; }
  static bool IsValidObjectIndex(int32_t index) { return index >= 0 && index < kObjectCount; }
  static bool IsInvalidObjectIndex(int32_t index) { return !IsValidObjectIndex(index); }

  // An error record naming this quest.
  QdQuestInfoVerifyUtil::SQuestInfoError MakeError() const { return {m_kSourceName, GetQuestID()}; }

  tagQuestBasicInfo m_kBasic;
  tagQuestReward m_kReward;
  int32_t m_iObjectType;
  int32_t m_aiObjectCount[kObjectCount];
  tagQuestLimit m_kLimit;
  VEC_QUEST m_kLimitEndQuestAnd;
  VEC_QUEST m_kLimitEndQuestOr;
  VEC_QUEST m_kLimitIngQuest;
  VEC_QUEST m_kLimitNotQuest;
  VEC_LIMIT_ITEM m_kLimitItemAnd;
  VEC_LIMIT_ITEM m_kLimitItemOr;
  VEC_LIMIT_ITEM m_kLimitItemExtra;
  std::vector<int32_t> m_kLimitLocation;
  VEC_NPC m_kNpcClient;
  VEC_NPC m_kNpcAgent;
  VEC_NPC m_kNpcPayer;
  std::multimap<int32_t, tagQuestDependNpc> m_kNpcEvent;
  std::multimap<int32_t, tagQuestGround> m_kGroundEvent;
  std::multimap<int32_t, tagQuestMonster> m_kMonsterEvent;
  std::multimap<int32_t, tagQuestDependItem> m_kItemEvent;
  std::vector<tagQuestLocation> m_kLocationEvent;
  std::vector<tagQuestDependMission> m_kMissionEvent;
  std::vector<tagQuestDependPvp> m_kPvpEvent;
  tagQuestCouplePlayTime m_kCouplePlayTime;
  std::vector<tagQuestDependClass> m_kClassEvent;
  int64_t m_iTimeEventValue;
  tagQuestDependKillCount m_kKillCount;
  tagQuestDependMyHome m_kMyHome;
  std::vector<tagQuestDependAbil> m_kAbilEvent;
  std::vector<tagQuestDependGlobal> m_kGlobalEvent;
  int32_t m_iTitleTextNo;
  int32_t m_iPlaceTextNo;
  int32_t m_iPlaceGroundNo;
  int32_t m_aiObjectText[kObjectCount];
  std::map<int32_t, tagQuestDialog> m_kDialog;
  CONT_REMOVE_ITEM m_kDropRemoveItem;
  CONT_REMOVE_ITEM m_kCompleteRemoveItem;
  int32_t m_iAcceptEventScriptID;
  int32_t m_iCompleteEventScriptID;
  int32_t m_iCompleteNextQuestID;
  std::string m_kSourceName;
  uint8_t m_bShareable;
  uint8_t m_bExtraFlag;
  uint8_t m_bRemoteAccept;

 private:
  bool ParseXml_Sub(const TiXmlElement* element);
  bool ParseXml_Limit(const TiXmlElement* element, bool noElement);
  bool ParseXml_DayOfWeek(const TiXmlElement* element);
  bool ParseXml_Npc(const TiXmlElement* element, bool noElement);
  bool ParseXml_NpcEntry(const TiXmlElement* element, VEC_NPC& list, const char* defaultMark);
  bool ParseXml_Event(const TiXmlElement* element, bool noElement);
  bool ParseXml_Object(const TiXmlElement* element, bool noElement);
  bool ParseXml_Reward(const TiXmlElement* element, bool noElement);
  bool ParseXml_RewardSelect(const TiXmlElement* element, int32_t setNo);
  bool ParseXml_Reward_Set(const TiXmlElement* element, tagQuestRewardSet& set, bool& hasGender, bool noElement);
  bool ParseXml_Dialog(const TiXmlElement* element, bool noElement);
  bool ParseXml_IngQuest(const TiXmlElement* element, bool noElement);
  // Every child through the reader; the AND of the results.
  template <class Reader>
  bool ReadChildren(const TiXmlElement* element, Reader reader);
  // A negative number is a data error and names no text.
  void AddRemoveItem(CONT_REMOVE_ITEM& list, const tagQuestItem& item, bool reportDuplicate);
  void Report(const wchar_t* function, int32_t line, const Kt::vstring& message) const;
};
