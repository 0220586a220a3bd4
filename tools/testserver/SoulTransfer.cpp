#include "tools/testserver/SoulTransfer.h"

#include <cstdint>
#include <utility>

#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint32_t kExtracted = 0;
// The message the client shows for a drawn soul.
constexpr int32_t kExtractedMessage = 0;
// The demo's soul item (tables/soul_abil_item.txt).
constexpr int32_t kDemoSoulItem = 30414;

}  // namespace

void SoulTransfer::Register(WorldPacketTable& table) { table.Add(kSoulExtract, &SoulTransfer::OnExtract); }

WorldAnswer SoulTransfer::OnExtract(WorldStep& step, Kt::Stream& body) {
  SItemPos resource;
  if (!ReadClientValue(body, resource) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("soul extract from " + PosText(resource) + " (20703)");
  Kt::Stream result(kSoulExtracted);
  result.Push(kExtracted);
  result.Push(kExtractedMessage);
  result.Push(kDemoSoulItem);
  step.Send(std::move(result));
  return WorldAnswer::Taken;
}

}  // namespace testserver
