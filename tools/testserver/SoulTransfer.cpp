/*
 * Acknowledges the two soul requests without looking at any item: each handler reads its body to
 * the end, logs what was asked and sends the fixed success answer. No state is kept between
 * requests, so the handlers are static and are registered without an object.
 */
#include "tools/testserver/SoulTransfer.h"

#include <cstdint>
#include <string>
#include <utility>

#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint32_t kSoulDone = 0;
// The message the client shows for a drawn or written soul.
constexpr int32_t kSoulDoneMessage = 0;
// The demo's soul item (tables/soul_abil_item.txt).
constexpr int32_t kDemoSoulItem = 30414;

}  // namespace

void SoulTransfer::Register(WorldPacketTable& table) {
  table.Add(kSoulExtract, &SoulTransfer::OnExtract);
  table.Add(kSoulInsert, &SoulTransfer::OnInsert);
}

WorldAnswer SoulTransfer::OnExtract(WorldStep& step, Kt::Stream& body) {
  SItemPos resource;
  // Only the body's form can fail here; the position is logged, not looked up, so an empty place
  // is answered like a filled one.
  if (!ReadClientValue(body, resource) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("soul extract from " + PosText(resource) + " (20703)");
  Answer(step, kSoulExtracted);
  return WorldAnswer::Taken;
}

WorldAnswer SoulTransfer::OnInsert(WorldStep& step, Kt::Stream& body) {
  SItemPos resource;
  SItemPos destination;
  uint8_t insurance = 0;
  int32_t rateUps = 0;
  // The insurance flag and the rate-up count are not range-checked, and they change nothing but
  // the log line.
  if (!ReadClientValue(body, resource) || !ReadClientValue(body, destination) || !ReadClientValue(body, insurance) ||
      !ReadClientValue(body, rateUps) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  step.Log("soul insert from " + PosText(resource) + " into " + PosText(destination) + ", insurance " +
           std::to_string(insurance) + ", " + std::to_string(rateUps) + " rate-up items (20704)");
  Answer(step, kSoulInserted);
  return WorldAnswer::Taken;
}

// Both answers share one layout of result, message and soul item, and differ only in the packet
// type passed in.
void SoulTransfer::Answer(WorldStep& step, uint16_t type) {
  Kt::Stream result(type);
  result.Push(kSoulDone);
  result.Push(kSoulDoneMessage);
  result.Push(kDemoSoulItem);
  step.Send(std::move(result));
}

}  // namespace testserver
