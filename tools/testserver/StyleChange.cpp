/*
 * Picks the style items out of the general item use packet. The used item is looked up in the
 * session's bags and compared with a small table; a match is logged and handed to TakeUsedItem,
 * and other items are left alone.
 */
#include "tools/testserver/StyleChange.h"

#include <cstdint>
#include <string>

#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/ItemUse.h"
#include "tools/testserver/RoadPackets.h"

namespace testserver {

namespace {

// The demo's style items and their style kinds (ability 5020 in
// demo/tables/item_abil.txt).
struct StyleItem {
  int32_t itemNo;
  // Goes into the log line only; item 30419, for example, is logged as kind 1.
  int32_t kind;
};
constexpr StyleItem kStyleItems[] = {{30418, 0}, {30419, 1}, {30420, 2}};

}  // namespace

void StyleChange::Register(WorldPacketTable& table) {
  table.Add(kItemUse, [this](WorldStep& step, Kt::Stream& body) { return OnUse(step, body); });
}

WorldAnswer StyleChange::OnUse(WorldStep& step, Kt::Stream& body) {
  SItemPos place;
  if (!ReadItemUse(body, place)) return WorldAnswer::Malformed;
  const QdBase_Item before = m_kBags.At(step.key.SessionGuid, place);
  for (const StyleItem& style : kStyleItems) {
    if (before.ItemNo() != style.itemNo) continue;
    step.Log("style change with " + std::to_string(style.itemNo) + " at " + PosText(place) + ": style kind " +
             std::to_string(style.kind) + " (12348)");
    TakeUsedItem(m_kBags, step, place, before);
    return WorldAnswer::Taken;
  }
  // Not an error: the use was well formed, but its item is none of the style items, so it is
  // reported as not handled here.
  return WorldAnswer::NotTaken;
}

}  // namespace testserver
