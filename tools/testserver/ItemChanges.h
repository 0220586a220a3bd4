#pragma once
// The item-change notice (12348) that tells the client what changed in the
// player's inventory: the cause (the neutral one unless given), the
// player's GUID, the events.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/RoadPackets.h"

namespace testserver {

class PlayerBags;
struct WorldStep;

// The change flag of an item put into a position: a count change there.
constexpr uint64_t kCountChange = 0x8;

Kt::Stream MakeItemChange(const Kt::GUID& player, const std::vector<QdItemChangeEvent>& events,
                          uint32_t cause = kNoChangeCause);

// The event of an item at the position changed in place.
QdItemChangeEvent ChangedInPlace(const SItemPos& pos, const QdBase_Item& before, const QdBase_Item& after);

// Keeps the item changed in place in the player's bags and tells the
// client with the change's cause.
void ChangeInPlace(WorldStep& step, PlayerBags& bags, const SItemPos& pos, const QdBase_Item& before,
                   const QdBase_Item& after, uint32_t cause = kNoChangeCause);

// One position's change from what it held to what it holds: put in,
// changed or taken away.
QdItemChangeEvent PositionChange(const SItemPos& pos, const QdBase_Item& before, const QdBase_Item& after);

// The news of an earned item (the gacha's, the costume mix's): the
// earner's name, one item.
Kt::Stream MakeEarningNews(uint16_t type, const std::wstring& earner, const QdBase_Item& item);

// One piece of the item, under a GUID of its own.
QdBase_Item NewItem(int32_t itemNo);

// How many of the item number the stacks of the other items hold.
int64_t HeldCount(const Kt::GUID& session, const PlayerBags& bags, int32_t itemNo);

// Takes the count of the item number from the stacks of the other items,
// in slot order, with an event for each stack and a log line of the work
// for each; false, with the shortfall logged and nothing taken, when the
// stacks hold fewer.
bool TakeHeld(WorldStep& step, PlayerBags& bags, const std::string& work, int32_t itemNo, int64_t count,
              std::vector<QdItemChangeEvent>& events);

// Whether the count of the item number, under its maximum amount, fits
// onto a stack of the other items or into a free slot there.
bool RoomFor(const Kt::GUID& session, const PlayerBags& bags, int32_t itemNo, int32_t count, int32_t maxAmount);
// Puts the count of the item number, under a GUID of its own, onto such a
// stack or into the first free slot, with its event; none when RoomFor
// does not hold.
std::optional<SItemPos> GiveHeld(const Kt::GUID& session, PlayerBags& bags, int32_t itemNo, int32_t count,
                                 int32_t maxAmount, std::vector<QdItemChangeEvent>& events);

// One piece of the item at the position used up (the item taken away
// with its last piece), with its event.
void UseOneAt(const Kt::GUID& session, PlayerBags& bags, const SItemPos& pos, std::vector<QdItemChangeEvent>& events);

// A position as the log writes it: "(kind, slot)".
std::string PosText(const SItemPos& pos);

}  // namespace testserver
