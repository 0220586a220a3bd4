/*
 * Casts the world object to an actor, so a null object answers false too.
 */
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"

bool QdPilot::GetActorStateFlag() const {
  const auto* actor = dynamic_cast<const QdActor*>(m_pkWorldObject);
  return actor != nullptr && actor->IsShowWarning();
}
