/*
 * Joins each map row with the ability rows it names into one definition per map number. Build
 * starts from an empty set and carries on past a missing row, so a false result still leaves the
 * other maps usable.
 */
#include "rules/defs/QdDefMapMgr.h"

#include <string>

#include "rules/units/RuleLog.h"

bool QdDefMapMgr::Build(const CONT_ROW& maps, const CONT_ABIL_ROW& abils) {
  Clear();
  bool result = true;
  for (const auto& [key, row] : maps) {
    QdMapDef* def = NewDef();
    def->SetMapNo(row.mapNo);
    for (int32_t abilNo : row.abilRows) {
      // Zero or a negative number means no reference and is not an error.
      if (abilNo <= 0) continue;
      const auto found = abils.find(tagTBL_KEY<int>(abilNo));
      if (found == abils.end()) {
        result = false;
        rulelog::VerifyInfo(
            3, "QdDefMapMgr::Build", 25,
            L"Cannto find MapAbil MapNo=" + std::to_wstring(row.mapNo) + L", AbilNo=" + std::to_wstring(abilNo));
        continue;
      }
      for (int i = 0; i < 10; ++i) {
        const int32_t type = found->second.abilType[i];
        // A row holds ten type and value pairs; type 0 marks an unused one.
        if (type != 0) def->SetAbil(static_cast<uint16_t>(type), found->second.abilValue[i]);
      }
    }
    if (!InsertDef(tagTBL_KEY<int>(row.mapNo), def)) {
      rulelog::VerifyInfo(3, "QdDefMapMgr::Build", 43, L"Duplicate MapNo=" + std::to_wstring(row.mapNo));
    }
  }
  return result;
}

int32_t QdDefMapMgr::GetAbil(int32_t mapNo, uint16_t type) const {
  const QdMapDef* def = GetDef(tagTBL_KEY<int>(mapNo));
  return def == nullptr ? 0 : def->GetAbil(type);
}
