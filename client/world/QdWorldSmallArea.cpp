/*
 * Turns the local player's position into an area index on the grid read from the server's packet,
 * and reports the position only when that index changes.
 */
#include "client/world/QdWorldSmallArea.h"

#include "base/text/Stream.h"
#include "client/world/objects/ClientServices.h"

namespace {

constexpr uint32_t kSmallAreaGridSize = 48;

}  // namespace

bool QdWorldSmallArea::InitSmallAreaInfo(Kt::Stream& packet) {
  if (packet.RemainSize() < kSmallAreaGridSize) return false;
  m_kSmallAreaInfo.ReadFromPacket(packet);
  // Indices of the old grid mean nothing on the new one, so even an equal number must count as a
  // change.
  m_iSmallAreaIndex = -1;
  return true;
}

void QdWorldSmallArea::UpdateSmallArea(const NiPoint3& position) {
  if (m_kSmallAreaInfo.GetAreaCount() == 0) return;
  const int32_t index = m_kSmallAreaInfo.GetAreaIndexFromPos(POINT3(position.x, position.y, position.z));
  if (index == m_iSmallAreaIndex) return;
  // Stored before the sending switch is checked, so crossings made while it is off are not
  // reported later.
  m_iSmallAreaIndex = index;
  client::OutputDebug("The Small Area Index has been changed to %d(%f,%f,%f)\n", index, position.x, position.y,
                      position.z);
  if (!m_bSendSmallArea) return;
  Kt::Stream packet(PT_C_M_NFY_SMALL_AREA);
  packet.Push(position.x);
  packet.Push(position.y);
  packet.Push(position.z);
  client::SendPacket(packet);
}
