// The server moving a unit at once (warps, teleports, knock-backs ended on
// the server): the actor is put at the new place, raised for the fall to
// the floor, and the local player's camera and couple move follow.
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"
#include "rules/units/CUnit.h"

namespace {

constexpr float kPlacingRise = 25.0f;

}  // namespace

int32_t QdWorld::Recv_PT_M_C_UNIT_POS_CHANGE(Kt::Stream& kPacket) {
  uint8_t byKind = 0;
  Kt::GUID kGuid;
  NiPoint3 kPosition;
  if (!kPacket.Pop(byKind) || !kPacket.Pop(kGuid) || !kPacket.Pop(kPosition.x) || !kPacket.Pop(kPosition.y) ||
      !kPacket.Pop(kPosition.z)) {
    NiLogger(8, "[QdWorld] UnitPosChange: a short packet is dropped\n");
    return 0;
  }
  QdWorldServices& kServices = QdWorldServices::Get();
  QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kGuid);
  // A unit still being built is placed where its own record says.
  if (pkPilot == nullptr) return 0;
  if (pkPilot->GetUnit() == nullptr) client::AssertLine("QdWorld::Recv_PT_M_C_UNIT_POS_CHANGE", __LINE__, "pkPilot->GetUnit()");
  if (pkPilot->GetWorldObject() == nullptr) {
    client::AssertLine("QdWorld::Recv_PT_M_C_UNIT_POS_CHANGE", __LINE__, "pkPilot->GetWorldObject()");
  }
  QdActor* pkActor = dynamic_cast<QdActor*>(pkPilot->GetWorldObject());
  if (pkActor == nullptr) {
    client::AssertLine("QdWorld::Recv_PT_M_C_UNIT_POS_CHANGE", __LINE__, "pkActor");
    return 0;
  }
  if (kServices.IsForcePosition(*pkActor)) {
    const NiPoint3 kRaised(kPosition.x, kPosition.y, kPosition.z + kPlacingRise);
    if (CUnit* pkUnit = pkPilot->GetUnit()) pkUnit->SetPos(POINT3(kRaised.x, kRaised.y, kRaised.z));
    const NiPoint3 kOld = pkActor->GetPos();
    const bool bMoved = pkActor->SetPosition(kRaised);
    pkActor->ResetLastFloorPos();
    pkActor->SetMeetFloor(false);
    NiLogger(12, "[QdWorld] Unit(%s)PosChange(%d)(%f,%f,%f) before(%f,%f,%f)\n", MB(kGuid.str()).c_str(), bMoved ? 1 : 0,
             kPosition.x, kPosition.y, kPosition.z, kOld.x, kOld.y, kOld.z);
  }
  if (pkActor->IsMyActor()) kServices.OnMyPositionChanged(kGuid, byKind);
  return 0;
}
