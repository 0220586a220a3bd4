#pragma once
// What a quest gives and which items it asks for: reward items and sets,
// the class change, effects, quests marked completed.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "rules/quest/QdQuestInfoVerifyUtil.h"

struct tagQuestRewardItem {
  tagQuestRewardItem() = default;
  tagQuestRewardItem(int32_t itemNo, int32_t count) : iItemNo(itemNo), iCount(count) {}
  tagQuestRewardItem(int32_t itemNo, int32_t count, int32_t rarity, bool seal, int32_t timeType, int32_t time)
      : iItemNo(itemNo), iCount(count), iRarity(rarity), bSeal(seal), iTimeType(timeType), iTime(time) {}

  int32_t iItemNo = 0;
  int32_t iCount = 0;
  int32_t iRarity = 0;
  uint8_t bSeal = 0;
  int32_t iTimeType = 0;
  int32_t iTime = 0;
};

struct tagQuestLimitItem {
  bool operator==(const tagQuestLimitItem& other) const {
    return IsSameItem(other) && iCompare == other.iCompare;
  }
  bool IsSameItem(const tagQuestLimitItem& other) const {
    return kItem.iItemNo == other.kItem.iItemNo && kItem.iCount == other.kItem.iCount;
  }

  tagQuestRewardItem kItem;
  int32_t iCompare = 0;
};

struct tagQuestRewardSet {
  static constexpr size_t kMaxItems = 5;

  bool AddClass(int32_t classNo);
  bool AddItem(const tagQuestRewardItem& item);
  // Gender 0 and an empty class list match everyone.
  bool IsMatch(int32_t gender, int32_t classNo) const;
  void Clear();

  std::vector<int32_t> kClassList;
  std::list<tagQuestRewardItem> kItemList;
  uint8_t bSelectOne = 0;
  // 0 any, 1 male, 2 female.
  int32_t iGender = 0;
};

struct tagQuestChangeClass {
  int32_t iClassNo = 0;
  int32_t iPrevClassNo = 0;
  int32_t iMinLevel = 0;
};

struct tagQuestReward {
  using CONT_SET = std::list<tagQuestRewardSet>;

  tagQuestReward() { Clear(); }
  tagQuestReward(int32_t exp, int32_t money, int32_t value1, int32_t value2, const std::wstring& realmQuestId);
  // Leaves the level change as it is.
  void Clear();

  // Set number 1 or 2.
  bool AddRewardSet(int32_t setNo, const tagQuestRewardSet& set, QdQuestInfoVerifyUtil::SQuestInfoError& error);
  // The one matching set; none, or several (logged), give null.
  static const tagQuestRewardSet* GetRewardSet(const CONT_SET& sets, int32_t gender, int32_t classNo);
  const tagQuestRewardSet* GetRewardSet1(int32_t gender, int32_t classNo) const {
    return GetRewardSet(kRewardSet1, gender, classNo);
  }
  const tagQuestRewardSet* GetRewardSet2(int32_t gender, int32_t classNo) const {
    return GetRewardSet(kRewardSet2, gender, classNo);
  }

  int32_t iExp;
  int32_t iMoney;
  int32_t iRewardValue1;
  int32_t iRewardValue2;
  int32_t iLearnSkill;
  int32_t iChangeLevel = 0;
  int32_t iExpRate;
  int32_t iMoneyRate;
  CONT_SET kRewardSet1;
  CONT_SET kRewardSet2;
  tagQuestChangeClass kChangeClass;
  std::vector<int32_t> kEffectList;
  std::vector<int32_t> kEndQuestList;
  std::wstring kRealmQuestID;
};
