#include "tools/testserver/ItemChanges.h"

#include "rules/items/QdItemWrapper.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/WorldStep.h"

namespace testserver {

namespace {

// The item at the position; nothing at all (a null GUID, no date) for an
// empty one.
QdItemWrapper Held(const QdBase_Item& item, const SItemPos& pos) {
  if (!item.IsEmpty()) return QdItemWrapper(item, pos);
  QdItemWrapper empty;
  empty.Pos(pos);
  return empty;
}

}  // namespace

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

QdItemChangeEvent PositionChange(const SItemPos& pos, const QdBase_Item& before, const QdBase_Item& after) {
  const int32_t kind = before.IsEmpty() ? QdItemChangeEvent::kInserted
                                        : (after.IsEmpty() ? QdItemChangeEvent::kRemoved : QdItemChangeEvent::kChanged);
  // No count is told changed: no flag.
  return QdItemChangeEvent(kind, 0, Kt::GUID(), Kt::GUID(), Held(before, pos), Held(after, pos));
}

Kt::Stream MakeEarningNews(uint16_t type, const std::wstring& earner, const QdBase_Item& item) {
  Kt::Stream news(type);
  news.Push(earner);
  news.Push(uint32_t{1});
  item.WriteToPacket(news);
  return news;
}

QdBase_Item NewItem(int32_t itemNo) {
  QdBase_Item item;
  Kt::GUID guid;
  guid.Generate();
  item.Guid(guid);
  item.SetItemNo(itemNo);
  item.SetCount(1);
  return item;
}

std::string PosText(const SItemPos& pos) { return "(" + std::to_string(pos.x) + ", " + std::to_string(pos.y) + ")"; }

void ChangeInPlace(WorldStep& step, PlayerBags& bags, const SItemPos& pos, const QdBase_Item& before,
                   const QdBase_Item& after, uint32_t cause) {
  bags.Place(step.key.SessionGuid, pos, after);
  step.Send(MakeItemChange(step.character.guid, {ChangedInPlace(pos, before, after)}, cause));
}

}  // namespace testserver
