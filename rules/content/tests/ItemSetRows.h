#pragma once
// Rows of the item set tables for tests: a set's members and option
// ability row, and a step of that row granting a skill at a piece count.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "rules/items/CItemSetDefMgr.h"

inline void AddSetSkillStep(CItemSetDefMgr::CONT_ABIL_ROW& options, int32_t optionAbilNo, int32_t count,
                            int32_t skillNo) {
  tagTBL_DEF_ITEM_OPTION_ABILElem step;
  step.m0[0] = count;
  const int32_t type = 53000;
  std::memcpy(step.m8, &type, sizeof(type));
  std::memcpy(step.m48, &skillNo, sizeof(skillNo));
  options[tagTBL_KEY<int>(optionAbilNo)].f2.push_back(step);
}

inline void AddSkillSet(CItemSetDefMgr::CONT_ROW& sets, int32_t setNo, int32_t optionAbilNo,
                        std::initializer_list<int32_t> members) {
  tagTblDefItemSet set;
  set.m0[0] = setNo;
  std::memcpy(set.m8, &optionAbilNo, sizeof(optionAbilNo));
  int place = 0;
  for (int32_t itemNo : members) std::memcpy(set.m16 + 4 * place++, &itemNo, sizeof(itemNo));
  sets[tagTBL_KEY<int>(setNo)] = set;
}
