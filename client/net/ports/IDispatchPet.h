#pragma once
// A pet unit's timed values.
#include <cstdint>

class IDispatchPet {
 public:
  virtual ~IDispatchPet() = default;

  // Seconds; 0 for a pet without a limit.
  virtual void SetExpireTime(int64_t seconds) = 0;
  // The packed date of timed ability 4102 or 4103.
  virtual void SetTimedAbil(uint16_t type, uint32_t packedDate) = 0;
};
