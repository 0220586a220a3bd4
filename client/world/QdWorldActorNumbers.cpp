/*
 * Passes actors' floating numbers on to the damage-number manager of the loaded world. One shared
 * instance, handed out by Current, serves all worlds because it keeps no state. Each call fetches
 * the manager afresh and drops the number when there is none, so a pointer from Current stays
 * usable after its world is gone.
 */
#include "client/world/QdWorldActorNumbers.h"

#include "client/world/QdWorld.h"
#include "client/world/display/QdDamageNumMan.h"

// Null both without a world and with a world that has no manager yet.
QdDamageNumMan* QdWorldActorNumbers::Manager() {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->GetDamageNumMan() : nullptr;
}

IActorNumbers* QdWorldActorNumbers::Current() {
  static QdWorldActorNumbers s_kNumbers;
  return Manager() != nullptr ? &s_kNumbers : nullptr;
}

void QdWorldActorNumbers::OtherActorDamage(int32_t value, const NiPoint3& position, bool mine, bool critical,
                                           int32_t kind, int32_t relation, int32_t mark) {
  // The kind is narrowed to a byte, so only 0 to 255 arrive unchanged; 256 would become 0.
  if (QdDamageNumMan* pkMan = Manager())
    pkMan->AddSmallDamageNum(value, position, mine, critical, static_cast<uint8_t>(kind), relation, mark);
}

void QdWorldActorNumbers::OwnSideDamage(int32_t value, const NiPoint3& position, bool hostile, bool mine,
                                        bool critical, int32_t relation, int32_t mark) {
  if (QdDamageNumMan* pkMan = Manager()) pkMan->AddDamageNum(value, position, hostile, mine, critical, relation, mark);
}

void QdWorldActorNumbers::Heal(int32_t value, const NiPoint3& position, bool hp) {
  if (QdDamageNumMan* pkMan = Manager()) pkMan->AddHpMpNum(value, position, hp);
}

void QdWorldActorNumbers::Count(int32_t value, const NiPoint3& position) {
  if (QdDamageNumMan* pkMan = Manager()) pkMan->AddExpNum(value, position);
}

void QdWorldActorNumbers::SimpleText(int32_t picture, const NiPoint3& position) {
  if (QdDamageNumMan* pkMan = Manager()) pkMan->AddSimpleText(picture, position);
}
