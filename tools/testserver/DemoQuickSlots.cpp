/*
 * Checks one quick-slot change per packet and echoes the accepted values to the sender, holding no
 * state between packets. Register binds the static handler to the table; FillStartBar is separate
 * and writes into a bar the caller owns.
 */
#include "tools/testserver/DemoQuickSlots.h"

#include <string>

#include "rules/items/QdQuickInventory.h"
#include "tools/testserver/Gathering.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

// The quick-slot kind of a job skill gathered with.
constexpr uint8_t kGatheringEntry = 180;

}  // namespace

void DemoQuickSlots::Register(WorldPacketTable& table) { table.Add(kQuickSlotSet, &DemoQuickSlots::OnSet); }

void DemoQuickSlots::FillStartBar(QdQuickInventory& bar) {
  bar.SetSlot(kHerbGatheringSlot, {kGatheringEntry, Gathering::kHerbSkill});
}

WorldAnswer DemoQuickSlots::OnSet(WorldStep& step, Kt::Stream& body) {
  int32_t position = 0;
  uint8_t kind = 0;
  int32_t number = 0;
  if (!ReadClientValue(body, position) || !ReadClientValue(body, kind) || !ReadClientValue(body, number) ||
      !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  // The sign is tested first because the cast alone would turn -1 into 4294967295. The body was
  // well formed, so a refusal still counts as Taken.
  if (position < 0 || static_cast<uint32_t>(position) >= QdQuickInventory::kSlotCount) {
    step.Log("quick slot " + std::to_string(position) + " refused: the bar has no such position");
    return WorldAnswer::Taken;
  }
  // Either zero empties the slot: kind 180 with number 0 goes back as 0 and 0, not as a
  // half-filled entry.
  const bool empty = kind == 0 || number == 0;
  step.Log("quick slot " + std::to_string(position) +
           (empty ? std::string(" emptied")
                  : " holds " + std::to_string(number) + " (kind " + std::to_string(kind) + ")"));
  Kt::Stream changed(kQuickSlotChanged);
  changed.Push(position);
  changed.Push(empty ? uint8_t{0} : kind);
  changed.Push(empty ? int32_t{0} : number);
  step.Send(std::move(changed));
  return WorldAnswer::Taken;
}

}  // namespace testserver
