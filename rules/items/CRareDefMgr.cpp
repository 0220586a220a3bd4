#include "rules/items/CRareDefMgr.h"

#include <string>

#include "rules/units/RuleLog.h"

bool CRareDefMgr::Build(const CONT_ROW& rares, const CONT_ABIL_ROW& /*itemAbils*/) {
  Clear();
  bool result = true;
  for (const auto& [key, row] : rares) {
    CRareDef* def = NewDef();
    const int32_t rareNo = row.value[0];
    def->SetRareNo(rareNo);
    def->SetValue(row.value[1]);
    if (!InsertDef(tagTBL_KEY<int>(rareNo), def)) {
      rulelog::VerifyInfo(1, "CRareDefMgr::Build", 1233, L"Duplicate RareDef No [" + std::to_wstring(rareNo) + L"]");
      result = false;
    }
  }
  return result;
}
