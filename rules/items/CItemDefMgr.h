#pragma once
// Owns every item definition, built from the item table and the item ability
// table, and answers lookups by item number.
#include <array>
#include <cstdint>
#include <map>
#include <set>

#include "base/util/HResult.h"
#include "rules/defs/TDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefUtil.h"
#include "rules/tables/ClassRecords.h"
#include "rules/tables/ItemRecords.h"
#include "rules/tables/TableKeys.h"
#include "rules/tables/TableNames.h"

class CAbilObject;
class CItemBagMgr;
class IUnitDefinitions;
class QdMonsterBag;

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

  // Drop positions: every equippable item a ground's map bags, monsters,
  // object units or mission rewards can give records the ground.
  using CONT_DROP_ITEM_NO = std::set<int32_t>;
  using GROUND_MONSTERS = std::array<std::set<int32_t>, 10>;
  // 0 when every ground built, else the code of the last ground that failed.
  Kt::HRESULT BuildDropPos(const IUnitDefinitions& units, const CItemBagMgr& bags, const QdMonsterBag& monsterBag,
                           const CONT_DEF_ITEM_DROP_GROUND& mapBags);
  bool BuildMissionItemDropPos(const CONT_DEF_MISSION_ROOT& roots, const CONT_DEF_MISSION_RESULT& results,
                               const CONT_DEF_MISSION_LEVEL& levels, const CItemBagMgr& bags);
  // Stops at the first ground bag row that fails.
  bool BuildObjectItemDropPos(const CONT_DEF_MONSTER_BAG& groundBags, const CONT_DEF_OBJECT_BAG_CONTROL& controls,
                              const CONT_DEF_OBJECT_BAG_ELEMENT& elements, const CItemBagMgr& bags,
                              const IUnitDefinitions& units);
  bool BuildMapItemBagDropPos(int32_t groundNo, const CItemBagMgr& bags, const CONT_DEF_ITEM_DROP_GROUND& mapBags,
                              CONT_DROP_ITEM_NO& items) const;
  bool BuildMonsterBagDropPos(const GROUND_MONSTERS& monsters, const IUnitDefinitions& units, const CItemBagMgr& bags,
                              CONT_DROP_ITEM_NO& items) const;
  bool BuildUnitDropItem(const CAbilObject& def, const CItemBagMgr& bags, CONT_DROP_ITEM_NO& items) const;
  bool BuildItemDropGroundInfo(const CONT_DROP_ITEM_NO& items, int32_t groundNo);

 private:
  void ApplyAbil(CItemDef& def, uint16_t type, int32_t value) override;
  bool FillDef(CItemDef& def, const tagTblDefItem& row, const CONT_ABIL_ROW& itemAbils);
  void ApplyResRegion();
  void CheckDef(const CItemDef& def) const;
  void CheckCustomType(const CItemDef& def) const;
  void CheckJobSkillSaveIdx(const CItemDef& def, int32_t saveIdx) const;
  // False, after logging, when the number is neither an item nor a by-level
  // ID whose items all are.
  bool AddDropGround(int32_t itemNo, int32_t groundNo);
  // False when the item has no definition.
  bool RecordDropGround(int32_t itemNo, int32_t groundNo);

  const CONT_ITEM_RES_REGION* m_pkResRegion = nullptr;
  SItemCheckTables m_kCheckTables;
};
