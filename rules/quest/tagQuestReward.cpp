/*
 * Collects quest rewards and picks the set that fits a player. AddClass and AddItem fill a set,
 * AddRewardSet copies it into one of two lists, and GetRewardSet searches a list through IsMatch.
 */
#include "rules/quest/tagQuestReward.h"

#include <algorithm>

#include "rules/units/RuleLog.h"

bool tagQuestRewardSet::AddClass(int32_t classNo) {
  // A duplicate is refused with false and leaves the list unchanged.
  if (std::find(kClassList.begin(), kClassList.end(), classNo) != kClassList.end()) return false;
  kClassList.push_back(classNo);
  return true;
}

bool tagQuestRewardSet::AddItem(const tagQuestRewardItem& item) {
  // The sixth item is refused, and the five already stored stay.
  if (kItemList.size() >= kMaxItems) return false;
  kItemList.push_back(item);
  return true;
}

bool tagQuestRewardSet::IsMatch(int32_t gender, int32_t classNo) const {
  return (iGender == 0 || iGender == gender) &&
         (kClassList.empty() || std::find(kClassList.begin(), kClassList.end(), classNo) != kClassList.end());
}

void tagQuestRewardSet::Clear() {
  kClassList.clear();
  kItemList.clear();
  bSelectOne = 0;
  iGender = 0;
}

tagQuestReward::tagQuestReward(int32_t exp, int32_t money, int32_t value1, int32_t value2,
                               const std::wstring& realmQuestId) {
  // Must run before the assignments, which it would otherwise wipe; it also gives the rates and
  // iLearnSkill their first value.
  Clear();
  iExp = exp;
  iMoney = money;
  iRewardValue1 = value1;
  iRewardValue2 = value2;
  kRealmQuestID = realmQuestId;
}

void tagQuestReward::Clear() {
  iExp = iMoney = iRewardValue1 = iRewardValue2 = iLearnSkill = iExpRate = iMoneyRate = 0;
  kRewardSet1.clear();
  kRewardSet2.clear();
  kChangeClass = tagQuestChangeClass();
  kEffectList.clear();
  kEndQuestList.clear();
  kRealmQuestID.clear();
}

bool tagQuestReward::AddRewardSet(int32_t setNo, const tagQuestRewardSet& set,
                                  QdQuestInfoVerifyUtil::SQuestInfoError& error) {
  if (setNo == 1 || setNo == 2) {
    (setNo == 1 ? kRewardSet1 : kRewardSet2).push_back(set);
    return true;
  }
  QdQuestInfoVerifyUtil::AddParseError(error, L"tagQuestReward::AddRewardSet", __LINE__,
                                       Kt::vstring(L"Wrong Reward Set No: ") << setNo);
  return false;
}

const tagQuestRewardSet* tagQuestReward::GetRewardSet(const CONT_SET& sets, int32_t gender, int32_t classNo) {
  const tagQuestRewardSet* found = nullptr;
  int32_t matches = 0;
  for (const tagQuestRewardSet& set : sets) {
    if (!set.IsMatch(gender, classNo)) continue;
    // Points into the caller's list, so the result is valid only while that set stays there.
    found = &set;
    ++matches;
  }
  // Overlapping sets give nothing: with one set open to everyone and one for class 7, class 3 gets
  // the first, but class 7 matches both and gets null.
  if (matches <= 1) return found;
  rulelog::VerifyInfo(3, "tagQuestReward::GetRewardSet", __LINE__,
                      Kt::vstring(L"RewardSet 1[ClassNo:") << classNo << L"] Count[" << matches << L"] > 1");
  return nullptr;
}
