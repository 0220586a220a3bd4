/*
 * Gives modes their defaults: input is not taken, and a removed actor gives way to the player's.
 */
#include "client/world/camera/QdICameraMode.h"

#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/ClientServices.h"

bool QdICameraMode::ProcessInput(const QdCameraInput&) { return false; }

void QdICameraMode::NotifyActorRemove(IActionActor* actor) {
  if (actor == nullptr || actor != m_pkActor) return;
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  IActionActor* player = registry != nullptr ? registry->GetPlayerActor() : nullptr;
  // The player cannot replace itself; it is reported and the mode ends up with no actor.
  if (actor == player) {
    client::AssertLine("QdICameraMode::NotifyActorRemove", __LINE__, "pkActor != GetPlayerActor()");
  } else {
    // Virtual, so a mode may react or refuse; the player is null without a registry.
    SetActor(player);
  }
  // A mode that refused the new actor must not keep the removed one.
  if (m_pkActor == actor) m_pkActor = nullptr;
}
