#pragma once
// The working state of one item-change notification: who changed, the
// lookups made once, the losses to report after the last event and the
// refreshes the events asked for.
#include <cstdint>
#include <map>
#include <utility>

#include "base/text/GUID.h"
#include "client/net/state/ItemChangeEvents.h"
#include "rules/items/QdBase_Item.h"

class IDispatchActor;
class IDispatchPilot;
class IDispatchPlayer;
class QdControlUnit;
class QdInventory;
namespace Kt {
class Stream;
}

namespace SystemMessageUtil {
// One line of the loss log: the item, the summed loss and the unit.
struct QdSystemLog_Item {
  QdSystemLog_Item(const QdBase_Item& item, int32_t count, const Kt::GUID& actor)
      : kItem(item), iCount(count), kActor(actor) {}

  QdBase_Item kItem;
  int32_t iCount;
  Kt::GUID kActor;
};
}  // namespace SystemMessageUtil

struct ItemChangeContext {
  ItemChangeContext(uint32_t cause, const Kt::GUID& actorGuid, bool mine, IDispatchPilot& pilotRef,
                    QdControlUnit& unitRef, QdInventory& inventoryRef, const ItemChangeEventList& eventList);

  uint32_t cause;
  Kt::GUID actorGuid;
  bool isMine;
  IDispatchPilot& pilot;
  QdControlUnit& unit;
  QdInventory& inventory;
  IDispatchActor* actor;
  // Null when the unit is no player.
  IDispatchPlayer* player;
  const ItemChangeEventList& events;

  // Keyed by item number, then the unit's GUID (the key's second GUID is
  // always null).
  std::map<std::pair<int32_t, Kt::GUID>, SystemMessageUtil::QdSystemLog_Item> losses;
  bool worldRecheck = false;
  bool quickAndMail = false;
  bool equipmentChanged = false;
  bool questList = false;
  bool skillTree = false;
  bool petView = false;
  bool questMarks = false;
  bool repaired = false;
  bool jobSkill = false;
  int32_t completedQuest = 0;
};

// The events of the inventory (the body, and the kinds 25, 35-38, 51, 52, 55)
// and of the records beside it; the payload is the event's own copy.
void ApplyInventoryEvent(ItemChangeContext& context, const QdItemChangeEvent& event);
void ApplySpecialInventoryEvent(ItemChangeContext& context, const QdItemChangeEvent& event, Kt::Stream& payload);
// False when the kind is no record event.
bool ApplyRecordEvent(ItemChangeContext& context, const QdItemChangeEvent& event, Kt::Stream& payload);
// The quest kinds 10, 11, 12, 70 and 86.
void ApplyQuestEvent(ItemChangeContext& context, const QdItemChangeEvent& event, Kt::Stream& payload);
