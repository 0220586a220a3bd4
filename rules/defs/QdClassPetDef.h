#pragma once
// The definition of one pet class at one level: its abilities (2030 name
// text, 512 experience, 7021 the value for ability 105, 1 level), its pet type
// and the extra options it gives a pet's enchant block.
#include <cstdint>

#include "rules/items/SEnchantInfo.h"
#include "rules/units/CAbilObject.h"

class QdClassPetDef : public CAbilObject {
 public:
  static constexpr uint8_t kPetTypeWithOptions = 1;

  uint8_t GetPetType() const { return m_byPetType; }
  void SetPetType(uint8_t type) { m_byPetType = type; }
  // Option type and level of extra slot 1..4.
  void SetPetOption(int slot, uint32_t type, uint32_t level) {
    if (SEnchantInfo::IsValidSlotNo(slot)) m_kPetOption[slot - 1] = {type, level};
  }

  // Only a pet of type 1 carries options: they go to the extra option slots.
  bool FillPetEnchant(SEnchantInfo& info) const {
    if (m_byPetType != kPetTypeWithOptions) return false;
    for (int slot = 1; slot <= 4; ++slot) {
      info.SetExtraOption(slot, m_kPetOption[slot - 1].type, m_kPetOption[slot - 1].level);
    }
    return true;
  }

 private:
  struct SPetOption {
    uint32_t type = 0;
    uint32_t level = 0;
  };
  uint8_t m_byPetType = 0;
  SPetOption m_kPetOption[4];
};
