/*
 * Decides whether a container can take an expansion item, and thins a list of candidates down to
 * those that fit a container kind. Both public functions read the kind from the item's definition
 * only when the custom type says the definition names it. The check goes from the position to the
 * item, its definition and the container's extension state, and ends in a regional rule that
 * passes or shows a box.
 */
#include "client/uiscript/icon/UIInvExtendItems.h"

#include "base/text/ServiceRegion.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "rules/units/CAbilObject.h"

namespace UIInvExtendItems {
namespace {

constexpr uint16_t kExtendedKindAbil = 5020;
constexpr uint16_t kAddedSlotsAbil = 5023;
constexpr int32_t kTooFewSlotsText = 406109;
constexpr int32_t kAlreadyExtendedText = 2919;

// The regions that count the slots an item adds against the room left;
// the others allow one expansion.
bool CountsSlots(int region) {
  switch (region) {
    case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 9: case 10: case 11: case 13: case 15: case 16:
    case 25: case 63:
      return true;
    default:
      return false;
  }
}

bool Refuse(int32_t textNo) {
  CallScript("CommonMsgBoxByTextTable", textNo, 1);
  return false;
}

}  // namespace

bool CheckInvExtendItem(int32_t customType, int32_t kind, const SItemPos& position) {
  QdUIScriptServices& services = UIScriptServices();
  QdBase_Item item;
  if (services.PlayerUnit() == nullptr || !services.InventoryItemAt(position, item)) return false;
  const CAbilObject* def = services.ItemDef(item.ItemNo());
  if (def == nullptr) return false;
  // For the other type the caller's kind stands.
  if (customType == kKindFromItem) kind = def->GetAbil(kExtendedKindAbil);
  int32_t extendable = 0, mark = 0;
  if (!services.InventoryExtension(kind, extendable, mark)) return false;
  if (CountsSlots(Kt::TextServiceRegion())) {
    // Equality passes: an item adding 6 slots fits a room of 6 and is refused at 5.
    return def->GetAbil(kAddedSlotsAbil) > extendable ? Refuse(kTooFewSlotsText) : true;
  }
  return mark != 0 ? Refuse(kAlreadyExtendedText) : true;
}

bool FilterInvExtendItems(std::map<int32_t, int32_t>& items, int32_t kind, int32_t customType) {
  if (customType == kKindFromItem) {
    for (auto entry = items.begin(); entry != items.end();) {
      const CAbilObject* def = UIScriptServices().ItemDef(entry->first);
      // Continuing from erase's result keeps the walk valid while entries go.
      entry = def != nullptr && def->GetAbil(kExtendedKindAbil) != kind ? items.erase(entry) : std::next(entry);
    }
  }
  return !items.empty();
}

}  // namespace UIInvExtendItems
