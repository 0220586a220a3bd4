#pragma once
// Repair, sell, upgrade and amplification numbers of items, exact as the
// item windows show and send them.
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "base/util/HResult.h"
#include "rules/items/SAmplifyRow.h"

class CAbilObject;
class CUnit;
class QdBase_Item;

// Equip category, item level, amplification level.
using SAmplifyKey = std::tuple<int32_t, int32_t, int32_t>;
using CONT_AMPLIFY_RATE = std::map<SAmplifyKey, int32_t>;
// Equip category and two further numbers, to the row's values as they stand.
using SEnchantTransferKey = std::tuple<int32_t, int32_t, int32_t>;
using CONT_ENCHANT_TRANSFER = std::map<SEnchantTransferKey, std::vector<int32_t>>;

// The definition tables of the formulas; a null table is one not loaded.
struct SItemCostTables {
  // Equip position to a rate in hundredths.
  const std::map<int32_t, int32_t>* pkEquipPosRate = nullptr;
  // Upgrade number to a price.
  const std::map<int32_t, int32_t>* pkGradeUpgrade = nullptr;
  // Rates in 1/10000.
  const CONT_AMPLIFY_RATE* pkAmplify = nullptr;
  // Equip category to ability type to a rate in 1/10000; type 0 serves the rest.
  const std::map<int32_t, std::map<uint16_t, int32_t>>* pkAmplifyAbilRate = nullptr;
  const CONT_ENCHANT_TRANSFER* pkEnchantTransfer = nullptr;
};
void SetItemCostTables(const SItemCostTables& tables);
const SItemCostTables& GetItemCostTables();

// The player's store-sell premium, when the player's premium services hold one.
class IStoreSellPremium {
 public:
  virtual ~IStoreSellPremium() = default;
  virtual bool GetStoreSellPremiumRate(int32_t& rate) const = 0;
};

constexpr Kt::HRESULT E_REPAIR_CANNOT = 1219;
constexpr Kt::HRESULT E_REPAIR_NOT_NEEDED = 1220;

double GetEquipPosRate(int32_t equipPos);
int32_t GetMaxDurability(const QdBase_Item& item);
Kt::HRESULT GetRepairCost(const QdBase_Item& item, int32_t rateAdjust, int32_t& cost);
// Unit price times the pieces sold (at most the stack), or the worn share of
// it; out is 0 for an item that has no value.
Kt::HRESULT GetSellPrice(const QdBase_Item& item, int64_t& out, int64_t unitPrice, int32_t count,
                         const IStoreSellPremium* premium);
int32_t GetRarityUpgradeCost(int32_t grade, const QdBase_Item& item, const CUnit* unit, int32_t extra);
int64_t GetRarityUpgradePrice(int32_t grade, const QdBase_Item& item);
bool GetGradeUpgradeCost(const QdBase_Item& item, int32_t upgradeNo, int32_t& price, int32_t& cost, bool levelSwitch);
int64_t GetPlusUpgradeCost(const QdBase_Item& item);
int32_t GetPlusSuccessSum(int32_t count);
bool GetMaxPlusLevel(int32_t grade, bool special, int32_t& limit, const QdBase_Item& item);
int32_t GradeIndex(int32_t grade);
void ApplyAmplification(int32_t category, int32_t level, int32_t amplifyLevel, CAbilObject& abils,
                        const CONT_AMPLIFY_RATE& table);
int32_t GetAmplifyRate(uint16_t type, int32_t category, int32_t level, int32_t amplifyLevel);
// The amplify table's row of that key (equip category, item level, target
// amplify level); null when there is none.
const SAmplifyRow* GetAmplifyRow(int32_t category, int32_t level, int32_t amplifyLevel);
// The enchant-transfer row of the item's equip category and the two
// numbers; null when there is none.
const std::vector<int32_t>* FindTransferRow(int32_t itemNo, int32_t a, int32_t b);

// Rates in 1/10000 by rarity grade (-2 to 4) and by step (1 to 3), and the
// class of a custom type (ability 5019); 0 for anything else.
int32_t GetRateByGrade(int32_t grade);
int32_t GetRateByStep(int32_t step);
int32_t GetCustomTypeClass(int32_t customType);
