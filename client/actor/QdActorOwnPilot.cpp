/*
 * Gives up ownership of the actor's own pilot without deleting it, and only when the given pilot
 * is that very one.
 */
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"

void QdActor::HandOverOwnPilot(const QdPilot* pkPilot) {
  if (pkPilot != nullptr && m_pkOwnPilot.get() == pkPilot) static_cast<void>(m_pkOwnPilot.release());
}
