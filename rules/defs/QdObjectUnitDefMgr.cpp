#include "rules/defs/QdObjectUnitDefMgr.h"

#include <cstring>
#include <string>

#include "base/memory/TSingleton.h"
#include "rules/defs/UnitDefAbil.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/RuleLog.h"

bool QdObjectUnitDefMgr::Build(const CONT_ROW& objects, const CONT_ABIL_ROW& abils) {
  return Build(objects, abils, Kt::TSingleton<CTableDataManager>::Instance().Table<tablepos::kDefStrings>());
}

bool QdObjectUnitDefMgr::Build(const CONT_ROW& objects, const CONT_ABIL_ROW& abils,
                               const CONT_DEFSTRINGS& /*strings*/) {
  Clear();
  bool result = true;
  for (const auto& [key, row] : objects) {
    QdObjectUnitDef* def = NewDef();
    def->SetNo(row.objectNo);
    def->SetNameNo(row.nameNo);
    const int32_t defNo = row.objectNo;
    const auto missing = [defNo](int32_t abilNo) {
      rulelog::VerifyInfo(1, "QdObjectUnitDefMgr::Build", 98,
                          L"Can't Find ObjectAbil : Object[" + std::to_wstring(defNo) + L"], AbilTable[" +
                              std::to_wstring(abilNo) + L"]");
    };
    int32_t abilNos[sizeof(row.abilRows) / sizeof(int32_t)];
    std::memcpy(abilNos, row.abilRows, sizeof(abilNos));  // the row is packed
    if (!ApplyUnitDefAbilRows(*def, abilNos, abils, missing)) result = false;
    if (!InsertDef(tagTBL_KEY<int>(row.objectNo), def)) {
      rulelog::VerifyInfo(1, "QdObjectUnitDefMgr::Build", 108,
                          L" Duplicater ObjectUnitNo[" + std::to_wstring(row.objectNo) + L"]");
      result = false;
    }
  }
  if (!result) rulelog::VerifyInfo(4, "QdObjectUnitDefMgr::Build", 117, L" Build Failed");
  return result;
}
