/*
 * Passes yard and part changes to the bound house, so Bind must supply one before those calls;
 * edit answers need no binding, because they look up the local player's house each time.
 */
#include "client/features/dispatch/DispatchHouse.h"

#include "client/world/home/QdHouse.h"

void DispatchHouse::UpdateExteriorItem(const Kt::GUID& item) { m_pkHouse->OnFurnitureItemChanged(item); }

void DispatchHouse::RemoveExteriorItem(const QdBase_Item& item) { m_pkHouse->OnFurnitureItemRemoved(item); }

void DispatchHouse::EquipExteria(int32_t itemNo, const POINT3& pos, float angle) {
  m_pkHouse->EquipExteria(itemNo, NiPoint3(pos.x, pos.y, pos.z), angle);
}

void DispatchHouse::RecvEditResult(uint16_t type, Kt::Stream& packet) {
  if (QdHouse* house = QdHouse::FindPlayersHouse()) house->OnAnswer(type, packet);
}
