// The world's one direction arrow, under a GUID the program makes once.
#include "base/text/GUID.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/QdPlayerArrowHost.h"
#include "client/world/QdWorld.h"

namespace {

const Kt::GUID& DirectionArrowGuid() {
  // Made on the first call and the same afterwards, which is what lets FindObject recognise the
  // arrow added earlier.
  static const Kt::GUID s_kGuid = Kt::GUID::Create();
  return s_kGuid;
}

QdPlayerArrowHost& ArrowHost() {
  static QdPlayerArrowHost s_kHost;
  return s_kHost;
}

}  // namespace

// Finds the arrow or creates it at the player's position, or at the origin without a player.
// Passing null, or the destination it already has, hides it; null also leaves the stored
// destination unchanged.
void QdWorld::SetDirectionArrow(QdIWorldObject* pkDestination) {
  auto* pkArrow = dynamic_cast<QdDirectionArrow*>(FindObject(DirectionArrowGuid()));
  if (pkArrow == nullptr) {
    QdIWorldObject* pkPlayer = QdPilotMan::Get().GetPlayerActor();
    NiPoint3 kAt = pkPlayer != nullptr ? pkPlayer->GetWorldTranslate() : NiPoint3(0.0f, 0.0f, 0.0f);
    NiPointer<QdDirectionArrow> spArrow = new QdDirectionArrow(ArrowHost());
    spArrow->SetGuid(DirectionArrowGuid());
    if (!AddObject({DirectionArrowGuid(), spArrow, &kAt, OGT_PARTICLE})) return;
    pkArrow = spArrow;
  }
  const bool bShown = pkDestination != nullptr && pkDestination != pkArrow->GetDestObject();
  pkArrow->SetHide(!bShown);
  if (pkDestination != nullptr) pkArrow->SetDestObject(pkDestination);
}
