/*
 * Turns option table rows into two lookups and uses them to roll options, rarity, cards and souls
 * onto items. One lookup gives the weighted candidate types for an equip position and group, the
 * other the full row for a type, position and group. Group 0 serves the basic options and groups
 * above 0 the extra ones. The rolling methods edit a copy of the item's SEnchantInfo and store it
 * back at the end, so a change is lost unless SetEnchantInfo follows. The tables in m_kTables may
 * be absent, and the methods check for that before using them.
 */
#include "rules/items/QdItemOptionMgr.h"

#include <algorithm>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/util/Random.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/SuccessRateControl.h"
#include "rules/tables/TableLog.h"
#include "rules/units/CAbilObject.h"

namespace {

// Rolled levels stop at 15, though value lookups accept levels 1 to 31.
constexpr int32_t kMaxOptionLevel = 15;
constexpr int32_t kLevelColumns = 31;

// The equip-limit bits options may name: 2^1..2^13 and 2^20..2^27.
bool IsOptionEquipBit(int bit) { return (bit >= 1 && bit <= 13) || (bit >= 20 && bit <= 27); }

}  // namespace

QdItemOptionMgr::SOptionRow QdItemOptionMgr::UnpackRow(const tagTblDefItemOption& raw) {
  SOptionRow row;
  row.iType = raw.m0[0];
  row.iWeight = raw.m0[1];
  row.dwEquipLimit = static_cast<uint32_t>(raw.m0[2]);
  row.iGroup = raw.m0[3];
  row.dwAbilType = static_cast<uint32_t>(raw.m0[5]);
  // The values are copied as raw bytes, so a size mismatch has to stop the build.
  static_assert(sizeof(row.iValue) == sizeof(raw.m24));
  std::memcpy(row.iValue, raw.m24, sizeof(row.iValue));
  return row;
}

namespace {

const CItemDef* FindItemDef(const QdBase_Item& item) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(item.ItemNo());
}

// Stands in when no grade table is set. It is static so that the returned reference stays valid.
const CONT_DEF_ITEM_RARITY_GRADE& EmptyGrades() {
  static const CONT_DEF_ITEM_RARITY_GRADE kEmpty;
  return kEmpty;
}

}  // namespace

bool QdItemOptionMgr::Build(const std::vector<tagTblDefItemOption>& rows) {
  Clear();
  bool result = true;
  for (const tagTblDefItemOption& raw : rows) {
    const SOptionRow row = UnpackRow(raw);
    for (int bit = 1; bit <= 27; ++bit) {
      // One row is filed under each equip bit it names: a limit of 0x404 files it under positions
      // 2 and 10.
      if (!IsOptionEquipBit(bit) || (row.dwEquipLimit & 1u << bit) == 0) continue;
      m_kOptionRow.emplace(SOptionRowKey(row.iType, bit, row.iGroup), row);
      auto& candidates = m_kCandidate[SOptionKey(bit, row.iGroup)];
      // Such a row can still be found by GetOptionValue and ApplyOptionAbil, but PickOption will
      // not choose it.
      if (row.iWeight == 0 || row.iType == 0) continue;
      // A type repeated for the same position and group keeps its first weight. Build goes on with
      // the other rows and returns false at the end.
      if (!candidates.emplace(row.iType, row.iWeight).second) {
        tablelog::PostAssert(1, "QdItemOptionMgr::Build", 80, L"Build Candi, Already use (Pos & Type)");
        result = false;
      }
    }
  }
  return result;
}

void QdItemOptionMgr::Clear() {
  m_kCandidate.clear();
  m_kOptionRow.clear();
}

// The two lookups trade places; the table pointers in m_kTables stay with their object.
void QdItemOptionMgr::Swap(QdItemOptionMgr& other) {
  m_kCandidate.swap(other.m_kCandidate);
  m_kOptionRow.swap(other.m_kOptionRow);
}

int32_t QdItemOptionMgr::GetOptionValue(int32_t type, int32_t equipPos, int32_t level, int32_t group) const {
  if (level < 1 || level > kLevelColumns) return 0;
  const auto row = m_kOptionRow.find(SOptionRowKey(type, equipPos, group));
  // Levels count from 1 and columns from 0, so level 1 reads iValue[0]. An unknown row gives 0,
  // the same as a stored value of 0.
  return row == m_kOptionRow.end() ? 0 : row->second.iValue[level - 1];
}

bool QdItemOptionMgr::ApplyOptionAbil(int32_t type, int32_t equipPos, int32_t level, int32_t group,
                                      CAbilObject* abil) const {
  if (abil == nullptr || level < 1 || level > kLevelColumns) return false;
  const auto row = m_kOptionRow.find(SOptionRowKey(type, equipPos, group));
  if (row == m_kOptionRow.end()) return false;
  const int32_t value = row->second.iValue[level - 1];
  // Four ability types stand for a pair of abilities, and both get the full value: a row of type
  // 7281 with value 5 adds 5 to 7331 and 5 to 7341.
  const auto addTwo = [&](uint16_t a, uint16_t b) {
    abil->AddAbil(a, value);
    abil->AddAbil(b, value);
  };
  switch (row->second.dwAbilType) {
    case 7281: addTwo(7331, 7341); break;
    case 7282: addTwo(7332, 7342); break;
    case 7291: addTwo(7221, 7231); break;
    case 7292: addTwo(7222, 7232); break;
    default: abil->AddAbil(static_cast<uint16_t>(row->second.dwAbilType), value);
  }
  return true;
}

bool QdItemOptionMgr::CanHaveOption(const QdBase_Item& item) const {
  const CItemDef* def = FindItemDef(item);
  return def != nullptr && def->CanEquip() && (def->GetAbil(5009) & 0x100) == 0;
}

// Makes a weighted draw among the candidates of a position and group, leaving out the types in
// used. Returns 0 when nothing is left to draw from.
int32_t QdItemOptionMgr::PickOption(bool type32, int32_t group, int32_t equipPos,
                                    const std::vector<int32_t>& used) const {
  const auto entry = m_kCandidate.find(SOptionKey(equipPos, group));
  if (entry == m_kCandidate.end()) return 0;
  // Works on a copy, since the erasing below must not thin out the shared candidates.
  std::map<int32_t, int32_t> candidates = entry->second;
  for (int32_t type : used) candidates.erase(type);
  if (type32 && m_kTables.pkOptionAbilExclude != nullptr) {
    for (auto it = candidates.begin(); it != candidates.end();) {
      const auto row = m_kOptionRow.find(SOptionRowKey(it->first, equipPos, group));
      // For items of type 32, candidates whose ability is in the exclude table are removed, as are
      // those without a row to check.
      const bool excluded = row == m_kOptionRow.end() ||
                            m_kTables.pkOptionAbilExclude->count(static_cast<int32_t>(row->second.dwAbilType)) != 0;
      it = excluded ? candidates.erase(it) : std::next(it);
    }
  }
  int64_t total = 0;
  for (const auto& [type, weight] : candidates) total += weight;
  if (total <= 0) return 0;
  // Weights are summed in 64 bits and capped here, because RandomBelow takes a 32-bit bound.
  const int64_t r = Kt::RandomBelow(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
  int64_t sum = 0;
  for (const auto& [type, weight] : candidates) {
    sum += weight;
    // With weights 10 and 30, r runs from 0 to 39; an r of 10 is not below the first sum, 10, and
    // so picks the second type.
    if (sum > r) return type;
  }
  return 0;
}

int32_t QdItemOptionMgr::RollOptionLevel(int32_t itemLevel) const {
  // Item level 50 gives 10 plus or minus 2, so 8 to 12. Item level 5 can reach -1, which is raised
  // to 1, and item level 80 can reach 18, which is cut to 15.
  const int32_t level = itemLevel / 5 + Kt::RandomInRange(-2, 2);
  return std::max(1, std::min(kMaxOptionLevel, level));
}

// Finds without chance the level with the highest group 0 value in the window RollOptionLevel
// draws from, 8 to 12 for item level 50. On a tie the lower level wins. From item level 90 the
// window is empty and the result is 0.
int32_t QdItemOptionMgr::PickOptionLevel(int32_t equipPos, int32_t type, int32_t itemLevel) const {
  const int32_t low = std::max(1, itemLevel / 5 - 2);
  const int32_t high = std::min(kMaxOptionLevel, itemLevel / 5 + 2);
  int32_t best = 0;
  int32_t bestValue = 0;
  for (int32_t level = low; level <= high; ++level) {
    const int32_t value = GetOptionValue(type, equipPos, level, 0);
    if (best == 0 || value > bestValue) {
      best = level;
      bestValue = value;
    }
  }
  return best;
}

int QdItemOptionMgr::GradeOf(const QdBase_Item& item) const {
  return GetItemRarityGrade(m_kTables.pkRarityGrade ? *m_kTables.pkRarityGrade : EmptyGrades(), item);
}

void QdItemOptionMgr::DrawInto(SEnchantInfo& info, bool extra, int32_t count, bool type32, int32_t group,
                               int32_t equipPos, int32_t itemLevel) const {
  for (int32_t n = 0; n < count; ++n) {
    // The used types are collected anew each round, so an option set in one round cannot be drawn
    // again in the next.
    std::vector<int32_t> used;
    extra ? info.GetExtraOptionTypes(used) : info.GetOptionTypes(used);
    for (int slot = 1; slot <= 4; ++slot) {
      const uint32_t type = extra ? info.GetExtraOptionType(slot) : info.GetOptionType(slot);
      // Each round fills the first free slot and then leaves the loop; with four slots taken the
      // round does nothing.
      if (type != 0) continue;
      const int32_t picked = PickOption(type32, group, equipPos, used);
      const int32_t level = RollOptionLevel(itemLevel);
      extra ? info.SetExtraOption(slot, picked, level) : info.SetOption(slot, picked, level);
      break;
    }
  }
}

bool QdItemOptionMgr::GenerateOptions(QdBase_Item& item, int32_t rarityControlNo) const {
  // Extra options do not depend on rarity, so the item may gain them even when this method returns
  // false.
  GenerateExtraOptions(item);
  if (rarityControlNo == 0 || !CanHaveOption(item)) return false;
  SEnchantInfo info = item.EnchantInfo();
  info.SetRarity(static_cast<uint32_t>(RollRarityByControl(rarityControlNo)));
  // The grade is read from an item number and other fields left at their defaults, with just the
  // new enchant info set; the real item is not yet changed.
  QdBase_Item probe;
  probe.SetEnchantInfo(info);
  if (GradeOf(probe) < 1) {
    item.SetEnchantInfo(info);
    // The rarity must be on the item before this call, because GenerateBasicOptions works out the
    // grade from the item.
    return GenerateBasicOptions(item, 0);
  }
  // From grade 1 up, the rarity and mark B are stored and no basic options are rolled here.
  info.SetSealMarkB(true);
  item.SetEnchantInfo(info);
  return true;
}

bool QdItemOptionMgr::GenerateBasicOptions(QdBase_Item& item, int32_t itemLevel) const {
  const CItemDef* def = FindItemDef(item);
  if (def == nullptr) return false;
  const bool type32 = def->IsType(32);
  // An item level of 0 means the level in the definition's ability 2025.
  if (itemLevel == 0) itemLevel = def->GetAbil(2025);
  const int grade = GradeOf(item);
  SEnchantInfo info = item.EnchantInfo();
  // The chance is ten percent per grade: grade 3 sets the mark on draws 0 to 29, grade 0 on none.
  if (Kt::RandomBelow(100) < grade * 10) info.SetSealMarkA(true);
  int32_t count = 0;
  if (!GetOptionCountOfGrade(grade, count)) return false;
  // The slots are cleared first, so that the old types are not barred as used and DrawInto finds
  // room.
  for (int slot = 1; slot <= 4; ++slot) info.SetOption(slot, 0, 0);
  DrawInto(info, false, count, type32, 0, def->GetEquipPos(), itemLevel);
  item.SetEnchantInfo(info);
  return true;
}

bool QdItemOptionMgr::GenerateExtraOptions(QdBase_Item& item) const {
  const CItemDef* def = FindItemDef(item);
  if (def == nullptr || !def->CanEquip()) return false;
  SEnchantInfo info = item.EnchantInfo();
  if (m_kTables.pkExtraCardRate == nullptr) return false;
  const auto card = m_kTables.pkExtraCardRate->find(def->GetAbil(5622));
  unsigned index = 0;
  if (card != m_kTables.pkExtraCardRate->end() && SuccessRateControl::Draw(card->second.iControlNo, &index, 10, 0)) {
    info.SetExtraCard(static_cast<uint32_t>(card->second.iCardNo[index]));
  }
  // Nothing has been stored yet, so returning here also drops a card drawn above.
  if (m_kTables.pkSoulRate == nullptr) return false;
  const auto soul = m_kTables.pkSoulRate->find(def->GetAbil(5623));
  if (soul != m_kTables.pkSoulRate->end()) {
    if (SuccessRateControl::Draw(soul->second.iControlNo, &index, 10, 0)) {
      info.SetSoulType(static_cast<uint32_t>(soul->second.iSoulType[index]));
    }
    // The index counts from 0 and soul levels from 1: index 2 gives level 3.
    if (SuccessRateControl::Draw(soul->second.iLevelControlNo, &index, 5, 0)) info.SetSoulLevel(index + 1);
  }
  const int32_t group = def->GetAbil1100();
  // Without a positive group the extra options already on the item are kept.
  if (group > 0) {
    const int32_t count = Kt::RandomInRange(1, 3);
    for (int slot = 1; slot <= 4; ++slot) info.SetExtraOption(slot, 0, 0);
    DrawInto(info, true, count, def->IsType(32), group, def->GetEquipPos(), def->GetAbil(2025));
  }
  item.SetEnchantInfo(info);
  return true;
}

bool QdItemOptionMgr::FillBasicOptions(QdBase_Item& item) const {
  const CItemDef* def = FindItemDef(item);
  if (def == nullptr || !CanHaveOption(item)) return false;
  int32_t count = 0;
  if (!GetOptionCountOfGrade(GradeOf(item), count)) return false;
  SEnchantInfo info = item.EnchantInfo();
  // Existing options stay and only the shortfall is drawn: a grade that grants 3 on an item with 1
  // draws 2 more. An item already over its count draws none.
  count = std::max(0, count - info.GetOptionCount());
  DrawInto(info, false, count, def->IsType(32), 0, def->GetEquipPos(), def->GetAbil(2025));
  item.SetEnchantInfo(info);
  return true;
}

bool QdItemOptionMgr::RerollBasicOption(int32_t slot, QdBase_Item& item) const {
  const CItemDef* def = FindItemDef(item);
  int32_t count = 0;
  // The order of the tests matters: count is filled by GetOptionCountOfGrade before slot is
  // compared with it. Callers count slots from 0, while SEnchantInfo counts from 1.
  if (def == nullptr || slot < 0 || slot > 3 || !GetOptionCountOfGrade(GradeOf(item), count) || slot >= count) {
    return false;
  }
  SEnchantInfo info = item.EnchantInfo();
  std::vector<int32_t> used;
  // The option being replaced is among the used types, so the reroll cannot return it.
  info.GetOptionTypes(used);
  const int32_t type = PickOption(def->IsType(32), 0, def->GetEquipPos(), used);
  info.SetOption(slot + 1, type, RollOptionLevel(def->GetAbil(2025)));
  item.SetEnchantInfo(info);
  return true;
}

bool QdItemOptionMgr::RemoveBasicOption(int32_t slot, QdBase_Item& item) const {
  if (FindItemDef(item) == nullptr || slot < 0 || slot > 3) return false;
  // The grade is taken before the option is removed, as the new rarity is rolled for one grade
  // lower, down to 0: grade 3 rolls a rarity of grade 2.
  const int grade = GradeOf(item);
  SEnchantInfo info = item.EnchantInfo();
  if (info.GetOptionType(slot + 1) == 0 || info.GetOptionLevel(slot + 1) == 0) return false;
  info.SetOption(slot + 1, 0, 0);
  int16_t rarity = 0;
  const auto& grades = m_kTables.pkRarityGrade ? *m_kTables.pkRarityGrade : EmptyGrades();
  // RollRarity returns 0 on success. If it fails, the old rarity stays and the option is still
  // removed.
  if (RollRarity(grades, std::max(0, grade - 1), rarity, false) == 0) info.SetRarity(static_cast<uint16_t>(rarity));
  item.SetEnchantInfo(info);
  return true;
}

// Rolls in two steps: the control row picks a grade, then RollRarity picks a rarity within it. A
// missing table, a missing row or a failed step gives 0.
int32_t QdItemOptionMgr::RollRarityByControl(int32_t rarityControlNo) const {
  if (m_kTables.pkRarityControl == nullptr || m_kTables.pkRarityGrade == nullptr) return 0;
  const auto row = m_kTables.pkRarityControl->find(rarityControlNo);
  if (row == m_kTables.pkRarityControl->end()) return 0;
  unsigned grade = 0;
  int16_t rarity = 0;
  if (!SuccessRateControl::Draw(row->second, &grade, 5, 0)) return 0;
  if (RollRarity(*m_kTables.pkRarityGrade, static_cast<int32_t>(grade), rarity, true) != 0) return 0;
  return rarity;
}

bool QdItemOptionMgr::GetOptionCountOfGrade(int32_t grade, int32_t& count) const {
  if (m_kTables.pkRarityGrade == nullptr) return false;
  const auto row = m_kTables.pkRarityGrade->find(grade);
  if (row == m_kTables.pkRarityGrade->end()) return false;
  // count is written on success alone, so callers must test the result before using it.
  count = row->second.iBasicOptionCount;
  return true;
}

int32_t QdItemOptionMgr::RollBonusLevel(int32_t key, int32_t level) const {
  if (m_kTables.pkTwoControlRate == nullptr) return 0;
  const auto row = m_kTables.pkTwoControlRate->find(key);
  if (row == m_kTables.pkTwoControlRate->end()) return 0;
  std::vector<int> controls;
  int32_t base = 0;
  if (row->second.first != 0) {
    controls.push_back(row->second.first);
  } else {
    // Without a first control the roll starts at 10: level 12 becomes target 2, and a success at
    // index 2 returns 12.
    base = 10;
  }
  int32_t target = level - base;
  if (level > 9) {
    if (row->second.second != 0) {
      controls.push_back(row->second.second);
    } else {
      // With no second control, a level above 9 is limited to target 10.
      target = 10;
    }
  }
  int index = 0;
  return RouletteRateEx(controls, &index, target) ? index + base : 0;
}
