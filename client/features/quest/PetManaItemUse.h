#pragma once
// The automatic use of a mana item when the local player's summoned pet
// runs at half its mana or lower. One request is outstanding at a time: a
// further drop asks again only once the mana rose, the pet's items changed
// or another pet is out, so the server is not asked for every drop.
#include <cstdint>
#include <map>

#include "base/text/GUID.h"

class CUnit;

class PetManaItemUse {
 public:
  static PetManaItemUse& Instance();

  // A change of the pet's ability; the change is the new value minus the old.
  void AutoUsePetMpItem(CUnit& pet, uint16_t type, int32_t change);

 private:
  // The first mana item of the pet's bag; false without one.
  bool Request(CUnit& pet, const std::map<int32_t, int32_t>& items);

  bool m_bOutstanding = false;
  Kt::GUID m_kPet;
  std::map<int32_t, int32_t> m_kItemsAsked;
};
