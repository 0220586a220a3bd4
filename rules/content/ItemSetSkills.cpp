/*
 * Answers which set skills a unit's worn items grant. The queries on a unit gather its worn items
 * through WornSkillItems, find the set of an item through its definition, and let the set manager
 * pick the step those items reach. The skill named on the set itself serves as a first filter; the
 * skill of the reached step is the one that counts. Nothing is kept between calls.
 */
#include "rules/content/ItemSetSkills.h"

#include <list>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/CItemSetDefMgr.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kItemSetSkillAbil = 53000;

const CItemSetDefMgr& SkillItemSets() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemSetDefMgr(); }

bool IsSkillEquipType(uint8_t invenType) { return invenType == 7 || invenType == 11; }

// The container's items still in their use time; false when there is none
// to ask.
bool WornSkillItems(CUnit* unit, uint8_t invenType, std::list<QdItemWrapper>& items, CONT_EQUIP_ITEM& equipped) {
  if (unit == nullptr || unit->GetInven() == nullptr || !IsSkillEquipType(invenType)) return false;
  unit->GetInven()->GetItemList(invenType, items, true);
  for (const QdItemWrapper& item : items) equipped.emplace(item.ItemNo(), item);
  return true;
}

// The set of an item with a definition; null otherwise.
const CItemSetDef* SetOfItem(int32_t itemNo) {
  if (Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo) == nullptr) return nullptr;
  const int32_t setNo = SkillItemSets().GetItemSetNo(itemNo);
  return setNo != 0 ? SkillItemSets().GetDef(setNo) : nullptr;
}

int32_t SetSkillOf(const CItemSetDef* def) { return def != nullptr ? def->GetAbil(kItemSetSkillAbil) : 0; }

// The skill of the step the set reaches with the worn items; 0 below the
// first step.
int32_t ReachedSetSkill(const CItemSetDef& def, const CONT_EQUIP_ITEM& equipped, const CUnit* unit) {
  bool complete = false;
  return SetSkillOf(SkillItemSets().GetWornStep(def, equipped, unit, complete));
}

}  // namespace

int32_t ItemSet_GetSkill(int32_t itemNo) { return SetSkillOf(SetOfItem(itemNo)); }

bool ItemSet_IsSkillActive(CUnit* unit, int32_t skillNo, uint8_t invenType) {
  std::list<QdItemWrapper> items;
  CONT_EQUIP_ITEM equipped;
  if (!WornSkillItems(unit, invenType, items, equipped)) return false;
  for (const QdItemWrapper& item : items) {
    const CItemSetDef* def = SetOfItem(item.ItemNo());
    // The first item whose set carries the skill decides; later items are not tried even when its
    // step falls short.
    if (SetSkillOf(def) != skillNo) continue;
    // An item without a set counts as skill 0 and so matches a skillNo of 0; the null test keeps
    // it from being dereferenced.
    return def != nullptr && ReachedSetSkill(*def, equipped, unit) == skillNo;
  }
  return false;
}

bool ItemSet_IsSkillActiveAnywhere(CUnit* unit, int32_t skillNo) {
  return ItemSet_IsSkillActive(unit, skillNo, 7) || ItemSet_IsSkillActive(unit, skillNo, 11);
}

bool ItemSet_CollectSkills(CUnit* unit, std::set<int32_t>& skills, uint8_t invenType) {
  std::list<QdItemWrapper> items;
  CONT_EQUIP_ITEM equipped;
  if (!WornSkillItems(unit, invenType, items, equipped)) return false;
  for (const QdItemWrapper& item : items) {
    const CItemSetDef* def = SetOfItem(item.ItemNo());
    // A null set gives 0 here, so the dereference below is reached only with a set.
    if (SetSkillOf(def) == 0) continue;
    const int32_t skillNo = ReachedSetSkill(*def, equipped, unit);
    // Five pieces of one set reach the same step and leave one entry.
    if (skillNo != 0) skills.insert(skillNo);
  }
  return true;
}
