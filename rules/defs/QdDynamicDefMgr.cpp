#include "rules/defs/QdDynamicDefMgr.h"

#include <cstring>

#include "rules/units/RuleLog.h"

bool QdDynamicDefMgr::Build(const CONT_ROW* bags, const CONT_ABIL_ROW* abils) {
  if (bags == nullptr || abils == nullptr) return true;
  Clear();
  bool result = true;
  // A definition refused for a repeated bag number serves the next row.
  QdAddAbilRateDef* working = nullptr;
  for (const auto& [key, row] : *bags) {
    if (NewDef(&working) == nullptr) {
      rulelog::VerifyInfo(0, "QdDynamicDefMgr::Build", __LINE__, L"Memory Error!!!");
      result = false;
      continue;
    }
    const int32_t bagNo = row.value[0];
    if (GetDef(bagNo) != nullptr) continue;
    int32_t abilNos[10];
    std::memcpy(abilNos, row.bytes, sizeof(abilNos));
    for (int32_t abilNo : abilNos) {
      const auto found = abils->find(tagTBL_KEY<int>(abilNo));
      if (found == abils->end()) continue;
      for (int i = 0; i < 10; ++i) {
        if (found->second.abilType[i] != 0) {
          working->AddAbil(static_cast<uint16_t>(found->second.abilType[i]), found->second.abilValue[i]);
        }
      }
    }
    InsertDef(tagTBL_KEY<int>(bagNo), working);
    working = nullptr;
  }
  DeleteDef(&working);
  return result;
}
