/*
 * Connects the definition hub to the table loader and to the rules that read definitions through
 * seams. Installing only registers functions and pointers; the data derived from tables is filled
 * later, each time the loader runs the definition step, and before the hub's own update, which
 * relies on it. The derived containers live in function statics because their addresses are handed
 * to the item managers.
 */
#include "rules/defs/DefinitionStartUp.h"

#include <cstring>
#include <map>
#include <set>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefUtil.h"
#include "rules/items/ItemRarity.h"
#include "rules/items/QdItemOptionMgr.h"
#include "rules/skills/CombatRates.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/SDefTableSet.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/units/UnitDefinitions.h"

namespace {

constexpr int kPlusLevelRateTable = 159;
constexpr int kGambleTable = 134;
constexpr int kSuperGroundTable = 171;
constexpr int kJobSkillSaveIdxTable = 186;
constexpr int kRarityGradeTable = 140;
constexpr int kSoulRateTable = 146;

QdControlDefMgr& StartUpHub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

// The item data check's views of other tables, made from the loaded tables
// and kept for the program's life.
struct SItemCheckViews {
  std::set<int32_t> kResNos;
  std::set<int32_t> kStringNos;
  CONT_QUEST_TYPE kQuestTypes;
  std::set<int32_t> kGambleNos;
  std::map<int32_t, int32_t> kSuperGroundFloors;
  std::map<int32_t, int32_t> kJobSkillSaveIdx;

  // Starts from empty containers, so a number dropped from a reloaded table does not linger. The
  // containers keep their addresses, so pointers given out by Tables() stay usable after a refill.
  void Fill(const CTableDataManager& tables) {
    *this = SItemCheckViews();
    for (const auto& [key, row] : tables.Table<tablepos::kDefRes>()) kResNos.insert(key.key);
    for (const auto& [key, row] : tables.Table<tablepos::kDefStrings>()) kStringNos.insert(key.key);
    for (const auto& [key, row] : tables.Table<tablepos::kDefQuestReward>()) kQuestTypes[key.key] = row.f4[1];
    for (const auto& [key, row] : tables.Table<kGambleTable>()) kGambleNos.insert(key);
    for (const auto& [key, row] : tables.Table<kSuperGroundTable>()) {
      // The floor count is the number of elements in the row: a row with 5 elements stores 5.
      kSuperGroundFloors[key.key] = static_cast<int32_t>(row.elems.size());
    }
    for (const auto& [key, row] : tables.Table<kJobSkillSaveIdxTable>()) kJobSkillSaveIdx[key] = row.bookItemNo;
  }

  // The result only borrows this object's containers, so this object has to outlive every user of
  // it.
  SItemCheckTables Tables() const {
    SItemCheckTables tables;
    tables.pkResNos = &kResNos;
    tables.pkStringNos = &kStringNos;
    tables.pkQuestTypes = &kQuestTypes;
    tables.pkGambleNos = &kGambleNos;
    tables.pkSuperGroundFloors = &kSuperGroundFloors;
    tables.pkJobSkillSaveIdx = &kJobSkillSaveIdx;
    return tables;
  }
};

// Per grade (the row's key): the grade, its number of basic options, then
// its minimum and maximum rarity, the row's fields in order.
void FillRarityGrades(const CTableDataManager& tables, CONT_DEF_ITEM_RARITY_GRADE& grades) {
  grades.clear();
  for (const auto& [key, row] : tables.Table<kRarityGradeTable>()) {
    tagItemRarityGrade& grade = grades[key];
    grade.iGrade = row.m0[0];
    grade.iBasicOptionCount = row.m0[1];
    grade.nMinRarity = row.m8[0];
    grade.nMaxRarity = row.m8[1];
  }
}

// Per soul-rate key: the success-rate control number, ten soul types, then
// the control number of the soul level, the row's fields in order.
void FillSoulRates(const CTableDataManager& tables, std::map<int32_t, tagSoulRate>& rates) {
  rates.clear();
  for (const auto& [key, row] : tables.Table<kSoulRateTable>()) {
    tagSoulRate& rate = rates[key];
    rate.iControlNo = row.m0;
    // The destination sets the length of the copy, so row.m4 must hold at least as many bytes as
    // iSoulType.
    std::memcpy(rate.iSoulType, row.m4, sizeof(rate.iSoulType));
    rate.iLevelControlNo = row.m44;
  }
}

// Installed before the builds, since the item build checks its definitions.
void InstallItemTables() {
  // Static because pointers to these three objects are still in use after the function returns.
  // Later calls refill the same objects in place.
  static SItemCheckViews views;
  static CONT_DEF_ITEM_RARITY_GRADE rarityGrades;
  static std::map<int32_t, tagSoulRate> soulRates;
  const CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
  views.Fill(tables);
  StartUpHub().GetItemDefMgr().SetCheckTables(views.Tables());
  CItemDef::SetPlusLevelRateTable(&tables.Table<kPlusLevelRateTable>());
  FillRarityGrades(tables, rarityGrades);
  // Reads the current set, replaces two pointers and writes it back, so the entries set elsewhere
  // survive.
  SItemOptionTables options = StartUpHub().GetItemOptionMgr().GetTables();
  options.pkRarityGrade = &rarityGrades;
  FillSoulRates(tables, soulRates);
  options.pkSoulRate = &soulRates;
  StartUpHub().GetItemOptionMgr().SetTables(options);
}

// A class and level without a definition is logged by the manager and reads 0.
int32_t HubClassAbil(int32_t classNo, int16_t level, uint16_t type) {
  return StartUpHub().GetClassDefMgr().GetAbil(tagTypeValue{classNo, level}, type);
}

// On false nameNo is left as the caller had it.
bool HubItemNameNo(int itemNo, int& nameNo) {
  const CItemDef* def = StartUpHub().GetItemDefMgr().GetDef(itemNo);
  if (def == nullptr) return false;
  nameNo = def->GetNameNo();
  return true;
}

bool HubEffectNameNo(int effectNo, int& nameNo) {
  const CEffectDef* def = StartUpHub().GetEffectDefMgr().GetDef(effectNo);
  if (def == nullptr) return false;
  // The name number of an effect is its ability 2030. True means only that the effect exists, not
  // that the number is set.
  nameNo = def->GetAbil(2030);
  return true;
}

}  // namespace

void InstallDefinitionHub() {
  TableDataSeams& seams = Kt::TSingleton<TableDataSeams>::Instance();
  // Captures nothing and fetches the hub at call time. The item tables must be in place before
  // Update, and they are refilled for every update type.
  seams.updateDefinitions = [](SDefTableSet& set, uint32_t updateType) {
    InstallItemTables();
    return StartUpHub().Update(set, updateType);
  };
  seams.collectDataCheckMessages = &CItemDefUtil::SetCollectErrors;
  seams.itemNameNo = &HubItemNameNo;
  seams.effectNameNo = &HubEffectNameNo;
  SetUnitDefinitions(&StartUpHub().GetUnitDefinitions());
  SetClassAbilFunc(&HubClassAbil);
}
