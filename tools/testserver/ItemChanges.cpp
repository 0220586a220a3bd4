#include "tools/testserver/ItemChanges.h"

#include "rules/items/QdItemWrapper.h"
#include "tools/testserver/RoadPackets.h"

namespace testserver {

Kt::Stream MakeItemChange(const Kt::GUID& player, const std::vector<QdItemChangeEvent>& events, uint32_t cause) {
  Kt::Stream packet(kItemChange);
  packet.Push(cause);
  packet.Push(player);
  packet.Push(static_cast<uint32_t>(events.size()));
  for (const QdItemChangeEvent& event : events) event.WriteToPacket(packet);
  return packet;
}

QdItemChangeEvent ChangedInPlace(const SItemPos& pos, const QdBase_Item& before, const QdBase_Item& after) {
  return QdItemChangeEvent(QdItemChangeEvent::kChanged, 0, Kt::GUID(), Kt::GUID(), QdItemWrapper(before, pos),
                           QdItemWrapper(after, pos));
}

std::string PosText(const SItemPos& pos) { return "(" + std::to_string(pos.x) + ", " + std::to_string(pos.y) + ")"; }

}  // namespace testserver
