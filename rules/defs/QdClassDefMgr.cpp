/*
 * Keeps each class level as a pooled definition under (class, level) and answers ability,
 * experience and level-up queries from it. Build copies the rows, merges in their ability rows and
 * ends by deriving the last level of each class, whose pointers refer to those same definitions.
 * The maximum level is shared by all managers, but setting it recomputes the last levels only of
 * the manager it is called on. Ability reads draw some types from fixed row fields and the rest
 * from the merged ability map.
 */
#include "rules/defs/QdClassDefMgr.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "rules/defs/Def64BitAbil.h"
#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

namespace {

// The highest level of the level-up rule; 0 until a host sets it.
int16_t g_sMaxLevel = 0;

std::wstring ClassKeyText(int32_t classNo, int level) {
  return L"Class[" + std::to_wstring(classNo) + L"], Level[" + std::to_wstring(level) + L"]";
}

}  // namespace

int64_t CLASS_DEF_BUILT::Exp() const {
  int64_t exp = 0;
  // Copies eight bytes starting at m6; memcpy makes this valid whatever the field's alignment.
  std::memcpy(&exp, kRow.m6, sizeof(exp));
  return exp;
}

int16_t QdClassDefMgr::GetMaxLevel() { return g_sMaxLevel; }

bool QdClassDefMgr::Build(const CONT_DEFCLASS* classes, const CONT_DEFCLASS_ABIL* abils) {
  // Tested before Clear, so a null table leaves the previous definitions standing.
  if (classes == nullptr || abils == nullptr) return false;
  Clear();
  for (const auto& [key, row] : *classes) {
    CLASS_DEF_BUILT* def = m_kPool.New();
    def->kRow = row;
    // The key comes from the row's own fields, not from the table's key, so two table rows can
    // still collide here.
    const tagTypeValue defKey{row.classNo, row.level};
    if (!m_kDef.emplace(defKey, def).second) {
      rulelog::VerifyInfo(4, "QdClassDefMgr::Build", __LINE__,
                          L" Cannot Insert " + ClassKeyText(row.classNo, row.level));
      // The rejected definition never entered the map, so Clear could not find it; it has to go
      // back to the pool here.
      m_kPool.Delete(def);
      return false;
    }
    if (!AddAbilRows(*def, *abils)) return false;
  }
  // Derives the last levels for the new definitions under the unchanged maximum. While the maximum
  // is still 0 the call does nothing, and the last levels stay empty until a host sets it.
  SetMaxLevel(g_sMaxLevel);
  return true;
}

bool QdClassDefMgr::AddAbilRows(CLASS_DEF_BUILT& def, const CONT_DEFCLASS_ABIL& abils) {
  for (int32_t abilNo : def.kRow.abilRows) {
    const auto row = abils.find(tagTBL_KEY<int>(abilNo));
    if (row == abils.end()) {
      rulelog::VerifyInfo(5, "QdClassDefMgr::Build", __LINE__,
                          L"Cannot Get ClassDef Ability " + ClassKeyText(def.ClassNo(), def.Level()) + L", Abil[" +
                              std::to_wstring(abilNo) + L"]");
      return false;
    }
    for (int i = 0; i < 10; ++i) {
      const auto type = static_cast<uint16_t>(row->second.abilType[i]);
      // Ability rows are merged in the order the class row names them and the first value wins: 10
      // from one row and 20 from a later one leaves 10.
      if (!def.kAbil.HasAbil(type)) def.kAbil.SetAbil(type, row->second.abilValue[i]);
    }
  }
  return true;
}

void QdClassDefMgr::Clear() {
  // The last levels borrow the definitions deleted next, so both maps must be emptied together.
  m_kLastLevel.clear();
  for (auto& [key, def] : m_kDef) m_kPool.Delete(def);
  m_kDef.clear();
}

void QdClassDefMgr::Swap(QdClassDefMgr& other) {
  m_kDef.swap(other.m_kDef);
  m_kLastLevel.swap(other.m_kLastLevel);
}

const CLASS_DEF_BUILT* QdClassDefMgr::Find(const tagTypeValue& key) const {
  const auto found = m_kDef.find(key);
  return found == m_kDef.end() ? nullptr : found->second;
}

const CLASS_DEF_BUILT* QdClassDefMgr::GetDef(const tagTypeValue& key) const {
  const CLASS_DEF_BUILT* def = Find(key);
  if (def == nullptr)
    rulelog::PostText(tablelog::kInfoLog, 4, L" Cannot find ClassDef " + ClassKeyText(key.iType, key.sValue));
  return def;
}

// The types in the switch are read from the class row, and apart from 7001 an ability row giving
// the same type has no effect here.
int32_t QdClassDefMgr::GetAbil(const tagTypeValue& key, uint16_t type) const {
  const CLASS_DEF_BUILT* def = GetDef(key);
  if (def == nullptr) return 0;
  switch (type) {
    case 11: return def->TailValue(1);
    case 14: return def->TailValue(2);
    case 17: return def->TailValue(3);
    case 20: return def->TailValue(4);
    case 21: return def->TailValue(0);
    case 7011: return def->BaseValue(1);
    case 7021: return def->BaseValue(3);
    case 7031: return def->BaseValue(4);
    case 7041: return def->BaseValue(6);
    case 7051: return def->BaseValue(7);
    case 7061: return def->BaseValue(8);
    case 7071: return def->BaseValue(9);
    case 7081: return def->BaseValue(10);
    case 7191: return def->BaseValue(2);
    case 7201: return def->BaseValue(5);
    case 7001: {
      // A nonzero value from the ability rows replaces the base value: 500 over a base of 300
      // reads 500, while 0 or no entry reads 300.
      const int32_t mapped = def->kAbil.GetAbil(type);
      return mapped != 0 ? mapped : def->BaseValue(0);
    }
    default: break;
  }
  if (IsDef64BitAbil(type)) {
    rulelog::VerifyInfo(1, "QdClassDefMgr::GetAbil", __LINE__, L" Error !!");
    return 0;
  }
  return def->kAbil.GetAbil(type);
}

int64_t QdClassDefMgr::GetAbil64(const tagTypeValue& key, uint16_t type) const {
  const CLASS_DEF_BUILT* def = GetDef(key);
  // Experience (512) is the only type answered; any other reads 0 without a log of its own.
  return def != nullptr && type == 512 ? def->Exp() : 0;
}

Kt::HRESULT QdClassDefMgr::GetAbil(const tagTypeValue& key, tagClassBaseAbil& out) const {
  const CLASS_DEF_BUILT* def = GetDef(key);
  if (def == nullptr) {
    tablelog::Post(tablelog::kInfoLog, 5, "QdClassDefMgr::GetAbil", __LINE__,
                   L" GetAbil failed... " + ClassKeyText(key.iType, key.sValue));
    return Kt::E_FAIL;
  }
  out = tagClassBaseAbil();
  out.iMaxHP = def->BaseValue(0);
  out.iMaxMP = def->BaseValue(3);
  out.iHPRecovery = def->BaseValue(1);
  out.iMPRecovery = def->BaseValue(4);
  out.wAbil7191 = def->BaseValue(2);
  out.wAbil7201 = def->BaseValue(5);
  // Slots 6 to 10 of the row are abilities 7041 to 7081 in steps of 10, the same mapping as in the
  // single-ability query.
  for (int i = 0; i < 5; ++i) out.wBase[i] = def->BaseValue(6 + i);
  for (int i = 0; i < 7; ++i)
    out.wMapped[i] = static_cast<uint16_t>(def->kAbil.GetAbil(static_cast<uint16_t>(7091 + 10 * i)));
  out.wAbil7311 = static_cast<uint16_t>(def->kAbil.GetAbil(7311));
  out.iAbil507 = def->kAbil.GetAbil(507);
  return 0;
}

// Reads the ability map alone, so a type such as 7011 that the keyed query takes from the row is
// found here only if an ability row gave it.
int32_t QdClassDefMgr::GetAbil(const CLASS_DEF_BUILT* def, uint16_t type) const {
  if (def == nullptr) {
    rulelog::VerifyInfo(1, "QdClassDefMgr::GetAbil", __LINE__, L" pkDef == NULL");
    return 0;
  }
  return def->kAbil.GetAbil(type);
}

Kt::HRESULT QdClassDefMgr::SumAbilToLevel(const tagTypeValue& key, int32_t& out) const {
  if (key.sValue <= 0) return Kt::E_FAIL;
  int32_t sum = 0;
  // A level without a definition is logged and adds 0; the sum carries on below it.
  for (int16_t level = key.sValue; level >= 1; --level) sum += GetAbil(tagTypeValue{key.iType, level}, 1001);
  out = sum;
  return 0;
}

int64_t QdClassDefMgr::GetExpToNextLevel(const tagTypeValue& key) const {
  const CLASS_DEF_BUILT* current = Find(key);
  const CLASS_DEF_BUILT* next = Find(tagTypeValue{key.iType, static_cast<int16_t>(key.sValue + 1)});
  // This is the full width of the level, not what a player still lacks: thresholds 1000 and 1500
  // give 500. Both lookups skip the log, so asking at the top level is quiet.
  return current != nullptr && next != nullptr ? next->Exp() - current->Exp() : 0;
}

// Climbs one level at a time. With thresholds 100, 200 and 300 for levels 2, 3 and 4, a level 1
// key with 250 experience ends with out at level 3 and the sums grown by levels 2 and 3. Without a
// gain, out and sums are untouched.
bool QdClassDefMgr::CalcLevelUp(const tagTypeValue& key, int64_t exp, tagTypeValue& out, int16_t sums[2]) const {
  bool gained = false;
  tagTypeValue current = key;
  while (current.sValue < g_sMaxLevel && GetAbil64(current, 512) <= exp) {
    const tagTypeValue next{current.iType, static_cast<int16_t>(current.sValue + 1)};
    const int64_t nextExp = GetAbil64(next, 512);
    // A missing next level reads 0 experience, so the second test also ends the climb at the end
    // of the table.
    if (nextExp > exp || nextExp <= 0) break;
    out = next;
    // Adds to what the caller passed in, so the sums must be initialised first. The 16-bit sum
    // wraps: 32767 plus 1 becomes -32768.
    sums[0] = static_cast<int16_t>(static_cast<uint16_t>(sums[0]) + static_cast<uint16_t>(GetAbil(next, 1001)));
    sums[1] = static_cast<int16_t>(static_cast<uint16_t>(sums[1]) + static_cast<uint16_t>(GetAbil(next, 21)));
    gained = true;
    current = next;
  }
  return gained;
}

Kt::HRESULT QdClassDefMgr::RevisionClassKey(tagTypeValue& key, int64_t& exp) const {
  const auto last = m_kLastLevel.find(key.iType);
  if (last == m_kLastLevel.end()) {
    rulelog::VerifyInfo(5, "QdClassDefMgr::RevisionClassKey", __LINE__,
                        L"Cannot find LastLevel information Class=" + std::to_wstring(key.iType));
    return Kt::E_FAIL;
  }
  // Only lowers: values below the last level's stay as they are.
  exp = std::min(exp, last->second->Exp());
  key.sValue = std::min(key.sValue, last->second->Level());
  return 0;
}

int64_t QdClassDefMgr::GetLastLevelExp(int32_t classNo) const {
  const auto last = m_kLastLevel.find(classNo);
  return last == m_kLastLevel.end() ? 0 : last->second->Exp();
}

bool QdClassDefMgr::SetMaxLevel(int level) {
  if (level <= 0) return false;
  g_sMaxLevel = static_cast<int16_t>(level);
  m_kLastLevel.clear();
  for (const auto& [key, def] : m_kDef) {
    // One level above the maximum still counts: with a maximum of 50, level 51 becomes the last
    // level if it has experience, and level 52 is skipped.
    if (def->Exp() <= 0 || def->Level() > g_sMaxLevel + 1) continue;
    // The map runs in ascending level, so a later qualifying level replaces.
    m_kLastLevel[key.iType] = def;
  }
  return true;
}
