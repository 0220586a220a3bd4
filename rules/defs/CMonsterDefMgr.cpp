/*
 * Builds the monster definitions from table rows, attaching abilities and reporting bad rows to
 * the rule log. A bad row does not stop the build, so a false result can still leave usable
 * definitions behind.
 */
#include "rules/defs/CMonsterDefMgr.h"

#include <cstring>
#include <string>

#include "base/memory/TSingleton.h"
#include "rules/defs/UnitDefAbil.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/RuleLog.h"

bool CMonsterDefMgr::Build(const CONT_ROW& monsters, const CONT_ABIL_ROW& abils) {
  return Build(monsters, abils, Kt::TSingleton<CTableDataManager>::Instance().Table<tablepos::kDefStrings>());
}

bool CMonsterDefMgr::Build(const CONT_ROW& monsters, const CONT_ABIL_ROW& abils, const CONT_DEFSTRINGS& strings) {
  // A rebuild replaces the earlier definitions, so pointers to them must not be kept across this
  // call.
  Clear();
  bool result = true;
  for (const auto& [key, row] : monsters) {
    CMonsterDef* def = NewDef();
    def->SetNo(row.monsterNo);
    def->SetNameNo(row.nameNo);
    if (strings.count(tagTBL_KEY<int>(row.nameNo)) == 0) {
      rulelog::VerifyInfo(4, "CMonsterDefMgr::Build", 61,
                          L" Monster[" + std::to_wstring(row.monsterNo) + L"] DefString[" +
                              std::to_wstring(row.nameNo) + L"] Not Found");
      // The definition is not inserted yet, so it has to be released here before the row is
      // skipped.
      DeleteDef(&def);
      result = false;
      continue;
    }
    const int32_t defNo = row.monsterNo;
    const auto missing = [defNo](int32_t abilNo) {
      rulelog::VerifyInfo(1, "CMonsterDefMgr::Build", 99,
                          L"Can't Find MonsterAbil : Mon[" + std::to_wstring(defNo) + L"], AbilTable[" +
                              std::to_wstring(abilNo) + L"]");
    };
    int32_t abilNos[sizeof(row.abilRows) / sizeof(int32_t)];
    std::memcpy(abilNos, row.abilRows, sizeof(abilNos));  // the row is packed
    // A missing ability row fails the build, but the monster is still inserted.
    if (!ApplyUnitDefAbilRows(*def, abilNos, abils, missing)) result = false;
    // The key comes from the row's own number, not the table key, so two rows can collide here.
    if (!InsertDef(tagTBL_KEY<int>(row.monsterNo), def)) {
      rulelog::VerifyInfo(1, "CMonsterDefMgr::Build", 109,
                          L" Duplicater DefMonster ID[" + std::to_wstring(row.monsterNo) + L"]");
      result = false;
    }
  }
  if (!result) rulelog::VerifyInfo(4, "CMonsterDefMgr::Build", 120, L" Build Failed");
  return result;
}
