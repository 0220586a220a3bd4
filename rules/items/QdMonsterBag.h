#pragma once
// Which monsters a ground can hold: the chain ground -> bag control -> bag
// element -> monster bag flattened, per ground, into ten sets of monster
// numbers (one per bag-control slot), and the pick of one monster of a bag
// element.
#include <array>
#include <cstdint>
#include <map>
#include <set>

#include "rules/tables/TableNames.h"

class QdMonsterBag {
 public:
  using CONT_GROUND_BAG = CONT_DEF_MONSTER_BAG;
  using CONT_BAG_CONTROL = CONT_DEF_MONSTER_BAG_2;
  using CONT_BAG_ELEMENT = CONT_DEF_MONSTER_BAG_3;
  using CONT_MONSTER_BAG = CONT_DEF_MONSTER_BAG_4;
  using GROUND_MONSTERS = std::array<std::set<int32_t>, 10>;

  virtual ~QdMonsterBag() = default;

  // False only when all four tables are empty; rows that name missing rows
  // are skipped.
  bool Build(const CONT_GROUND_BAG& groundBags, const CONT_BAG_CONTROL& controls, const CONT_BAG_ELEMENT& elements,
             const CONT_MONSTER_BAG& monsterBags);
  bool GetGroundMonsters(int32_t groundNo, GROUND_MONSTERS& out) const;
  // The monster a roll of the element's control picks; may be 0.
  bool PickMonster(int32_t bagElementNo, int32_t& monsterNo) const;

  const std::map<int32_t, GROUND_MONSTERS>& GetAllGroundMonsters() const { return m_kGroundMonsters; }

 private:
  void AddControl(int32_t controlNo, GROUND_MONSTERS& sets) const;

  CONT_GROUND_BAG m_kGroundBags;
  CONT_BAG_CONTROL m_kControls;
  CONT_BAG_ELEMENT m_kElements;
  CONT_MONSTER_BAG m_kMonsterBags;
  std::map<int32_t, GROUND_MONSTERS> m_kGroundMonsters;
};
