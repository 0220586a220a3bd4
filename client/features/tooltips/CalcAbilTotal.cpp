/*
 * Adds up one ability of a unit from up to three sources: the unit itself, its extra abilities and
 * its inventory sum. Types that are not calculated return at once and ignore the flags; the others
 * are rebuilt from two neighbouring types.
 */
#include "client/features/tooltips/CalcAbilTotal.h"

#include "rules/units/CAbilObject.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdControlUnit.h"

namespace {

constexpr uint32_t kCountOwn = 0x1;
constexpr uint32_t kCountInventory = 0x4;

bool IsCalculatedTotalType(uint16_t type) { return type >= 7000 && type <= 10000 && type % 10 == 3; }

float AbilOf(const CAbilObject* abils, uint16_t type) {
  return abils != nullptr ? static_cast<float>(abils->GetAbil(type)) : 0.0f;
}

// Only units a player controls carry an inventory sum.
const CAbilObject* InventorySumOf(const CUnit& unit) {
  const auto* controlled = dynamic_cast<const QdControlUnit*>(&unit);
  return controlled != nullptr ? &controlled->GetAbilSum() : nullptr;
}

}  // namespace

float CalcAbilTotal(const CUnit* unit, uint16_t type, uint32_t flags) {
  if (unit == nullptr) return 0.0f;
  if (!IsCalculatedTotalType(type)) return static_cast<float>(unit->GetAbil(type));
  // 7013 takes its base from 7011 and its rate from 7012.
  const auto baseType = static_cast<uint16_t>(type / 10 * 10 + 1);
  const auto rateType = static_cast<uint16_t>(type / 10 * 10 + 2);
  const float base = static_cast<float>(unit->GetAbil(baseType));
  float result = 0.0f;
  if ((flags & kCountOwn) != 0) {
    const CAbilObject* extra = unit->GetExtraAbilObject();
    result = AbilOf(extra, baseType) + base;
    // Rates count in ten-thousandths of the unit's own base, without the extra base: base 200 with
    // rates 500 and 1000 adds 200 * 1500 / 10000 = 30.
    result += (AbilOf(extra, rateType) + static_cast<float>(unit->GetAbil(rateType))) * base / 10000.0f;
  }
  if ((flags & kCountInventory) != 0) {
    // Null for a unit no player controls; AbilOf then makes both terms 0.
    const CAbilObject* inventory = InventorySumOf(*unit);
    result += AbilOf(inventory, baseType);
    // The inventory's rate multiplies the base whole, unlike the unit's own.
    result += AbilOf(inventory, rateType) * base;
  }
  return result;
}
