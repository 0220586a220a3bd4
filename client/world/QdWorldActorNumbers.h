#pragma once
// Actors' floating numbers drawn by the loaded world's damage-number
// manager.
#include "client/actor/IActorNumbers.h"

class QdDamageNumMan;

class QdWorldActorNumbers : public IActorNumbers {
 public:
  // The numbers of the loaded world; null without a world keeping them.
  static IActorNumbers* Current();

  void OtherActorDamage(int32_t value, const NiPoint3& position, bool mine, bool critical, int32_t kind,
                        int32_t relation, int32_t mark) override;
  void OwnSideDamage(int32_t value, const NiPoint3& position, bool hostile, bool mine, bool critical,
                     int32_t relation, int32_t mark) override;
  void Heal(int32_t value, const NiPoint3& position, bool hp) override;
  // A count rises as the experience number does.
  void Count(int32_t value, const NiPoint3& position) override;
  void SimpleText(int32_t picture, const NiPoint3& position) override;

 private:
  static QdDamageNumMan* Manager();
};
