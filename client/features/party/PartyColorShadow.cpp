/*
 * Attaches the party's shadow effect to a character's actor and detaches it again. Both ways find
 * the actor through its pilot and use the same slot, so removal reaches what was added; without a
 * pilot or actor nothing happens.
 */
#include "client/features/party/PartyColorShadow.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/objects/QdIWorldObject.h"

namespace {

QdActor* ActorOf(const Kt::GUID& kCharGuid) {
  QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kCharGuid);
  return pkPilot != nullptr ? dynamic_cast<QdActor*>(pkPilot->GetWorldObject()) : nullptr;
}

}  // namespace

void AddPartyColorShadow(const Kt::GUID& kCharGuid) {
  QdActor* pkActor = ActorOf(kCharGuid);
  // The manager's existence is checked before Instance is called on it, so without one no shadow
  // is made.
  if (pkActor == nullptr || !QdParticleMan::Exists()) return;
  NiPointer<QdParticle> spShadow =
      QdParticleMan::Instance().GetScaledParticle("e_ef_colorshadow_party", pkActor->GetEffectScale());
  if (spShadow == nullptr) return;
  // A shadow the actor refuses is released on the worker thread.
  if (!pkActor->AttachTo(kPartyShadowSlot, "char_root", spShadow)) QdIWorldObject::ReleaseAttached(spShadow, true);
}

void RemovePartyColorShadow(const Kt::GUID& kCharGuid) {
  if (QdActor* pkActor = ActorOf(kCharGuid)) pkActor->DetachFrom(kPartyShadowSlot);
}
