#pragma once
// Owns every item definition, built from the item table and the item ability
// table, and answers lookups by item number.
#include <cstdint>
#include <map>
#include <set>

#include "rules/defs/TDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefUtil.h"
#include "rules/tables/ClassRecords.h"
#include "rules/tables/ItemRecords.h"
#include "rules/tables/TableKeys.h"

// One row of the regional resource table.
struct tagItemResRegion {
  int32_t iItemNo = 0;
  int32_t iServiceRegion = 0;
  int32_t iResNo = 0;
};
using CONT_ITEM_RES_REGION = std::map<int32_t, tagItemResRegion>;

// The tables the data check holds the definitions against; a null table is
// one that was not handed in.
struct SItemCheckTables {
  const std::set<int32_t>* pkResNos = nullptr;
  const std::set<int32_t>* pkStringNos = nullptr;
  const CONT_QUEST_TYPE* pkQuestTypes = nullptr;
  const std::set<int32_t>* pkGambleNos = nullptr;
  // Super-ground number to its number of floors.
  const std::map<int32_t, int32_t>* pkSuperGroundFloors = nullptr;
  // Job-skill save index to its book item number.
  const std::map<int32_t, int32_t>* pkJobSkillSaveIdx = nullptr;
};

class CItemDefMgr
    : public TDefMgr<tagTblDefItem, tagTblDefItemAbil, CItemDef, tagTBL_KEY<int>, tagTBL_KEY<int>> {
 public:
  // True only when every row built cleanly and the data check passed.
  bool Build(const CONT_ROW& items, const CONT_ABIL_ROW& itemAbils) override;
  bool DataCheck() override;

  const CItemDef* GetDef(int32_t itemNo) const { return TDefMgr::GetDef(tagTBL_KEY<int>(itemNo)); }
  // The definition's ability; an unknown item logs and reads 0.
  int32_t GetAbil(int32_t itemNo, uint16_t type) const;

  // False, after logging, when the definition misses an ability its custom
  // type needs.
  static bool CheckNeedAbil(const CItemDef& def);

  void SetResRegionTable(const CONT_ITEM_RES_REGION* table) { m_pkResRegion = table; }
  void SetCheckTables(const SItemCheckTables& tables) { m_kCheckTables = tables; }

 private:
  void ApplyAbil(CItemDef& def, uint16_t type, int32_t value) override;
  bool FillDef(CItemDef& def, const tagTblDefItem& row, const CONT_ABIL_ROW& itemAbils);
  void ApplyResRegion();
  void CheckDef(const CItemDef& def) const;
  void CheckCustomType(const CItemDef& def) const;
  void CheckJobSkillSaveIdx(const CItemDef& def, int32_t saveIdx) const;

  const CONT_ITEM_RES_REGION* m_pkResRegion = nullptr;
  SItemCheckTables m_kCheckTables;
};
