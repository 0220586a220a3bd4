/*
 * Turns the furniture of a house into reduction rates and bonus amounts. A lookup takes the value
 * of the first matching piece and falls back to the installed group table only when that value is
 * not above 0. The result is then scaled by the home item kind count. The table pointer is shared
 * by the lookups and not owned, so the table must stay alive while it is installed.
 */
#include "rules/items/InvenGroupRules.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/units/CUnit.h"

namespace {

const CONT_INVEN_GROUP* g_invenGroupTable = nullptr;
constexpr uint8_t kHouseBag = 8;
constexpr int32_t kFurnitureCategory = 95;

// The group's value of the kind, else the table's value at the index; false
// when neither is there.
bool GroupValueOf(int32_t group, int32_t kind, size_t tableIndex, CUnit& unit, int32_t& value) {
  value = GetInvenGroupValue(group, kind, &unit);
  if (value > 0) return true;
  if (g_invenGroupTable == nullptr) return false;
  const auto row = g_invenGroupTable->find(group);
  if (row == g_invenGroupTable->end()) return false;
  // The row's number is passed on even at 0 or below: GroupRate turns that into 1.0,
  // GetInvenGroupAmount multiplies it as it is.
  value = row->second[tableIndex];
  return true;
}

// A value of 200 with 5 kinds gives 1 - 0.02 x 5 = 0.9.
double GroupRate(int32_t group, int32_t kind, CUnit* unit) {
  int32_t value = 0;
  if (unit == nullptr || !GroupValueOf(group, kind, 0, *unit, value) || value <= 0) return 1.0;
  const double kinds = unit->GetInven()->GetHomeItemKindCount();
  return std::max(0.0, 1.0 - value / 10000.0 * kinds);
}

}  // namespace

void SetInvenGroupTable(const CONT_INVEN_GROUP* table) { g_invenGroupTable = table; }

int32_t GetInvenGroupValue(int32_t group, int32_t kind, CUnit* unit) {
  if (unit == nullptr) return 0;
  std::map<int32_t, QdItemWrapper> furniture;
  unit->GetInven()->GetItemsByCategoryInType(kHouseBag, kFurnitureCategory, furniture, false);
  const CItemDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  // The map runs by item number, so the lowest matching number wins and further matches are not
  // added up.
  for (const auto& [itemNo, item] : furniture) {
    const CItemDef* def = defs.GetDef(itemNo);
    if (def != nullptr && def->GetAbil(5020) == group && def->GetAbil(5023) == kind) return def->GetAbil(5024);
  }
  return 0;
}

double GetInvenGroupRate1(int32_t group, CUnit* unit) { return GroupRate(group, 1, unit); }

double GetInvenGroupRate2(int32_t group, CUnit* unit) { return GroupRate(group, 2, unit); }

int32_t GetInvenGroupAmount(int32_t group, CUnit* unit) {
  int32_t value = 0;
  if (unit == nullptr || !GroupValueOf(group, 3, 2, *unit, value)) return 0;
  return value * unit->GetInven()->GetHomeItemKindCount();
}
