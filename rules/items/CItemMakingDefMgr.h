#pragma once
// The crafting recipes: each names its materials and up to ten results as
// pairs of an elements number and a count-control number, resolved through
// the hub's item bag manager into a complete recipe.
#include <cstdint>
#include <map>

#include "rules/tables/TableNames.h"

struct SItemMakingInfo {
  // Recipe number, type mask, one field, cost, material elements and count
  // control numbers, three fields.
  int32_t iField[9] = {};
  int32_t iResultElementsNo[10] = {};
  int32_t iResultCountControlNo[10] = {};
  tagTblDefTable046 kMaterials;
  tagTblDefTable045 kMaterialCounts;
  tagTblDefTable046 kResults[10];
  tagTblDefTable045 kResultCounts[10];

  int32_t MakingNo() const { return iField[0]; }
  int32_t TypeMask() const { return iField[1]; }
  int32_t Cost() const { return iField[3]; }
};

class CItemMakingDefMgr {
 public:
  using CONT_MAKING = CONT_DEF_ITEM_MAKING;
  using CONT_EXTRA = CONT_DEF_ITEM_MAKING_2;
  using CONT_MAKING_INFO = std::map<int32_t, SItemMakingInfo>;

  virtual ~CItemMakingDefMgr() = default;

  // False only when both tables are empty.
  bool Build(const CONT_MAKING& makings, const CONT_EXTRA& extras);
  bool GetMakingDefs(CONT_MAKING& out) const;
  bool GetExtraDefs(CONT_EXTRA& out) const;
  // From the stored copy, or the table manager's table while the copy is
  // empty.
  bool GetExtraDef(int32_t key, tagTblDefTable073& out) const;
  // Always from the table manager's current table.
  bool GetMakingDef(int32_t makingNo, tagTblDefTable071& out) const;
  // False when the recipe or a row it names is missing; an empty result slot
  // (elements number 0) is left zero.
  bool GetMakingInfo(SItemMakingInfo& out, int32_t makingNo) const;
  // Every resolvable recipe sharing a bit with the mask; false for mask 0.
  bool GetMakingInfoList(int32_t typeMask, CONT_MAKING_INFO& out) const;

 private:
  CONT_MAKING m_kMakings;
  CONT_EXTRA m_kExtras;
};
