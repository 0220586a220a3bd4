/*
 * Records on each equippable item the grounds where it can drop. Each public builder gathers item
 * numbers into a set for one ground, from map bags, monsters, object units or mission rewards, and
 * hands the set to BuildItemDropGroundInfo. The definitions must already be built, since a number
 * without one fails the ground. Drop grounds are only ever added here, so the builders can run in
 * any order and their results merge. They differ in how far they carry on after a failure.
 */
#include <string>

#include "rules/items/CItemBagMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/ItemBagRows.h"
#include "rules/items/QdMonsterBag.h"
#include "rules/units/CMonsterDef.h"
#include "rules/units/QdObjectUnitDef.h"
#include "rules/units/RuleLog.h"
#include "rules/units/UnitDefinitions.h"

namespace {

constexpr Kt::HRESULT E_DROPPOS_MAP_BAG = static_cast<Kt::HRESULT>(0x800047D5);
constexpr Kt::HRESULT E_DROPPOS_GROUND = static_cast<Kt::HRESULT>(0x800047D6);
constexpr uint8_t kObjectUnitBagType = 2;
constexpr int kMissionLevels = 6;
constexpr int kMissionRanks = 9;

// Abilities of a unit definition that name its drops.
constexpr uint16_t kAbilFixedDropFirst = 5050;
constexpr uint16_t kAbilFixedDropLast = 5054;
constexpr uint16_t kAbilDropContainer = 3210;
constexpr uint16_t kAbilPrimaryBagGroup = 3041;
constexpr uint16_t kAbilSecondaryBagGroup = 3042;

std::wstring DropNum(int64_t value) { return std::to_wstring(value); }

// The mission rows' columns the drop builders read: the root's level
// numbers, its result numbers (one per level) and its mission number; the
// ground of a level; the item container of each result rank.
int32_t MissionLevelNoOf(const tagTblDefTable057& row, int i) { return RawInt32At(&row, 0 + 4 * i); }
int32_t MissionResultNoOf(const tagTblDefTable057& row, int i) { return RawInt32At(&row, 48 + 4 * i); }
int32_t MissionNoOf(const tagTblDefTable057& row) { return RawInt32At(&row, 96); }
int32_t MissionGroundNoOf(const tagTblDefTable058& row) { return RawInt32At(&row, 4); }
// Ranks count from 0, which puts the nine containers at offsets 8 to 40.
int32_t MissionContainerNoOf(const tagTblDefTable056& row, int rank) { return RawInt32At(&row, 8 + 4 * rank); }

// The pointer leads into the table itself and is valid only while that row stays in place; null
// means no such row.
template <class Table>
const typename Table::mapped_type* DropRowOf(const Table& table, int32_t number) {
  const auto found = table.find(tagTBL_KEY<int>(number));
  return found == table.end() ? nullptr : &found->second;
}

}  // namespace

// Walks only the grounds the monster bag lists, so a ground that has a map bag row but is absent
// there is not visited.
Kt::HRESULT CItemDefMgr::BuildDropPos(const IUnitDefinitions& units, const CItemBagMgr& bags,
                                      const QdMonsterBag& monsterBag, const CONT_DEF_ITEM_DROP_GROUND& mapBags) {
  Kt::HRESULT result = Kt::S_OK;
  for (const auto& [groundNo, monsters] : monsterBag.GetAllGroundMonsters()) {
    CONT_DROP_ITEM_NO items;
    if (!BuildMapItemBagDropPos(groundNo, bags, mapBags, items)) {
      result = E_DROPPOS_MAP_BAG;
      // Dropping the partly filled set here means a ground with a broken bag records nothing,
      // while the other grounds go on.
      continue;
    }
    if (!BuildMonsterBagDropPos(monsters, units, bags, items)) {
      result = E_DROPPOS_GROUND;
      continue;
    }
    if (!BuildItemDropGroundInfo(items, groundNo)) {
      rulelog::VerifyInfo(1, "CItemDefMgr::BuildDropPos", __LINE__,
                          L"Can't BuildItemDropGroundInfo of GroundNo[" + DropNum(groundNo) + L"]");
      result = E_DROPPOS_GROUND;
    }
  }
  return result;
}

bool CItemDefMgr::BuildMapItemBagDropPos(int32_t groundNo, const CItemBagMgr& bags,
                                         const CONT_DEF_ITEM_DROP_GROUND& mapBags, CONT_DROP_ITEM_NO& items) const {
  const tagTblDefTable055* row = DropRowOf(mapBags, groundNo);
  // A ground without map bags is normal and counts as built.
  if (row == nullptr) return true;
  bool built = true;
  for (int i = 0; i < itembag::kSlots; ++i) {
    const int32_t bagGroupNo = itembag::SlotAt(*row, i);
    // A zero slot is empty. A failing group is logged and the remaining slots are still read, so
    // one pass names every bad group.
    if (bagGroupNo == 0 || bags.EnumerateItemBagGroup(bagGroupNo, items) == Kt::S_OK) continue;
    rulelog::VerifyInfo(1, "CItemDefMgr::BuildMapItemBagDropPos", __LINE__,
                        L"Can't Find BagGroup[" + DropNum(bagGroupNo) + L" of GroundNo[" + DropNum(groundNo) + L"]");
    built = false;
  }
  return built;
}

// Carries on past a bad monster so that each one is logged. The same monster in several slots is
// harmless, because the set keeps an item number once.
bool CItemDefMgr::BuildMonsterBagDropPos(const GROUND_MONSTERS& monsters, const IUnitDefinitions& units,
                                         const CItemBagMgr& bags, CONT_DROP_ITEM_NO& items) const {
  bool built = true;
  for (const std::set<int32_t>& slot : monsters) {
    for (int32_t monsterNo : slot) {
      const CMonsterDef* def = units.FindMonsterDef(monsterNo);
      if (def == nullptr) {
        rulelog::VerifyInfo(1, "CItemDefMgr::BuildMonsterBagDropPos", __LINE__,
                            L"Can't Find Monster[" + DropNum(monsterNo) + L"]");
        built = false;
      } else if (!BuildUnitDropItem(*def, bags, items)) {
        rulelog::VerifyInfo(1, "CItemDefMgr::BuildMonsterBagDropPos", __LINE__,
                            L"Can't Find UnitDropItem of MonsterNo[" + DropNum(def->GetNo()) + L"]");
        built = false;
      }
    }
  }
  return built;
}

// On failure the set may already hold part of the unit's items. Its callers then return or move on
// without recording them.
bool CItemDefMgr::BuildUnitDropItem(const CAbilObject& def, const CItemBagMgr& bags, CONT_DROP_ITEM_NO& items) const {
  for (uint16_t type = kAbilFixedDropFirst; type <= kAbilFixedDropLast; ++type) {
    const int32_t itemNo = def.GetAbil(type);
    // Fixed drops go in before the container is looked at, so a unit with a container contributes
    // both.
    if (itemNo != 0) items.insert(itemNo);
  }
  // A unit with a container drops from it alone.
  const int32_t containerNo = def.GetAbil(kAbilDropContainer);
  // A container replaces just the two bag groups below, which are then not read even if the
  // container fails.
  if (containerNo != 0) return bags.EnumerateItemContainer(containerNo, items) == Kt::S_OK;
  const int32_t primary = def.GetAbil(kAbilPrimaryBagGroup);
  if (primary != 0 && bags.EnumerateItemBagGroup(primary, items) != Kt::S_OK) {
    rulelog::VerifyInfo(1, "CItemDefMgr::BuildUnitDropItem", __LINE__,
                        L"Can't Find Primary Bag[" + DropNum(primary) + L"]");
    return false;
  }
  const int32_t secondary = def.GetAbil(kAbilSecondaryBagGroup);
  if (secondary != 0 && bags.EnumerateItemBagGroup(secondary, items) != Kt::S_OK) {
    rulelog::VerifyInfo(1, "CItemDefMgr::BuildUnitDropItem", __LINE__,
                        L"Can't Find Secondary Bag[" + DropNum(secondary) + L"]");
    return false;
  }
  return true;
}

// Stops at the first unknown number. The set is in ascending order, so with 10, 20 and 30 where 20
// has no definition, 10 keeps the ground and 30 never receives it.
bool CItemDefMgr::BuildItemDropGroundInfo(const CONT_DROP_ITEM_NO& items, int32_t groundNo) {
  for (int32_t itemNo : items) {
    if (!AddDropGround(itemNo, groundNo)) return false;
  }
  return true;
}

// A by-level ID that came through a bag is taken as an item number like any
// other, and fails the ground when no item has it.
bool CItemDefMgr::AddDropGround(int32_t itemNo, int32_t groundNo) {
  if (RecordDropGround(itemNo, groundNo)) return true;
  rulelog::VerifyInfo(1, "CItemDefMgr::BuildItemDropGroundInfo", __LINE__,
                      L"Cannot find ItemBag=" + DropNum(itemNo) + L", Ground =" + DropNum(groundNo));
  return false;
}

bool CItemDefMgr::RecordDropGround(int32_t itemNo, int32_t groundNo) {
  const auto found = GetContDef().find(tagTBL_KEY<int>(itemNo));
  if (found == GetContDef().end()) return false;
  // An item that cannot be equipped is left without the ground but still counts as found, so
  // ordinary drops do not fail the build.
  if (found->second->CanEquip()) found->second->AddDropGround(groundNo);
  return true;
}

// Follows each ground bag row to its control, from the control's slots to elements, and from each
// element to an object unit whose drops are gathered. A missing link ends the whole call; grounds
// handled earlier keep what they recorded.
bool CItemDefMgr::BuildObjectItemDropPos(const CONT_DEF_MONSTER_BAG& groundBags,
                                         const CONT_DEF_OBJECT_BAG_CONTROL& controls,
                                         const CONT_DEF_OBJECT_BAG_ELEMENT& elements, const CItemBagMgr& bags,
                                         const IUnitDefinitions& units) {
  static const char kFunction[] = "CItemDefMgr::BuildObjectItemDropPos";
  for (const auto& [key, groundBag] : groundBags) {
    if (groundBag.m4 != kObjectUnitBagType) continue;
    const int32_t groundNo = groundBag.m0, controlNo = groundBag.m5;  // copies: the row is packed
    const std::wstring ground = L", Ground =" + DropNum(groundNo);
    const tagTblDefTable052* control = DropRowOf(controls, controlNo);
    if (control == nullptr) {
      rulelog::VerifyInfo(1, kFunction, __LINE__, L"Cannot find BagControlNo=" + DropNum(controlNo) + ground);
      return false;
    }
    // Filled from all slots before anything is recorded, so a broken element leaves its row with
    // no grounds added.
    CONT_DROP_ITEM_NO items;
    for (int i = 0; i < itembag::kSlots; ++i) {
      const int32_t elementNo = itembag::SlotAt(*control, i);
      if (elementNo == 0) continue;
      const tagTblDefTable053* element = DropRowOf(elements, elementNo);
      if (element == nullptr) {
        rulelog::VerifyInfo(1, kFunction, __LINE__, L"Cannot find BagElementNo=" + DropNum(elementNo) + ground);
        return false;
      }
      const int32_t objectNo = element->m0[1];
      const QdObjectUnitDef* def = units.GetObjectUnitDef(objectNo);
      if (def == nullptr) {
        rulelog::VerifyInfo(1, kFunction, __LINE__, L"Cannot find ObjectUnitNo=" + DropNum(objectNo) + ground);
        return false;
      }
      if (!BuildUnitDropItem(*def, bags, items)) return false;
    }
    if (!BuildItemDropGroundInfo(items, groundNo)) return false;
  }
  return true;
}

// Handles up to six level and result pairs per mission. Any failure makes the result false, but
// the remaining pairs are still worked through.
bool CItemDefMgr::BuildMissionItemDropPos(const CONT_DEF_MISSION_ROOT& roots, const CONT_DEF_MISSION_RESULT& results,
                                          const CONT_DEF_MISSION_LEVEL& levels, const CItemBagMgr& bags) {
  static const char kFunction[] = "CItemDefMgr::BuildMissionItemDropPos";
  bool built = true;
  for (const auto& [key, root] : roots) {
    // Starts with a closing bracket because it completes messages that end in an open one, such as
    // the missing level text.
    const std::wstring mission = L"] from MissionNo[" + DropNum(MissionNoOf(root)) + L"]";
    for (int i = 0; i < kMissionLevels; ++i) {
      const int32_t levelNo = MissionLevelNoOf(root, i), resultNo = MissionResultNoOf(root, i);
      // A pair with either number at 0 is unused and does not count as a failure.
      if (levelNo == 0 || resultNo == 0) continue;
      const tagTblDefTable058* level = DropRowOf(levels, levelNo);
      const tagTblDefTable056* result = DropRowOf(results, resultNo);
      if (level == nullptr || result == nullptr) {
        // When both rows are missing, only the level is named.
        const std::wstring missing = level == nullptr ? L"Can't Find LevelNo[" + DropNum(levelNo)
                                                      : L"Can't Find ResultNo[" + DropNum(resultNo);
        rulelog::VerifyInfo(1, kFunction, __LINE__, missing + mission);
        built = false;
        continue;
      }
      CONT_DROP_ITEM_NO items;
      for (int rank = 0; rank < kMissionRanks; ++rank) {
        const int32_t containerNo = MissionContainerNoOf(*result, rank);
        if (containerNo == 0) {
          // Every rank is expected to have a container, so a 0 fails the result, without a log
          // line here.
          built = false;
        } else if (bags.EnumerateItemContainer(containerNo, items) != Kt::S_OK) {
          rulelog::VerifyInfo(1, kFunction, __LINE__,
                              L"Can't EnumerateItemContainer[" + DropNum(containerNo) + mission + L" Rank" +
                                  DropNum(rank) + L"]");
          built = false;
        }
      }
      // Runs even after a rank has failed: if rank 3 has no container, the items of the other
      // eight ranks still get the level's ground.
      if (!BuildItemDropGroundInfo(items, MissionGroundNoOf(*level))) built = false;
    }
  }
  return built;
}
