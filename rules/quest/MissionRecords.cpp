/*
 * Turns the text fields of a mission definition into numeric kinds and lists, and answers
 * questions about the levels that must come first. Both Build methods map the type text through a
 * local name table, then append the numbers of their text lists to the record. The open condition
 * works on lists filled elsewhere.
 */
#include "rules/quest/MissionRecords.h"

#include <algorithm>

#include "base/text/vstring.h"
#include "rules/quest/QuestText.h"
#include "rules/units/RuleLog.h"

namespace {

struct SMissionKindName {
  const wchar_t* pcName;
  int32_t iKind;
};

// Compares the whole text, case included, with each name in turn. The listed kinds start at 1,
// which leaves 0 free to mean that nothing matched.
template <size_t N>
int32_t KindOf(const std::wstring& type, const SMissionKindName (&names)[N]) {
  for (const SMissionKindName& name : names) {
    if (type == name.pcName) return name.iKind;
  }
  return 0;
}

}  // namespace

// The second value comes before the first in the parameters: Set(2, 7, 9) makes GetFirst(2) return
// 9 and GetSecond(2) return 7.
bool tagMissionPairTable::Set(int slot, int32_t second, int32_t first) {
  if (!InRange(slot)) return false;
  m_aiFirst[slot] = first;
  m_aiSecond[slot] = second;
  return true;
}

std::vector<int32_t> missionxml::LeadingNumbers(const std::wstring& text) {
  std::vector<int32_t> numbers = questtext::SlashNumbers(text);
  // Cuts from the first 0 to the end, so 12, 15, 0, 20 becomes 12, 15. Without a 0, find returns
  // end() and the erase removes nothing.
  numbers.erase(std::find(numbers.begin(), numbers.end(), 0), numbers.end());
  return numbers;
}

namespace {

void AppendLeadingNumbers(std::vector<int32_t>& list, const std::wstring& text) {
  const std::vector<int32_t> numbers = missionxml::LeadingNumbers(text);
  list.insert(list.end(), numbers.begin(), numbers.end());
}

}  // namespace

// The type and count are replaced but the three lists are appended to, so building the same record
// twice keeps the numbers of both calls. A wrong type does not stop the rest from being filled.
bool tagMissionOptionChapter::Build(const std::wstring& type, int32_t count, const std::wstring& level,
                                    const std::wstring& effect, const std::wstring& value) {
  static const SMissionKindName kKinds[] = {
      {L"MC_NONE", MC_NONE},         {L"MC_MON_ALL_KILL", MC_MON_ALL_KILL}, {L"MC_MON_TARGET_KILL", MC_MON_TARGET_KILL},
      {L"MC_ITEM_GET", MC_ITEM_GET}, {L"MC_OBJECT_KICK", MC_OBJECT_KICK},   {L"MC_TIME_ATTACK", MC_TIME_ATTACK},
      {L"MC_EFFECT", MC_EFFECT},     {L"MC_OBJECT_TARGET_KILL", MC_OBJECT_TARGET_KILL}};
  iType = KindOf(type, kKinds);
  if (iType == 0) {
    rulelog::VerifyInfo(1, "tagMissionOptionChapter::Build", 174,
                        Kt::vstring(L" wrong MissionChapter event type[") << type << L"]");
  }
  iCount = count;
  AppendLeadingNumbers(kLevel, level);
  AppendLeadingNumbers(kEffect, effect);
  AppendLeadingNumbers(kValue, value);
  return true;
}

bool tagMissionOptionMission::Build(const std::wstring& type, int32_t count, const std::wstring& level,
                                    const std::wstring& value) {
  static const SMissionKindName kKinds[] = {{L"MM_NONE", MM_NONE},
                                            {L"MM_MON_TARGET_KILL", MM_MON_TARGET_KILL},
                                            {L"MM_OBJECT_KICK", MM_OBJECT_KICK},
                                            {L"MM_TIME_ATTACK", MM_TIME_ATTACK},
                                            {L"MM_MON_BOSS_KILL", MM_MON_BOSS_KILL}};
  iType = KindOf(type, kKinds);
  if (iType == 0) {
    rulelog::VerifyInfo(1, "tagMissionOptionMission::Build", 250,
                        Kt::vstring(L" wrong Mission event type[") << type << L"]");
  }
  iCount = count;
  AppendLeadingNumbers(kLevel, level);
  AppendLeadingNumbers(kValue, value);
  return true;
}

// The argument counts from 0 and the stored levels from 1: level 4 matches a stored 5.
bool tagMissionOpenCondition::IsPreMissionLevel(int32_t level) const {
  return std::find(kPreMissionLevel.begin(), kPreMissionLevel.end(), level + 1) != kPreMissionLevel.end();
}

bool tagMissionOpenCondition::IsClearPreMission(const uint8_t* flags, size_t size) const {
  for (int32_t level : kPreMissionLevel) {
    // The range tests must come before the index: level 5 reads flags[4] and needs a size of at
    // least 5. An empty list never gets here and counts as cleared, even with null flags.
    if (level < 1 || flags == nullptr || static_cast<size_t>(level) > size || flags[level - 1] == 0) return false;
  }
  return true;
}
