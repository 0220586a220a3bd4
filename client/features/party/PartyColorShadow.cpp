#include "client/features/party/PartyColorShadow.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"

namespace {

QdActor* ActorOf(const Kt::GUID& kCharGuid) {
  QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kCharGuid);
  return pkPilot != nullptr ? dynamic_cast<QdActor*>(pkPilot->GetWorldObject()) : nullptr;
}

}  // namespace

void AddPartyColorShadow(const Kt::GUID& kCharGuid) {
  QdActor* pkActor = ActorOf(kCharGuid);
  if (pkActor == nullptr || !QdParticleMan::Exists()) return;
  // A refused shadow is let go with its last reference.
  NiPointer<QdParticle> spShadow =
      QdParticleMan::Instance().GetScaledParticle("e_ef_colorshadow_party", pkActor->GetEffectScale());
  if (spShadow != nullptr) pkActor->AttachTo(kPartyShadowSlot, "char_root", spShadow);
}

void RemovePartyColorShadow(const Kt::GUID& kCharGuid) {
  if (QdActor* pkActor = ActorOf(kCharGuid)) pkActor->DetachFrom(kPartyShadowSlot);
}
