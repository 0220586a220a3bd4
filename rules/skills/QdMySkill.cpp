/*
 * Keeps the skills a unit has learned in numbered groups, together with bonus levels for single
 * lines, for classes and for everything, and extend levels per line. Records hold the learned
 * skill number; bonus levels are stored apart and added only when a lookup asks for them. Lookups
 * by line go through LineKey and search groups 1 to 4, while group 5 holds line keys set by
 * SetGroup5Line. Bonuses are trimmed to levels that have a definition.
 */
#include "rules/skills/QdMySkill.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/util/Saturate.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/TableLog.h"

namespace {

const CSkillDefMgr& SkillDefs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr(); }
bool HasDef(int32_t skillNo) { return SkillDefs().GetDef(skillNo) != nullptr; }

// Groups searched for the learned level of a line.
constexpr int kLineGroups = 4;

int32_t FindLineInGroup(const QdMySkill::CONT_LEARNED& group, int32_t lineKey) {
  for (const SLearnedSkill& record : group) {
    if (QdMySkill::LineKey(record.SkillNo) == lineKey) return record.SkillNo;
  }
  return 0;
}

}  // namespace

// Groups count from 1 for callers and from 0 in the array, so m_kGroup[3] is group 4.
QdMySkill::CONT_LEARNED* QdMySkill::Group(int group) {
  return group >= 1 && group <= kGroupCount ? &m_kGroup[group - 1] : nullptr;
}

const QdMySkill::CONT_LEARNED* QdMySkill::GetGroup(int group) const {
  return group >= 1 && group <= kGroupCount ? &m_kGroup[group - 1] : nullptr;
}

bool QdMySkill::AddToGroup(int group, const SLearnedSkill& record) {
  CONT_LEARNED* learned = Group(group);
  if (learned == nullptr) return false;
  if (std::find(learned->begin(), learned->end(), record) == learned->end()) learned->push_back(record);
  return true;
}

bool QdMySkill::RemoveFromGroup(int group, int32_t skillNo) {
  CONT_LEARNED* learned = Group(group);
  if (learned == nullptr) return false;
  const size_t before = learned->size();
  learned->erase(std::remove_if(learned->begin(), learned->end(),
                                [skillNo](const SLearnedSkill& record) { return record.SkillNo == skillNo; }),
                 learned->end());
  return learned->size() != before;
}

void QdMySkill::AddSkill(int32_t skillNo, uint8_t source) {
  const CSkillDef* def = SkillDefs().GetDef(skillNo);
  if (def == nullptr) return;
  // Ability 2022 picks the group, and a number outside the groups stores nothing. A divide type of
  // 0 is stored as 1, so EraseSkill(1) covers those skills too.
  const int32_t divideType = def->GetAbil(2092);
  AddToGroup(def->GetAbil(2022), {skillNo, static_cast<uint8_t>(divideType == 0 ? 1 : divideType), source});
}

void QdMySkill::AddSkillList(int32_t length, const void* buffer) {
  if (buffer == nullptr || length <= 0) return;
  const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
  // Bytes after the last full number are ignored: a length of 10 yields the numbers at offsets 0
  // and 4. The memcpy avoids reading an int32_t from an unaligned address.
  for (int32_t offset = 0; offset + 4 <= length; offset += 4) {
    int32_t skillNo;
    std::memcpy(&skillNo, bytes + offset, sizeof(skillNo));
    if (skillNo > 0) AddSkill(skillNo, 0);
  }
}

Kt::HRESULT QdMySkill::LearnSkill(int32_t skillNo) {
  if (!HasDef(skillNo)) return Kt::E_FAIL;
  // The level known so far has to go before the new one is added; otherwise the line would have
  // two records and lookups would return whichever comes first.
  RemoveSkill(GetLearnedSkillInFamily(skillNo, false));
  AddSkill(skillNo, 0);
  return 0;
}

bool QdMySkill::RemoveSkill(int32_t skillNo) {
  bool removed = false;
  // The |= does not short-circuit, so all four groups are searched even after a hit. Group 5 is
  // left alone.
  for (int group = 1; group <= kLineGroups; ++group) removed |= RemoveFromGroup(group, skillNo);
  return removed;
}

bool QdMySkill::EraseSkill(int32_t divideType, int32_t* skillPoints) {
  int64_t refund = 0;
  if (divideType >= 1 && divideType <= 5) {
    for (CONT_LEARNED& group : m_kGroup) {
      // std::partition keeps the removed records intact at the end, where the refund loop still
      // reads them; std::remove_if would not guarantee that. The order of the remaining records
      // may change, and with it the indexes GetSkillAt uses.
      const auto erased = std::partition(group.begin(), group.end(), [divideType](const SLearnedSkill& record) {
        return record.DivideType != divideType;
      });
      for (auto it = erased; it != group.end(); ++it) refund += GetNeedSP(it->SkillNo, false);
      group.erase(erased, group.end());
    }
  } else if (divideType == 6) {
    for (CONT_LEARNED& group : m_kGroup) {
      for (SLearnedSkill& record : group) {
        if (record.DivideType != 6) continue;
        // The cost is taken before the number is reset, since afterwards the learned level is
        // gone. Type 6 records stay in their group, back at their line key.
        refund += GetNeedSP(record.SkillNo, false);
        record.SkillNo = LineKey(record.SkillNo);
      }
    }
  } else {
    tablelog::Post(tablelog::kInfoLog, 5, "QdMySkill::EraseSkill", 903,
                   L"Undefined SkilDivideType =" + std::to_wstring(divideType));
    if (skillPoints != nullptr) *skillPoints = 0;
    return false;
  }
  // The refund is summed in 64 bits and limited only here. skillPoints may be null.
  if (skillPoints != nullptr) *skillPoints = Kt::SaturateToInt32(refund);
  return true;
}

// Bonus levels survive this; ClearOverSkillLevel removes them.
void QdMySkill::Clear() {
  for (CONT_LEARNED& group : m_kGroup) group.clear();
  m_kExtendLevel.clear();
}

bool QdMySkill::IsExist(int32_t skillNo, bool orHigher) const {
  for (const CONT_LEARNED& group : m_kGroup) {
    for (const SLearnedSkill& record : group) {
      if (record.SkillNo == skillNo) return true;
    }
  }
  // Bonus levels count here: with 1203 learned and two usable bonus levels, 1205 is reached and
  // 1204 counts as present. A line not learned gives 0, which is below any positive number.
  return orHigher && GetLearnedSkillInFamily(skillNo, true) >= skillNo;
}

int32_t QdMySkill::GetLearnedSkillInFamily(int32_t skillNo, bool withBonus) const {
  for (int group = 0; group < kLineGroups; ++group) {
    const int32_t learned = FindLineInGroup(m_kGroup[group], LineKey(skillNo));
    if (learned != 0) return withBonus ? GetOverSkillNo(learned) : learned;
  }
  return 0;
}

int32_t QdMySkill::GetSkillAt(int group, int index) const {
  const CONT_LEARNED* learned = GetGroup(group);
  if (learned == nullptr || index < 0 || index >= static_cast<int>(learned->size())) return 0;
  return (*learned)[index].SkillNo;
}

bool QdMySkill::GetSkillFlag(int32_t skillNo, uint8_t& source) const {
  for (const CONT_LEARNED& group : m_kGroup) {
    for (const SLearnedSkill& record : group) {
      if (record.SkillNo != skillNo) continue;
      source = record.Source;
      return true;
    }
  }
  return false;
}

// Appends to out without clearing it, and does not look at group 5.
void QdMySkill::GetSkillsOfDivideType(uint8_t divideType, std::vector<int32_t>& out) const {
  for (int group = 0; group < kLineGroups; ++group) {
    for (const SLearnedSkill& record : m_kGroup[group]) {
      if (record.DivideType == divideType) out.push_back(record.SkillNo);
    }
  }
}

bool QdMySkill::SetGroup5Line(bool add, int32_t skillNo) {
  const CONT_LEARNED& group4 = m_kGroup[3];
  const bool inGroup4 = std::find(group4.begin(), group4.end(), SLearnedSkill{skillNo, 0, 0}) != group4.end();
  if (!inGroup4 && !IsExist(skillNo, true)) return false;
  // The line key is stored instead of the given number, so adding and removing work with any level
  // of the line.
  const int32_t key = LineKey(skillNo);
  if (add) return AddToGroup(5, {key, kGroup5LineDivideType, 0});
  return RemoveFromGroup(5, key);
}

void QdMySkill::ClearOverSkillLevel(int kind) {
  if (kind == 0 || kind == 3) m_kLineOverLevel.clear();
  if (kind == 1 || kind == 3) m_iAllOverLevel = 0;
  if (kind == 2 || kind == 3) m_kClassOverLevel.clear();
}

void QdMySkill::AddOverSkillLevel(int kind, int32_t key, int32_t value) {
  if (kind == 1) {
    // This total may go negative; OverBonus then counts it as 0.
    m_iAllOverLevel += value;
    return;
  }
  if ((kind != 0 && kind != 2) || key <= 0 || value == 0) return;
  CONT_OVER_LEVEL& levels = kind == 0 ? m_kLineOverLevel : m_kClassOverLevel;
  const int32_t sum = levels[key] += value;
  // Entries that fall to 0 or below are dropped, so +3 followed by -3 leaves no entry, and a
  // negative change to an absent key stores nothing.
  if (sum <= 0) levels.erase(key);
}

void QdMySkill::SetOverSkillLevel(int kind, const CONT_OVER_LEVEL& levels) {
  if (kind == 0) m_kLineOverLevel = levels;
  if (kind == 2) m_kClassOverLevel = levels;
}

void QdMySkill::GetOverSkillLevelMap(CONT_OVER_LEVEL& out, int kind) const {
  out.clear();
  if (kind != 0 && kind != 2) return;
  // The trimming below works on this copy, so the stored levels keep their full value and count
  // again once a higher level is learned.
  out = kind == 0 ? m_kLineOverLevel : m_kClassOverLevel;
  for (auto& [key, value] : out) {
    const int32_t learned = GetLearnedSkillInFamily(key, false);
    while (value > 0 && !HasDef(learned + value)) --value;
    value = std::max(value, 0);
  }
}

int32_t QdMySkill::OverBonus(int32_t skillNo) const {
  int32_t bonus = std::max(m_iAllOverLevel, 0);
  if (const CSkillDef* def = SkillDefs().GetDef(skillNo)) {
    const uint64_t classLimit = static_cast<uint64_t>(def->GetAbil64(2024));
    for (const auto& [classNo, value] : m_kClassOverLevel) {
      // The class limit is a bit mask: a bonus for class 5 counts if bit 5 is set. The range check
      // matters because shifting by 64 or more is undefined.
      if (classNo >= 0 && classNo < 64 && (classLimit >> classNo & 1) != 0) bonus += value;
    }
  }
  const auto line = m_kLineOverLevel.find(LineKey(skillNo));
  if (line != m_kLineOverLevel.end()) bonus += line->second;
  return bonus;
}

int32_t QdMySkill::GetOverSkillNo(int32_t skillNo) const {
  // Steps down to the nearest number with a definition: 1203 with a bonus of 4 aims at 1207 and
  // ends at 1205 if that is the last one defined.
  int32_t result = skillNo + OverBonus(skillNo);
  while (result > skillNo && !HasDef(result)) --result;
  return result;
}

int32_t QdMySkill::GetOverSkillLevel(int32_t skillNo) const {
  int32_t bonus = OverBonus(skillNo);
  if (bonus <= 0) return bonus;
  // Trimming starts from the learned level, not from the number passed in as GetOverSkillNo does.
  const int32_t learned = GetLearnedSkillInFamily(skillNo, false);
  while (bonus > 0 && !HasDef(learned + bonus)) --bonus;
  return bonus;
}

bool QdMySkill::SetExtendLevel(int32_t skillNo, uint8_t level) {
  // emplace leaves an existing entry alone, so a level can only rise: 3 after 5 returns false and
  // keeps 5.
  const auto [entry, inserted] = m_kExtendLevel.emplace(LineKey(skillNo), level);
  if (inserted) return true;
  if (entry->second >= level) return false;
  entry->second = level;
  return true;
}

uint8_t QdMySkill::GetExtendLevel(int32_t skillNo) const {
  const auto found = m_kExtendLevel.find(LineKey(skillNo));
  return found == m_kExtendLevel.end() ? 0 : found->second;
}

void QdMySkill::Swap(QdMySkill& other) {
  std::swap(*this, other);
}
