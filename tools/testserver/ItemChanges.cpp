/*
 * Changes item stacks in a player's bags and describes each change as an event for the client. The
 * functions that take, give or use up items update the bags at once and append their events to the
 * caller's list; the caller then sends that list in one notice through MakeItemChange.
 * ChangeInPlace alone does both steps itself. PositionChange derives an event from the item before
 * and after, so each function copies the old item before it touches the slot.
 */
#include "tools/testserver/ItemChanges.h"

#include <algorithm>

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
  // The wrapper of an empty slot still carries the position, so the event names its slot on both
  // sides.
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

// Wraps both sides as they are, so it is meant for a slot that holds an item before and after;
// PositionChange handles empty sides.
QdItemChangeEvent ChangedInPlace(const SItemPos& pos, const QdBase_Item& before, const QdBase_Item& after) {
  return QdItemChangeEvent(QdItemChangeEvent::kChanged, 0, Kt::GUID(), Kt::GUID(), QdItemWrapper(before, pos),
                           QdItemWrapper(after, pos));
}

// The kind follows from which side is empty: nothing to 10 pieces is inserted, 5 to 3 is changed,
// 1 to nothing is removed. An empty item as after is thus how callers report a removal.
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

// The caller must have copied before out of the bags already, since the slot holds the new item by
// the time the notice is built.
void ChangeInPlace(WorldStep& step, PlayerBags& bags, const SItemPos& pos, const QdBase_Item& before,
                   const QdBase_Item& after, uint32_t cause) {
  bags.Place(step.key.SessionGuid, pos, after);
  step.Send(MakeItemChange(step.character.guid, {ChangedInPlace(pos, before, after)}, cause));
}

int64_t HeldCount(const Kt::GUID& session, const PlayerBags& bags, int32_t itemNo) {
  int64_t held = 0;
  for (const SItemPos& pos : bags.Holding(session, itemNo)) held += bags.At(session, pos).Count();
  return held;
}

// The total is checked before the first stack is touched, so a shortfall changes nothing. To take
// 30 from stacks of 20 and 25, the first is removed and the second keeps 15, with two events. The
// events are only appended; sending them is left to the caller.
bool TakeHeld(WorldStep& step, PlayerBags& bags, const std::string& work, int32_t itemNo, int64_t count,
              std::vector<QdItemChangeEvent>& events) {
  const Kt::GUID& session = step.key.SessionGuid;
  const int64_t held = HeldCount(session, bags, itemNo);
  if (held < count) {
    step.Log(work + " refused: " + std::to_string(held) + " of item " + std::to_string(itemNo) + " held, " +
             std::to_string(count) + " needed");
    return false;
  }
  int64_t left = count;
  for (const SItemPos& pos : bags.Holding(session, itemNo)) {
    if (left == 0) break;
    // A copy, because the slot is overwritten or emptied before the event is made.
    const QdBase_Item before = bags.At(session, pos);
    const int64_t taken = std::min<int64_t>(left, before.Count());
    // Stays empty when the whole stack goes, which makes the event a removal.
    QdBase_Item after;
    if (taken < before.Count()) {
      after = before;
      after.SetCount(static_cast<uint16_t>(before.Count() - taken));
      bags.Place(session, pos, after);
    } else {
      bags.Take(session, pos);
    }
    events.push_back(PositionChange(pos, before, after));
    step.Log(work + " takes " + std::to_string(taken) + " of item " + std::to_string(itemNo) + " from " + PosText(pos));
    left -= taken;
  }
  return true;
}

namespace {

// The count is cut to 16 bits, so callers must have checked it; RoomFor does so before its call.
QdBase_Item Pieces(int32_t itemNo, int32_t count) {
  QdBase_Item pieces = NewItem(itemNo);
  pieces.SetCount(static_cast<uint16_t>(count));
  return pieces;
}

}  // namespace

// The count has to fit in one place and is never split: with a maximum of 100, a count of 150 is
// refused however many slots are free. A maximum of 0 refuses everything.
bool RoomFor(const Kt::GUID& session, const PlayerBags& bags, int32_t itemNo, int32_t count, int32_t maxAmount) {
  if (count < 1 || count > std::min(maxAmount, 0xFFFF)) return false;
  return bags.StackFor(session, Pieces(itemNo, count), maxAmount) || bags.FreeSlots(session) > 0;
}

std::optional<SItemPos> GiveHeld(const Kt::GUID& session, PlayerBags& bags, int32_t itemNo, int32_t count,
                                 int32_t maxAmount, std::vector<QdItemChangeEvent>& events) {
  if (!RoomFor(session, bags, itemNo, count, maxAmount)) return std::nullopt;
  const QdBase_Item given = Pieces(itemNo, count);
  const std::optional<SItemPos> stack = bags.StackFor(session, given, maxAmount);
  // Put runs only when no stack takes the items. Its result can be used unchecked because nothing
  // changes the bags between RoomFor and here.
  const SItemPos pos = stack ? *stack : *bags.Put(session, given);  // RoomFor saw a free slot
  const QdBase_Item before = stack ? bags.At(session, pos) : QdBase_Item();
  QdBase_Item after = given;
  if (stack) {
    // The existing stack keeps its own identity and only grows, say from 40 by 10 to 50; the new
    // GUID in given is then dropped. StackFor was given the maximum, so the sum is expected to
    // stay within it.
    after = before;
    after.SetCount(static_cast<uint16_t>(before.Count() + count));
    bags.Place(session, pos, after);
  }
  events.push_back(PositionChange(pos, before, after));
  return pos;
}

// The position must hold an item, as an empty one is not checked for. A stack of 3 becomes 2,
// while a single piece leaves the slot empty and makes a removal event.
void UseOneAt(const Kt::GUID& session, PlayerBags& bags, const SItemPos& pos, std::vector<QdItemChangeEvent>& events) {
  const QdBase_Item before = bags.At(session, pos);
  QdBase_Item after;
  if (before.Count() > 1) {
    after = before;
    after.SetCount(static_cast<uint16_t>(before.Count() - 1));
    bags.Place(session, pos, after);
  } else {
    bags.Take(session, pos);
  }
  events.push_back(PositionChange(pos, before, after));
}

}  // namespace testserver
