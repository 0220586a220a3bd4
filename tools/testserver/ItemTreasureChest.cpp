/*
 * Serves a table of one chest and one key, then opens that chest. OnOpen lets Refusal check both
 * places and the room before it changes the bags, so a refused opening costs nothing. On success
 * the chest's use, the key's use and the reward gather in one event list, sent after the result.
 * The table answer is built from the same constants Refusal tests, so the two must stay in step.
 */
#include "tools/testserver/ItemTreasureChest.h"

#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

// The key's value and its entries, which the client keeps unread.
constexpr uint32_t kKeyValue = 0;
constexpr uint32_t kNoEntries = 0;

}  // namespace

void ItemTreasureChest::Register(WorldPacketTable& table) {
  table.Add(kChestTableAsk, [this](WorldStep& step, Kt::Stream& body) { return OnTableAsked(step, body); });
  table.Add(kChestOpen, [this](WorldStep& step, Kt::Stream& body) { return OnOpen(step, body); });
}

WorldAnswer ItemTreasureChest::OnTableAsked(WorldStep& step, Kt::Stream& body) {
  uint32_t time = 0;
  if (!ReadClientValue(body, time) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  Kt::Stream answer(kChestTable);
  // The pushes are the packet's layout, so their order and widths count: code, one chest, its
  // number, one key, its number, then the key's value and entries.
  answer.Push(kDone);
  answer.Push(uint32_t{1});
  answer.Push(kChest);
  answer.Push(uint32_t{1});
  answer.Push(kKey);
  answer.Push(kKeyValue);
  answer.Push(kNoEntries);
  step.Send(std::move(answer));
  step.Log("the chest table goes out: chest " + std::to_string(kChest) + " with key " + std::to_string(kKey) +
           " (20805)");
  return WorldAnswer::Taken;
}

WorldAnswer ItemTreasureChest::OnOpen(WorldStep& step, Kt::Stream& body) {
  SItemPos chestPos, keyPos;
  uint32_t time = 0;
  if (!ReadClientValue(body, chestPos) || !ReadClientValue(body, keyPos) || !ReadClientValue(body, time) ||
      !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const int32_t refusal = Refusal(step, chestPos, keyPos);
  if (refusal != kDone) {
    SendResult(step, refusal);
    return WorldAnswer::Taken;
  }
  const Kt::GUID& session = step.key.SessionGuid;
  std::vector<QdItemChangeEvent> events;
  // The three calls append to the same list, so the events stand in the order in which the bags
  // changed.
  UseOneAt(session, m_kBags, chestPos, events);
  UseOneAt(session, m_kBags, keyPos, events);
  // Refusal saw the room.
  const SItemPos rewardPos = *GiveHeld(session, m_kBags, kReward, 1, m_kAmounts.MaxAmount(kReward), events);
  step.Log("chest " + std::to_string(kChest) + " at " + PosText(chestPos) + " opened with key " +
           std::to_string(kKey) + " at " + PosText(keyPos) + ": item " + std::to_string(kReward) + " at " +
           PosText(rewardPos) + " (20803, 12348)");
  // Success carries the reward's number after the code; SendResult, used for refusals, sends the
  // code alone.
  Kt::Stream result(kChestOpenResult);
  result.Push(kDone);
  result.Push(kReward);
  step.Send(std::move(result));
  step.Send(MakeItemChange(step.character.guid, events));
  return WorldAnswer::Taken;
}

// The tests run from places to item numbers to room, and the first that fails sets the code. Only
// the log line is written here; the caller sends the answer.
int32_t ItemTreasureChest::Refusal(WorldStep& step, const SItemPos& chestPos, const SItemPos& keyPos) const {
  const Kt::GUID& session = step.key.SessionGuid;
  const QdBase_Item chest = m_kBags.At(session, chestPos);
  const QdBase_Item key = m_kBags.At(session, keyPos);
  std::string why;
  int32_t code = kDone;
  // One position given twice cannot be both chest and key, so it is refused with the empty place's
  // code.
  if (chest.IsEmpty() || key.IsEmpty() || chestPos == keyPos) {
    why = "nothing lies at " + PosText(chest.IsEmpty() ? chestPos : keyPos);
    code = kNothingThere;
  } else if (chest.ItemNo() != kChest) {
    why = "item " + std::to_string(chest.ItemNo()) + " is no chest of the table";
    code = kWrongChest;
  } else if (key.ItemNo() != kKey) {
    why = "item " + std::to_string(key.ItemNo()) + " is not the chest's key";
    code = kWrongKey;
  } else if (!RoomFor(session, m_kBags, kReward, 1, m_kAmounts.MaxAmount(kReward))) {
    // The room is asked for with the same item, amount and maximum that OnOpen passes to GiveHeld,
    // whose result is used on the strength of this test; the two calls must stay alike.
    why = "no room for item " + std::to_string(kReward);
    code = kNoRoom;
  }
  if (code != kDone) step.Log("chest at " + PosText(chestPos) + " refused: " + why);
  return code;
}

void ItemTreasureChest::SendResult(WorldStep& step, int32_t code) {
  Kt::Stream result(kChestOpenResult);
  result.Push(code);
  step.Send(std::move(result));
}

}  // namespace testserver
