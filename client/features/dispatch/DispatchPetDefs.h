#pragma once
// The pet class definitions and timed pet skills as the ability reactions
// and pet events ask them.
#include "client/net/ports/IPetDefPort.h"

class DispatchPetDefs : public IPetDefPort {
 public:
  // At its grade's last level, with a next grade to grow into.
  bool CanGrowUp(int32_t classNo, int16_t level) override;
  int16_t GetMaxLevel(int32_t classNo) override;
  bool GetNewSkillSet(int32_t classNo, int16_t level, int32_t& skillSet) override;
  // The pet learns the timed skill the value opens; 0 for an expired value
  // or one that names no slot of its skill row.
  int32_t GetPetSkillByValue(CUnit& pet, uint32_t value) override;
};
