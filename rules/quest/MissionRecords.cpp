#include "rules/quest/MissionRecords.h"

#include <algorithm>
#include <list>

#include "base/text/vstring.h"
#include "rules/skills/TextFunctions.h"
#include "rules/units/RuleLog.h"

namespace {

int32_t KindOf(const std::wstring& type, const wchar_t* const* names, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (type == names[i]) return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

}  // namespace

bool tagMissionPairTable::Set(int slot, int32_t second, int32_t first) {
  if (!InRange(slot)) return false;
  m_aiFirst[slot] = first;
  m_aiSecond[slot] = second;
  return true;
}

std::vector<int32_t> missionxml::LeadingNumbers(const std::wstring& text) {
  std::list<std::wstring> pieces;
  SplitString(text, pieces, L"/");
  std::vector<int32_t> numbers;
  for (const std::wstring& piece : pieces) {
    const int32_t number = AtoiWString(piece);
    if (number == 0) break;
    numbers.push_back(number);
  }
  return numbers;
}

bool tagMissionOptionChapter::Build(const std::wstring& type, int32_t count, const std::wstring& level,
                                    const std::wstring& effect, const std::wstring& value) {
  static const wchar_t* const kKinds[] = {L"MC_NONE",        L"MC_MON_ALL_KILL", L"MC_MON_TARGET_KILL",
                                          L"MC_ITEM_GET",    L"MC_OBJECT_KICK",  L"MC_TIME_ATTACK",
                                          L"MC_EFFECT",      L"MC_OBJECT_TARGET_KILL"};
  iType = KindOf(type, kKinds, std::size(kKinds));
  if (iType == 0) {
    rulelog::VerifyInfo(1, "tagMissionOptionChapter::Build", 174,
                        Kt::vstring(L" wrong MissionChapter event type[") << type << L"]");
  }
  iCount = count;
  const std::vector<int32_t> levels = missionxml::LeadingNumbers(level);
  const std::vector<int32_t> effects = missionxml::LeadingNumbers(effect);
  const std::vector<int32_t> values = missionxml::LeadingNumbers(value);
  kLevel.insert(kLevel.end(), levels.begin(), levels.end());
  kEffect.insert(kEffect.end(), effects.begin(), effects.end());
  kValue.insert(kValue.end(), values.begin(), values.end());
  return true;
}

bool tagMissionOptionMission::Build(const std::wstring& type, int32_t count, const std::wstring& level,
                                    const std::wstring& value) {
  static const wchar_t* const kKinds[] = {L"MM_NONE", L"MM_MON_TARGET_KILL", L"MM_OBJECT_KICK", L"MM_TIME_ATTACK",
                                          L"MM_MON_BOSS_KILL"};
  iType = KindOf(type, kKinds, std::size(kKinds));
  if (iType == 0) {
    rulelog::VerifyInfo(1, "tagMissionOptionMission::Build", 250,
                        Kt::vstring(L" wrong Mission event type[") << type << L"]");
  }
  iCount = count;
  const std::vector<int32_t> levels = missionxml::LeadingNumbers(level);
  const std::vector<int32_t> values = missionxml::LeadingNumbers(value);
  kLevel.insert(kLevel.end(), levels.begin(), levels.end());
  kValue.insert(kValue.end(), values.begin(), values.end());
  return true;
}

bool tagMissionOpenCondition::IsPreMissionLevel(int32_t level) const {
  return std::find(kPreMissionLevel.begin(), kPreMissionLevel.end(), level + 1) != kPreMissionLevel.end();
}

bool tagMissionOpenCondition::IsClearPreMission(const uint8_t* flags, size_t size) const {
  for (int32_t level : kPreMissionLevel) {
    if (level < 1 || flags == nullptr || static_cast<size_t>(level) > size || flags[level - 1] == 0) return false;
  }
  return true;
}
