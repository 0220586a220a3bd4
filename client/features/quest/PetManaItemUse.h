#pragma once
// The automatic use of a mana item when the local player's summoned pet
// runs at half its mana or lower: on every such drop, one request for each
// mana item number the pet carries.
#include <cstdint>
#include <map>

class CUnit;

class PetManaItemUse {
 public:
  static PetManaItemUse& Instance();

  // A change of the pet's ability; the change is the new value minus the old.
  void AutoUsePetMpItem(CUnit& pet, uint16_t type, int32_t change);

 private:
  // The first stack of each mana item number of the pet's bag.
  void Request(CUnit& pet, const std::map<int32_t, int32_t>& items);
};
