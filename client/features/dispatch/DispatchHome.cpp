/*
 * Links the packet cases to a QdHome: an owner is attached first, and Build then lays the home out
 * from that owner's data.
 */
#include "client/features/dispatch/DispatchHome.h"

#include "base/text/GUID.h"
#include "client/features/dispatch/DispatchMyHome.h"
#include "client/world/QdWorld.h"
#include "client/world/home/QdHome.h"
#include "rules/player/QdMyHome.h"

// A home with no owner attached gives an empty GUID.
Kt::GUID DispatchHome::GetOwnerGuid() { return m_pkHome->GetMyHome() != nullptr ? m_pkHome->GetMyHome()->GetID() : Kt::GUID(); }

void DispatchHome::PlaceFurniture(const Kt::GUID& item) { m_pkHome->AddFurnitureFromItem(item); }

void DispatchHome::RemoveFurniture(const Kt::GUID& item, int32_t itemNo) { m_pkHome->RemoveFurnitureByGuid(item, itemNo); }

// An owner of another implementation is ignored and the earlier one stays.
void DispatchHome::AttachOwner(IDispatchMyHome& owner) {
  auto* house = dynamic_cast<DispatchMyHome*>(&owner);
  if (house != nullptr) m_pkHome->SetMyHome(house->Home());
}

void DispatchHome::Build() { m_pkHome->BuildFromMyHome(); }

// The result goes to the current world's home, not to the bound one; without a world or home the
// packet stays unread.
void DispatchHome::RecvEditResult(uint16_t type, Kt::Stream& packet) {
  QdWorld* world = QdWorld::GetWorld();
  QdHome* home = world != nullptr ? world->GetHome() : nullptr;
  if (home != nullptr) home->ProcessPacket(type, packet);
}
