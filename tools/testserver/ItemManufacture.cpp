/*
 * Turns tools into their products, either one tool named by its position or a number of them named
 * by item number. Both requests run the same course: look up the product, make sure that the
 * products fit, use up the tools, then deliver. The steps share one event list, so that the tools'
 * loss and the products' gain reach the client together. A refusal is logged and sends the client
 * nothing from here.
 */
#include "tools/testserver/ItemManufacture.h"

#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

// Both handlers decide by this whether an item is a tool, so a new tool needs only a case here.
// Since 0 means no tool, no product may have that number. For example, 31600 gives 31601, while
// 31601 itself gives 0.
int32_t ItemManufacture::ProductOf(int32_t toolNo) {
  switch (toolNo) {
    case kTool: return kProduct;
    case kScribingKit: return kRuneScroll;
    default: return 0;
  }
}

void ItemManufacture::Register(WorldPacketTable& table) {
  table.Add(kManufacture, [this](WorldStep& step, Kt::Stream& body) { return OnManufacture(step, body); });
  table.Add(kBundleManufacture, [this](WorldStep& step, Kt::Stream& body) { return OnBundle(step, body); });
}

WorldAnswer ItemManufacture::OnManufacture(WorldStep& step, Kt::Stream& body) {
  SItemPos toolPos;
  uint8_t flag = 0;
  if (!ReadClientValue(body, toolPos) || !ReadClientValue(body, flag) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const QdBase_Item tool = m_kBags.At(step.key.SessionGuid, toolPos);
  const int32_t product = ProductOf(tool.ItemNo());
  if (product == 0) {
    step.Log("manufacture at " + PosText(toolPos) + " refused: no tool lies there");
    return WorldAnswer::Taken;
  }
  // Room is tested before the tool is used up, because Deliver has no way to fail.
  if (!RoomForProducts(step, "manufacture", product, 1)) return WorldAnswer::Taken;
  std::vector<QdItemChangeEvent> events;
  UseOneAt(step.key.SessionGuid, m_kBags, toolPos, events);
  // The flag is read to complete the body and is only logged; it does not change what is made.
  step.Log("manufacture with the tool at " + PosText(toolPos) + ", flag " + std::to_string(flag));
  Deliver(step, "manufacture", product, 1, events);
  return WorldAnswer::Taken;
}

WorldAnswer ItemManufacture::OnBundle(WorldStep& step, Kt::Stream& body) {
  int32_t toolNo = 0, count = 0;
  // The count is limited before it reaches the bags, so the calls below see 1 to 9999 only; 0 or
  // 10000 ends here as malformed.
  if (!ReadClientValue(body, toolNo) || !ReadClientValue(body, count) || !AtBodyEnd(body) || count < 1 ||
      count > kMaxBundle) {
    return WorldAnswer::Malformed;
  }
  const int32_t product = ProductOf(toolNo);
  if (product == 0) {
    step.Log("bundle manufacture refused: item " + std::to_string(toolNo) + " is no tool");
    return WorldAnswer::Taken;
  }
  if (!RoomForProducts(step, "bundle manufacture", product, count)) return WorldAnswer::Taken;
  std::vector<QdItemChangeEvent> events;
  // One tool pays for one product, so the same count is taken here and delivered below. When the
  // taking fails, the events are dropped unsent.
  if (!TakeHeld(step, m_kBags, "bundle manufacture", toolNo, count, events)) return WorldAnswer::Taken;
  Deliver(step, "bundle manufacture", product, count, events);
  return WorldAnswer::Taken;
}

bool ItemManufacture::RoomForProducts(WorldStep& step, const char* work, int32_t product, int32_t count) const {
  if (RoomFor(step.key.SessionGuid, m_kBags, product, count, m_kAmounts.MaxAmount(product))) return true;
  step.Log(std::string(work) + " refused: no room for " + std::to_string(count) + " of item " +
           std::to_string(product));
  return false;
}

// Call this only after RoomForProducts has returned true for the same product and count, with
// nothing else put into the bags in between. The events must already hold the tools' use, as this
// sends the whole list.
void ItemManufacture::Deliver(WorldStep& step, const char* work, int32_t product, int32_t count,
                              std::vector<QdItemChangeEvent>& events) {
  // RoomForProducts held.
  const SItemPos pos = *GiveHeld(step.key.SessionGuid, m_kBags, product, count, m_kAmounts.MaxAmount(product), events);
  step.Log(std::string(work) + " makes " + std::to_string(count) + " of item " + std::to_string(product) + " at " +
           PosText(pos) + " (12348)");
  step.Send(MakeItemChange(step.character.guid, events));
}

}  // namespace testserver
