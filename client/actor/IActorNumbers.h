#pragma once
// The world's floating numbers as an actor asks for them: damage dealt to
// another actor or on the local player's side, heal numbers, plain counts
// and the short simple-text pictures.
#include <cstdint>

#include "engine/system/NiPoint3.h"

class IActorNumbers {
 public:
  virtual ~IActorNumbers() = default;
  virtual void OtherActorDamage(int32_t value, const NiPoint3& position, bool mine, bool critical, int32_t kind,
                                int32_t relation, int32_t mark) = 0;
  virtual void OwnSideDamage(int32_t value, const NiPoint3& position, bool hostile, bool mine, bool critical,
                             int32_t relation, int32_t mark) = 0;
  virtual void Heal(int32_t value, const NiPoint3& position, bool hp) = 0;
  virtual void Count(int32_t value, const NiPoint3& position) = 0;
  virtual void SimpleText(int32_t picture, const NiPoint3& position) = 0;
};
