#pragma once
// The pet class definitions and pet skills, as the ability reactions and
// the pet events ask them.
#include <cstdint>

class CUnit;

class IPetDefPort {
 public:
  virtual ~IPetDefPort() = default;

  // The pet of the class may grow up at the level.
  virtual bool CanGrowUp(int32_t classNo, int16_t level) = 0;
  virtual int16_t GetMaxLevel(int32_t classNo) = 0;
  // The skill set of the class definition at the level, when its pet-skill
  // row names the level at a place other than its first; false otherwise.
  virtual bool GetNewSkillSet(int32_t classNo, int16_t level, int32_t& skillSet) = 0;
  // The pet skill a timed pet-skill value names; 0 for none.
  virtual int32_t GetPetSkillByValue(CUnit& pet, uint32_t value) = 0;
};
