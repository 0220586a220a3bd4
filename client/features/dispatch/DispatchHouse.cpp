#include "client/features/dispatch/DispatchHouse.h"

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/QdWorld.h"
#include "client/world/home/QdHouse.h"

namespace {

constexpr int32_t kHouseTownGround = 0x800;

}  // namespace

void DispatchHouse::UpdateExteriorItem(const Kt::GUID& item) { m_pkHouse->OnFurnitureItemChanged(item); }

void DispatchHouse::RemoveExteriorItem(const QdBase_Item& item) { m_pkHouse->OnFurnitureItemRemoved(item); }

void DispatchHouse::EquipExteria(int32_t itemNo, const POINT3& pos, float angle) {
  m_pkHouse->EquipExteria(itemNo, NiPoint3(pos.x, pos.y, pos.z), angle);
}

void DispatchHouse::RecvEditResult(uint16_t type, Kt::Stream& packet) {
  QdWorld* world = QdWorld::GetWorld();
  if (world == nullptr || !world->IsGroundAttr(kHouseTownGround)) return;
  const QdPilotMan& pilots = Kt::TSingleton<QdPilotMan>::Instance();
  const QdPilot* player = pilots.GetPlayerPilot();
  const QdPilot* pilot = player != nullptr ? pilots.FindHomePilot(player->GetGuid()) : nullptr;
  auto* house = pilot != nullptr ? dynamic_cast<QdHouse*>(world->FindObject(pilot->GetGuid())) : nullptr;
  if (house != nullptr) house->OnAnswer(type, packet);
}
