/*
 * Joins each pet class row to the level rows of the level index it names, and answers level,
 * experience and evolution queries from the result. The build runs in three stages, levels,
 * definitions and last levels, each resting on the one before. Classes that name the same index
 * share its level records, which the definitions keep alive by shared pointer. The free functions
 * at the end use a class number's grade and species for the upgrade cost and for class limits.
 */
#include "rules/defs/QdClassPetDefMgr.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/memory/TSingleton.h"
#include "rules/defs/PetHatchRows.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr int16_t kLowestPetLevel = 1;
constexpr int16_t kHighestFirstPetLevel = 100;

// The first text must end with an open bracket, since the closing one is added after the number.
std::wstring PetLevelText(const wchar_t* first, int32_t number, int32_t level) {
  return first + std::to_wstring(number) + L"], Level[" + std::to_wstring(level) + L"]";
}

SClassPetLevelDef LevelDefOf(const tagTblDefClassPetLevel& row) {
  SClassPetLevelDef level;
  level.sLevel = row.m0;
  // The experience is the first eight bytes of m2, and iValue is element 2 of the same array.
  std::memcpy(&level.i64Exp, row.m2, sizeof(level.i64Exp));
  level.iValue = row.m2[2];
  std::copy(row.m14, row.m14 + 3, level.sValue);
  return level;
}

}  // namespace

bool QdClassPetDefMgr::Build(const CONT_DEFCLASS_PET& classes, const CONT_DEFCLASS_PET_LEVEL& levels,
                             const CONT_DEFCLASS_PET_SKILL& /*skills*/, const CONT_DEFCLASS_PET_ABIL& abils,
                             int16_t /*unused*/) {
  Clear();
  bool result = BuildLevels(levels, abils);
  if (result) result = BuildDefs(classes);
  // Skipped after a failure: the last levels then stay empty, so the maximum level reads 0 and a
  // key of level 0 or above gains none.
  if (result) BuildLastLevels();
  return result;
}

bool QdClassPetDefMgr::BuildLevels(const CONT_DEFCLASS_PET_LEVEL& levels, const CONT_DEFCLASS_PET_ABIL& abils) {
  bool result = true;
  for (const auto& [key, row] : levels) {
    auto level = std::make_shared<SClassPetLevelDef>(LevelDefOf(row));
    int32_t abilNos[10];
    std::memcpy(abilNos, row.m20, sizeof(abilNos));
    for (int32_t abilNo : abilNos) {
      // A 0 here is an unused slot, not a missing row.
      if (abilNo == 0) continue;
      const auto found = abils.find(tagTBL_KEY<int>(abilNo));
      if (found == abils.end()) {
        rulelog::VerifyInfoBare(5, PetLevelText(L"Cannot Get ClassPetDef Ability Index[", key.classNo, key.level) +
                                       L", Abil[" + std::to_wstring(abilNo) + L"]");
        result = false;
        // Goes on after a miss, so one build logs all missing numbers; the level is still stored
        // with the abilities that were found.
        continue;
      }
      for (int i = 0; i < 10; ++i) {
        const int32_t type = found->second.abilType[i];
        const int32_t value = found->second.abilValue[i];
        // The first nonzero value of a type stays. Zeros are skipped and so cannot block a later
        // one: 0 in one row and 7 in the next gives 7.
        if (type != 0 && value != 0) level->kAbil.emplace(static_cast<uint16_t>(type), value);
      }
    }
    // The table's keys are the map's: each level index and level once.
    m_kLevel.emplace(tagTypeValue{key.classNo, key.level}, std::move(level));
  }
  return result;
}

bool QdClassPetDefMgr::BuildDefs(const CONT_DEFCLASS_PET& classes) {
  bool result = true;
  for (const auto& [key, row] : classes) {
    const int32_t classNo = row.m0[0];
    const int32_t levelIndex = row.m9[0];
    auto level = m_kLevel.end();
    // Looks for the lowest level of the index by trying 1 to 100: an index starting at level 5 is
    // found on the fifth try, and one whose levels all lie above 100 counts as missing.
    for (int16_t first = kLowestPetLevel; first <= kHighestFirstPetLevel && level == m_kLevel.end(); ++first) {
      level = m_kLevel.find(tagTypeValue{levelIndex, first});
    }
    if (level == m_kLevel.end()) {
      rulelog::VerifyInfoBare(5, L"Cannot find CONT_DEFCLASS_PET_LEVEL Class[" + std::to_wstring(classNo) +
                                     L"]'s LevelIndex[" + std::to_wstring(levelIndex) + L"]");
      result = false;
      continue;
    }
    // Entries of one index are neighbours in ascending level, so the walk ends at the first entry
    // of another index.
    for (; level != m_kLevel.end() && level->first.iType == levelIndex; ++level) {
      // Stored under the class number, not the index: class 7 naming index 3 with levels 1 and 2
      // gives (7, 1) and (7, 2).
      m_kDef.emplace(tagTypeValue{classNo, level->first.sValue}, QdClassPetDef(row, level->second));
    }
  }
  return result;
}

void QdClassPetDefMgr::BuildLastLevels() {
  auto it = m_kDef.begin();
  while (it != m_kDef.end()) {
    const int32_t classNo = it->first.iType;
    const int32_t cap = LevelCapOf(classNo);
    const QdClassPetDef* last = nullptr;
    // Moves the same iterator as the outer loop past the whole class, so the outer loop runs once
    // per class.
    for (; it != m_kDef.end() && it->first.iType == classNo; ++it) {
      // Levels ascend, so the last one within the cap remains: levels 1 to 50 under a cap of 30
      // give 30. A class with no level within its cap gets no entry.
      if (it->second.GetAbil(1) <= cap) last = &it->second;
    }
    if (last != nullptr) m_kLastLevel.emplace(classNo, *last);
  }
}

void QdClassPetDefMgr::Clear() {
  m_kLastLevel.clear();
  m_kDef.clear();
  m_kLevel.clear();
}

void QdClassPetDefMgr::Swap(QdClassPetDefMgr& other) {
  m_kLevel.swap(other.m_kLevel);
  m_kDef.swap(other.m_kDef);
  m_kLastLevel.swap(other.m_kLastLevel);
}

bool QdClassPetDefMgr::GetDef(const tagTypeValue& key, QdClassPetDef* out) const {
  const auto found = m_kDef.find(key);
  if (found == m_kDef.end()) {
    rulelog::PostText(tablelog::kInfoLog, 4, PetLevelText(L" Cannot find ClassPetDef Class[", key.iType, key.sValue));
    return false;
  }
  // A null out turns the call into a plain existence test, though a miss is still logged.
  if (out != nullptr) *out = found->second;
  return true;
}

int32_t QdClassPetDefMgr::GetMaxLevel(int32_t classNo) const {
  const auto last = m_kLastLevel.find(classNo);
  return last == m_kLastLevel.end() ? 0 : last->second.GetAbil(1);
}

int64_t QdClassPetDefMgr::GetMaxExp(int32_t classNo) const {
  const auto last = m_kLastLevel.find(classNo);
  return last == m_kLastLevel.end() ? 0 : last->second.GetAbil64(512);
}

Kt::HRESULT QdClassPetDefMgr::RevisionClassKey(tagTypeValue& key, int64_t& exp) const {
  const auto last = m_kLastLevel.find(key.iType);
  if (last == m_kLastLevel.end()) {
    rulelog::VerifyInfo(5, "QdClassPetDefMgr::RevisionClassKey", 498,
                        L"Cannot find LastLevel information Class=" + std::to_wstring(key.iType));
    return Kt::E_FAIL;
  }
  exp = std::min(exp, last->second.GetAbil64(512));
  // Like the experience, the level is only ever lowered. An unknown class returns before either is
  // changed.
  key.sValue = static_cast<int16_t>(std::min<int32_t>(key.sValue, last->second.GetAbil(1)));
  return 0;
}

bool QdClassPetDefMgr::CalcLevelUp(const tagTypeValue& key, int64_t exp, tagTypeValue& out) const {
  const int32_t maxLevel = GetMaxLevel(key.iType);
  bool gained = false;
  tagTypeValue current = key;
  while (current.sValue < maxLevel) {
    const tagTypeValue next{current.iType, static_cast<int16_t>(current.sValue + 1)};
    const auto found = m_kDef.find(next);
    // Reaching the threshold exactly is enough: from level 3, with 100 for level 4 and 250 for
    // level 5, 250 experience gives level 5. A gap in the levels ends the climb even if higher
    // ones exist.
    if (found == m_kDef.end() || exp < found->second.GetAbil64(512)) break;
    out = next;
    gained = true;
    current = next;
  }
  return gained;
}

bool QdClassPetDefMgr::CanEvolve(const tagTypeValue& key) const {
  const int32_t cap = LevelCapOf(key.iType);
  if (key.sValue < cap) return false;
  // The evolved form is the next class number and must have a definition at this class's cap:
  // class 7 with cap 30 needs (8, 30). A key above the cap is still looked up at the cap.
  return m_kDef.count(tagTypeValue{key.iType + 1, static_cast<int16_t>(cap)}) != 0;
}

bool QdClassPetDefMgr::CheckData(const CONT_DEF_PET_HATCH& hatches) const {
  bool result = true;
  for (const auto& [hatchNo, raw] : hatches) {
    const SPetHatchRow row = UnpackPetHatchRow(raw);
    for (int i = 0; i < 5; ++i) {
      // Class 0 is an empty slot of the hatch row.
      if (row.iClass[i] == 0) continue;
      if (m_kDef.count(tagTypeValue{row.iClass[i], static_cast<int16_t>(row.wLevel[i])}) != 0) continue;
      rulelog::VerifyInfo(4, "QdClassPetDefMgr::CheckData", 517,
                          L"Not Found CONT_DEF_PET_HATCH class<" + std::to_wstring(row.iClass[i]) + L"> Level <" +
                              std::to_wstring(row.wLevel[i]) + L">");
      result = false;
    }
  }
  return result;
}

int64_t GetPetUpgradeCost(const QdItem_PetInfo* pet) {
  if (pet == nullptr) return 0;
  const SClassKey& key = pet->GetClassKey();
  QdClassPetDef def;
  // A cost of 0 stands for no upgrade price, and a null pet or an unknown definition gives the
  // same answer.
  if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().GetDef(key.iClass, key.nLv, def)) return 0;
  // A pet whose ability 819 is above 0 has no price, whatever its type and grade.
  if (def.GetAbil(819) > 0) return 0;
  const int32_t grade = QdClassPetDefMgr::GradeOf(key.iClass);
  if (grade != 0 && grade != 1) return 0;
  switch (def.GetPetType()) {
    case 1: return grade == 0 ? 10000 : 100000;
    case 2: return grade == 0 ? 30000 : 200000;
    default: return 0;
  }
}

Kt::HRESULT CheckPetClassLimit(int64_t required, int32_t classNo) {
  // A requirement above 9 holds a species in its tens and a minimum grade in its last digit: 123
  // needs species 120 and grade 3 or higher. One of 9 or less, such as 2, checks the grade alone.
  if (required > 9 && QdClassPetDefMgr::SpeciesOf(classNo) != required / 10 * 10) return Kt::E_FAIL;
  // The two failures return different codes, so a caller can tell the wrong species from too low a
  // grade.
  if (QdClassPetDefMgr::GradeOf(classNo) < required % 10) return Kt::E_ACCESSDENIED;
  return 0;
}
