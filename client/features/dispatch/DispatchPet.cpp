/*
 * Writes a pet's timed values to the bound unit, turning 0 seconds into kNever and ignoring other
 * ability types.
 */
#include "client/features/dispatch/DispatchPet.h"

#include "rules/player/QdPet.h"

void DispatchPet::SetExpireTime(int64_t seconds) { m_pkPet->SetExpireTime(seconds != 0 ? seconds : QdPet::kNever); }

void DispatchPet::SetTimedAbil(uint16_t type, uint32_t packedDate) {
  if (type == 4102) m_pkPet->SetTimedAbil4102(packedDate);
  if (type == 4103) m_pkPet->SetTimedAbil4103(packedDate);
}
