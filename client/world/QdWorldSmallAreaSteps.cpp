// The world's share of the small-area grid: the server's grid is kept for
// the map, shown by the zone drawing, and followed by the local player.
#include "client/app/QdClientSwitches.h"
#include "client/world/QdWorld.h"
#include "client/world/render/QdZoneDrawing.h"

void QdWorld::InitSmallAreaInfo(Kt::Stream& kPacket) {
  if (!m_kSmallArea.InitSmallAreaInfo(kPacket)) return;
  const QdSmallAreaInfo& kGrid = m_kSmallArea.GetSmallAreaInfo();
  QdZoneDrawing::Instance().SetZone(kGrid.GetMinPos(), kGrid.GetMaxPos(), kGrid.GetSize(), kGrid.GetCount());
}

void QdWorld::UpdateSmallArea(const NiPoint3& kPosition) {
  m_kSmallArea.SetSendSmallArea(ClientSwitches().bSendSmallArea);
  m_kSmallArea.UpdateSmallArea(kPosition);
}
