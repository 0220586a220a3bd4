/*
 * Computes repair, sell, upgrade and amplification numbers from an item's definition, its enchant
 * block and a shared set of table pointers. SetItemCostTables has to run before the formulas are
 * used; until then position rates count as 1.0 and lookups in that set find nothing. Integer and
 * floating steps are mixed, and the place of each truncation is part of the result, so reordering
 * a formula changes the numbers. Amplification is weighted by ability type when the category has
 * such rates, and applied evenly otherwise.
 */
#include "rules/items/ItemCost.h"

#include <algorithm>
#include <cmath>

#include "base/memory/TSingleton.h"
#include "base/util/Saturate.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/GetRateValue.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CAbilObject.h"
#include "rules/units/CUnit.h"

namespace {

SItemCostTables g_tables;

const CItemDef* FindDef(const QdBase_Item& item) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(item.ItemNo());
}

// The rate of an ability type within the category's ability-rate map.
int32_t AbilRate(const std::map<uint16_t, int32_t>& rates, uint16_t type) {
  auto found = rates.find(type);
  if (found == rates.end()) found = rates.find(0);
  return found == rates.end() ? 0 : found->second;
}

// Rates come from the tables: products and conversions saturate.
int32_t ScaledRate(int32_t rate, int32_t per) {
  // A per of 0 stands for no rate of its own and leaves the rate whole: 2000 with per 5000 becomes
  // 1000, with per 0 it stays 2000.
  return per != 0 ? Kt::SaturateToInt32(int64_t{rate} * per / 10000) : rate;
}

// Null covers both a table not loaded and a category without a row; the callers then use the plain
// rate for every ability.
const std::map<uint16_t, int32_t>* FindAbilRates(int32_t category) {
  if (g_tables.pkAmplifyAbilRate == nullptr) return nullptr;
  const auto found = g_tables.pkAmplifyAbilRate->find(category);
  return found == g_tables.pkAmplifyAbilRate->end() ? nullptr : &found->second;
}

}  // namespace

// Only the pointers are copied, so the maps behind them must outlive their use here.
void SetItemCostTables(const SItemCostTables& tables) { g_tables = tables; }
const SItemCostTables& GetItemCostTables() { return g_tables; }

double GetEquipPosRate(int32_t equipPos) {
  if (g_tables.pkEquipPosRate == nullptr) return 1.0;
  const auto row = g_tables.pkEquipPosRate->find(equipPos);
  return row == g_tables.pkEquipPosRate->end() ? 1.0 : row->second / 100.0;
}

// The enchant block's loss lowers the definition's maximum: 100 with a loss of 15 gives 85. The
// result can be 0 or less, which GetRepairCost checks for.
int32_t GetMaxDurability(const QdBase_Item& item) {
  const CItemDef* def = FindDef(item);
  if (def == nullptr) return 0;
  return def->GetMaxAmount() - static_cast<int32_t>(item.EnchantInfo().GetDurabilityLoss());
}

// Writes cost only when it returns 0. Price 10000, maximum 100, 40 left and rarity 35: 100 x 60 x
// 0.7 = 4200, then x 1.5 x 0.1 = 630.
Kt::HRESULT GetRepairCost(const QdBase_Item& item, int32_t rateAdjust, int32_t& cost) {
  const CItemDef* def = FindDef(item);
  if (def == nullptr || !def->CanEquip() || !IsRepairableItem(item.ItemNo())) return E_REPAIR_CANNOT;
  const int32_t max = GetMaxDurability(item);
  const bool broken = item.EnchantInfo().IsBroken();
  if ((max <= 0 || item.Count() >= max) && !broken) return E_REPAIR_NOT_NEEDED;
  // A broken item pays for its whole durability, whatever count it still carries.
  const int32_t current = broken ? 0 : item.Count();
  // A broken item without durability left to restore costs the least.
  const float base = max <= 0 ? 0.0f
                              : static_cast<float>(def->GetPrice()) / static_cast<float>(max) *
                                    static_cast<float>(max - current) * 0.7f;
  const float rarity = static_cast<float>(item.EnchantInfo().GetRarity());
  int32_t result = static_cast<int32_t>(base * (rarity / 70.0f + 1.0f) * 0.1f);
  // The minimum of 1 is applied before the rate, so an adjustment of -10000 can still bring the
  // cost to 0. With -2000 a cost of 630 becomes 504.
  if (result <= 1) result = 1;
  // A negative rate never takes the cost below 0; a raised cost stays
  // within 32 bits.
  if (rateAdjust != 0)
    result = Kt::SaturateToInt32(int64_t{result} + std::max(-result, GetRateValue(result, rateAdjust)));
  cost = result;
  return 0;
}

Kt::HRESULT GetSellPrice(const QdBase_Item& item, int64_t& out, int64_t unitPrice, int32_t count,
                         const IStoreSellPremium* premium) {
  const CItemDef* def = FindDef(item);
  if (def == nullptr || unitPrice == 0) return Kt::E_FAIL;
  int64_t price = unitPrice;
  int32_t rate = 0;
  // The premium is in ten-thousandths and raises the unit price before either formula below: 1000
  // at 500 becomes 1050.
  if (premium != nullptr && premium->GetStoreSellPremiumRate(rate)) price += price * rate / 10000;
  if (def->IsHugeMaxAmount()) {
    // A 32-bit product, widened afterwards.
    const uint32_t product = static_cast<uint32_t>(price) * static_cast<uint32_t>(std::min<int32_t>(item.Count(), count));
    out = static_cast<int32_t>(product);
    return 0;
  }
  const int32_t maxAmount = def->GetMaxAmount();
  if (maxAmount <= 0) return 0;
  if (item.EnchantInfo().IsBroken()) {
    out = 0;
    return 0;
  }
  // For these items Count is the durability left, so the count argument plays no part: price 1000
  // with 30 of 100 left gives 300. The divisor is the definition's maximum, without the durability
  // loss.
  out = static_cast<int64_t>(static_cast<float>(price) * static_cast<float>(item.Count()) /
                             static_cast<float>(maxAmount));
  return 0;
}

// Grade -1 costs the average of level and rarity, with no position rate or discount. The other
// grades grow with the square of GradeIndex and with each full 7 levels: grade 1 at level 21 and
// position rate 1.0 gives 4 x 10 x 4 = 160, and a discount of 1000 makes it 144. Their result is
// at least 1.
int32_t GetRarityUpgradeCost(int32_t grade, const QdBase_Item& item, const CUnit* unit, int32_t extra) {
  const CItemDef* def = FindDef(item);
  if (def == nullptr) return 0;
  const int32_t level = def->GetAbil(2025);
  if (grade == -1) return (level + static_cast<int32_t>(item.EnchantInfo().GetRarity())) / 2;
  if (grade < 0 || grade > 4) return 0;
  const double index = GradeIndex(grade);
  double cost = index * index * 10.0 * (level / 7 + 1) * GetEquipPosRate(def->GetEquipPos());
  const int32_t discount = (unit != nullptr ? unit->GetAbil(3932) : 0) + extra;
  cost -= cost * discount / 10000.0;
  return std::max(1, static_cast<int32_t>(cost));
}

int64_t GetRarityUpgradePrice(int32_t grade, const QdBase_Item& item) {
  const CItemDef* def = FindDef(item);
  if (def == nullptr || grade < -1 || grade > 4) return 0;
  const int32_t level = def->GetAbil(2025);
  const double posRate = GetEquipPosRate(def->GetEquipPos());
  if (grade == -1) {
    // Starting from a 64-bit level keeps the product from wrapping at 32 bits. Level 20 with
    // rarity 50 gives 4000 before the position rate.
    const int64_t product = int64_t{level} * item.EnchantInfo().GetRarity() * 4;
    return static_cast<int64_t>(static_cast<double>(product) * posRate);
  }
  // The factor grade + 1 keeps rising to 5 at grade 4, unlike GradeIndex, which stops at 4.
  return static_cast<int64_t>((grade + 1) * std::pow(static_cast<double>(level), 1.4) * 100.0 * posRate);
}

int32_t GradeIndex(int32_t grade) { return grade < 3 ? grade + 1 : 4; }

// Price and cost are written only when both the upgrade row and the item's definition exist.
bool GetGradeUpgradeCost(const QdBase_Item& item, int32_t upgradeNo, int32_t& price, int32_t& cost, bool levelSwitch) {
  if (g_tables.pkGradeUpgrade == nullptr) return false;
  const auto row = g_tables.pkGradeUpgrade->find(upgradeNo);
  const CItemDef* def = FindDef(item);
  if (row == g_tables.pkGradeUpgrade->end() || def == nullptr) return false;
  price = row->second;
  const int32_t level = def->GetAbil(2025);
  const double posRate = GetEquipPosRate(def->GetEquipPos());
  if (levelSwitch) {
    // The grown factor is cut to a whole number before it multiplies the level. Level 10, grade
    // level 0 and position rate 1.5 give 10 x 6 x 1 = 60, not 90; the branch below truncates last
    // and gives 45.
    const double grown = std::pow(item.EnchantInfo().GetGradeLevel() + 1.0, 1.2) * posRate;
    cost = level * 6 * static_cast<int32_t>(grown);
  } else {
    cost = static_cast<int32_t>(level * 3 * posRate);
  }
  return true;
}

// The position rate touches only the plus level's own part. Level 10, plus 2 and rate 1.0 give
// 3000 + 5000 + 2000 = 10000.
int64_t GetPlusUpgradeCost(const QdBase_Item& item) {
  const CItemDef* def = FindDef(item);
  if (def == nullptr) return 0;
  const double level = def->GetAbil(2025);
  const double plus = item.EnchantInfo().GetPlusLevel();
  return static_cast<int64_t>(level * 100 * (plus + 1) + level * 500 +
                              plus * 1000 * GetEquipPosRate(def->GetEquipPos()));
}

// Adds 5, 6, 7 and so on for count steps: 3 gives 18, and 0 gives 0.
int32_t GetPlusSuccessSum(int32_t count) {
  const int16_t bound = static_cast<int16_t>(count);
  int32_t sum = 0;
  for (int16_t i = 0; i < bound; ++i) sum += i + 5;
  return sum;
}

// The limit is written only when the grade is accepted, so callers must check the result before
// using it.
bool GetMaxPlusLevel(int32_t grade, bool special, int32_t& limit, const QdBase_Item& /*item*/) {
  if (special) {
    if (grade != 0 && grade != 1 && grade != 2 && grade != 4) return false;
    limit = 15;
    return true;
  }
  switch (grade) {
    case 0: limit = 7; return true;
    case 1: limit = 10; return true;
    case 2: limit = 15; return true;
    case 3:
    case 4: limit = 20; return true;
    default: return false;
  }
}

// A missing row or a rate of 0 or less leaves the abilities unchanged.
void ApplyAmplification(int32_t category, int32_t level, int32_t amplifyLevel, CAbilObject& abils,
                        const CONT_AMPLIFY_RATE& table) {
  const auto row = table.find(SAmplifyKey(category, level, amplifyLevel));
  if (row == table.end() || row->second <= 0) return;
  const int32_t rate = row->second;
  const auto* rates = FindAbilRates(category);
  if (rates == nullptr) {
    // A rate of 1500 multiplies by 11500 and then divides by 10000.
    abils.MultiplyAll(int64_t{rate} + 10000);
    abils.DivideAll(10000);
    return;
  }
  // Results go into a second object, so the walk over abils is not disturbed by its own writes. An
  // ability of 200 with rate 2000 and type rate 5000 gets a factor of 1.1 and becomes 220.
  CAbilObject scaled;
  SAbilIterator it;
  abils.FirstAbil(&it);
  while (abils.NextAbil(&it)) {
    const int32_t r = ScaledRate(rate, AbilRate(*rates, it.wType));
    const float factor = (10000.0f + static_cast<float>(r)) / 10000.0f;
    scaled.SetAbil(it.wType, Kt::SaturateToInt32(static_cast<float>(it.iValue) * factor));
  }
  abils = scaled;
}

// Returns the whole multiplier, so a row of 1500 without type rates gives 11500. A missing row
// gives 0 rather than 10000, and callers must tell that apart from an unchanged value.
int32_t GetAmplifyRate(uint16_t type, int32_t category, int32_t level, int32_t amplifyLevel) {
  if (g_tables.pkAmplify == nullptr) return 0;
  const auto row = g_tables.pkAmplify->find(SAmplifyKey(category, level, amplifyLevel));
  if (row == g_tables.pkAmplify->end()) return 0;
  const int32_t value = Kt::SaturateToInt32(int64_t{row->second} + 10000);
  const auto* rates = FindAbilRates(category);
  if (value <= 0 || rates == nullptr) return value;
  const int32_t r = ScaledRate(row->second, AbilRate(*rates, type));
  return Kt::SaturateToInt32(10000.0f + static_cast<float>(r));
}

// Reads the table manager directly, not the installed set. The pointer refers into that table and
// lasts no longer than its row.
const SAmplifyRow* GetAmplifyRow(int32_t category, int32_t level, int32_t amplifyLevel) {
  const auto& table = Kt::TSingleton<CTableDataManager>::Instance().Table<174>();
  tagTblDefTable174Key key;
  key.value[0] = category;
  key.value[1] = level;
  key.value[2] = amplifyLevel;
  const auto row = table.find(key);
  return row == table.end() ? nullptr : &row->second;
}

const std::vector<int32_t>* FindTransferRow(int32_t itemNo, int32_t a, int32_t b) {
  if (g_tables.pkEnchantTransfer == nullptr) return nullptr;
  // An item number without a definition is searched under category 0.
  const auto found = g_tables.pkEnchantTransfer->find({GetEquipCategoryOf(itemNo), a, b});
  return found == g_tables.pkEnchantTransfer->end() ? nullptr : &found->second;
}

int32_t GetRateByGrade(int32_t grade) {
  switch (grade) {
    case -2: return 10000;
    case -1: case 0: return 8000;
    case 1: return 3000;
    case 2: return 1800;
    case 3: case 4: return 500;
    default: return 0;
  }
}

int32_t GetRateByStep(int32_t step) { return step >= 1 && step <= 3 ? step * 3000 : 0; }

int32_t GetCustomTypeClass(int32_t customType) {
  switch (customType) {
    case 46: case 53: case 54: case 55: return 1;
    case 59: case 147: return 8;
    case 61: return 3;
    case 62: return 4;
    case 63: return 5;
    case 64: return 6;
    case 65: return 7;
    case 66: return 300;
    case 68: return 301;
    default: return 0;
  }
}
