/*
 * Joins four definition tables into a per-ground lookup of monster numbers and draws single
 * monsters from them. Build copies the tables, groups the control numbers by ground and has
 * AddControl follow each one through elements and monster bags into that ground's sets. Ground
 * queries read this stored result, while PickMonster walks the copied tables afresh, so both
 * depend on an earlier Build.
 */
#include "rules/items/QdMonsterBag.h"

#include "rules/items/ItemBagRows.h"
#include "rules/tables/SuccessRateControl.h"

bool QdMonsterBag::Build(const CONT_GROUND_BAG& groundBags, const CONT_BAG_CONTROL& controls,
                         const CONT_BAG_ELEMENT& elements, const CONT_MONSTER_BAG& monsterBags) {
  // The copies come first because AddControl reads the members, not the arguments. The old result
  // is cleared before the empty test, so a Build that returns false leaves no grounds behind.
  m_kGroundBags = groundBags;
  m_kControls = controls;
  m_kElements = elements;
  m_kMonsterBags = monsterBags;
  m_kGroundMonsters.clear();
  if (groundBags.empty() && controls.empty() && elements.empty() && monsterBags.empty()) return false;

  // Several rows may name the same ground and control; the inner set keeps one of each, so a
  // control is followed once per ground.
  std::map<int32_t, std::set<int32_t>> controlsOfGround;
  for (const auto& [key, row] : m_kGroundBags) {
    const int32_t groundNo = row.m0, controlNo = row.m5;  // copies: the row is packed
    controlsOfGround[groundNo].insert(controlNo);
  }
  for (const auto& [groundNo, controlNos] : controlsOfGround) {
    GROUND_MONSTERS sets;
    // Controls of one ground merge slot by slot: if slot 0 of two controls leads to monsters 5, 7
    // and 7, 9, set 0 ends as 5, 7, 9. A ground whose controls are all missing still gets an
    // entry, with ten empty sets.
    for (int32_t controlNo : controlNos) AddControl(controlNo, sets);
    m_kGroundMonsters[groundNo] = sets;
  }
  return true;
}

// A broken link ends only its own branch: a missing control adds nothing, a missing element or bag
// skips that slot. The slot index also addresses the ten-set array, so itembag::kSlots must not
// exceed ten.
void QdMonsterBag::AddControl(int32_t controlNo, GROUND_MONSTERS& sets) const {
  const auto control = m_kControls.find(tagTBL_KEY<int>(controlNo));
  if (control == m_kControls.end()) return;
  for (int i = 0; i < itembag::kSlots; ++i) {
    const auto element = m_kElements.find(tagTBL_KEY<int>(itembag::SlotAt(control->second, i)));
    if (element == m_kElements.end()) continue;
    const auto bag = m_kMonsterBags.find(tagTBL_KEY<int>(element->second.value[1]));
    if (bag == m_kMonsterBags.end()) continue;
    for (int32_t monsterNo : bag->second.value) {
      if (monsterNo != 0) sets[i].insert(monsterNo);
    }
  }
}

bool QdMonsterBag::GetGroundMonsters(int32_t groundNo, GROUND_MONSTERS& out) const {
  const auto found = m_kGroundMonsters.find(groundNo);
  if (found == m_kGroundMonsters.end()) return false;
  out = found->second;
  return true;
}

// Uses value[1] of the element as the monster bag number and value[2] as the rate control to draw
// with. The drawn index addresses the bag's raw entries, including the zeros that AddControl
// leaves out. On false, monsterNo is not written.
bool QdMonsterBag::PickMonster(int32_t bagElementNo, int32_t& monsterNo) const {
  const auto element = m_kElements.find(tagTBL_KEY<int>(bagElementNo));
  if (element == m_kElements.end()) return false;
  const auto bag = m_kMonsterBags.find(tagTBL_KEY<int>(element->second.value[1]));
  if (bag == m_kMonsterBags.end()) return false;
  unsigned index = 0;
  if (!SuccessRateControl::Draw(element->second.value[2], &index, itembag::kSlots, 0)) return false;
  monsterNo = bag->second.value[index];
  return true;
}
