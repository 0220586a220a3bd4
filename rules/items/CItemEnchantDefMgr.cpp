#include "rules/items/CItemEnchantDefMgr.h"

#include <cstring>
#include <string>

#include "rules/units/RuleLog.h"

bool CItemEnchantDefMgr::Build(const CONT_ROW& enchants, const CONT_ABIL_ROW& itemAbils) {
  Clear();
  bool result = true;
  for (const auto& [key, row] : enchants) {
    CItemEnchantDef* def = NewDef();
    def->SetEnchantType(row.m0);
    def->SetEnchantLevel(row.m4);
    def->SetValue(row.m5);
    int32_t abilRows[sizeof(row.abilRows) / sizeof(int32_t)];
    std::memcpy(abilRows, row.abilRows, sizeof(abilRows));  // the row is packed
    for (int32_t abilNo : abilRows) {
      const int32_t one[1] = {abilNo};
      if (ApplyAbilRows(*def, one, itemAbils) == 0) continue;
      rulelog::VerifyInfo(1, "CItemEnchantDefMgr::Build", 1175, L"Can't Find Abil List");
      result = false;
    }
    const int32_t type = def->GetEnchantType();
    const int32_t level = def->GetEnchantLevel();
    if (!InsertDef(def->GetKey(), def)) {
      rulelog::VerifyInfo(1, "CItemEnchantDefMgr::Build", 1186,
                          L"Duplicate Enchant EnchantKey[Type:" + std::to_wstring(type) + L",Lv:" +
                              std::to_wstring(level) + L"]");
      result = false;
    }
  }
  return result;
}
