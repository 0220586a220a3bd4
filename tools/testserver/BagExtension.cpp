/*
 * Answers the use of a listed bag extension by logging the slots it stands for and taking the item
 * away; the item is found by the place the request names, not by a number the client sends.
 */
#include "tools/testserver/BagExtension.h"

#include <cstdint>
#include <string>

#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/ItemUse.h"
#include "tools/testserver/RoadPackets.h"

namespace testserver {

namespace {

// The demo's extensions of the consumables bag (their abilities 5020 and
// 5023 in demo/tables/item_abil.txt).
struct Extension {
  int32_t itemNo;
  int32_t slots;
};
// Item number, then slots: using 30416 logs that bag 2 gains 8.
constexpr Extension kExtensions[] = {{30415, 4}, {30416, 8}};
constexpr int32_t kExtendedBag = 2;

}  // namespace

void BagExtension::Register(WorldPacketTable& table) {
  table.Add(kItemUse, [this](WorldStep& step, Kt::Stream& body) { return OnUse(step, body); });
}

WorldAnswer BagExtension::OnUse(WorldStep& step, Kt::Stream& body) {
  SItemPos place;
  if (!ReadItemUse(body, place)) return WorldAnswer::Malformed;
  // A copy of the item as it stood before the change, which TakeUsedItem is given along with the
  // place.
  const QdBase_Item before = m_kBags.At(step.key.SessionGuid, place);
  for (const Extension& extension : kExtensions) {
    if (before.ItemNo() != extension.itemNo) continue;
    step.Log("item use of bag extension " + std::to_string(extension.itemNo) + " at " + PosText(place) + ": bag " +
             std::to_string(kExtendedBag) + " gains " + std::to_string(extension.slots) + " slots (12348)");
    TakeUsedItem(m_kBags, step, place, before);
    return WorldAnswer::Taken;
  }
  // An item outside the table is neither logged nor changed here.
  return WorldAnswer::NotTaken;
}

}  // namespace testserver
