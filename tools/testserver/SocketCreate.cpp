/*
 * Handles a request to open a socket: the body is read and range-checked, the item is looked up in
 * the session's bags, and the number asked for must be the one NextSocket gives. Only then is a
 * changed copy put back, followed by the result and the item change. A refusal sends its code
 * alone and leaves the bags as they were.
 */
#include "tools/testserver/SocketCreate.h"

#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr int32_t kSockets = 3;
constexpr uint8_t kCreatedFlag = 1;

// Sockets open in order; a failed one blocks those after it.
int32_t NextSocket(const QdBase_Item& item) {
  // States 1, 0, 0 give socket 2; 1, 2, 0 give 0 because the failed second socket ends the search;
  // 1, 1, 1 run through the loop and give 0 too.
  for (int32_t socket = 1; socket <= kSockets; ++socket) {
    const uint32_t state = item.EnchantInfo().GetSocketState(socket);
    if (state == 0) return socket;
    if (state == 2) return 0;
  }
  return 0;
}

}  // namespace

void SocketCreate::Register(WorldPacketTable& table) {
  table.Add(kSocketCreate, [this](WorldStep& step, Kt::Stream& body) { return OnCreate(step, body); });
}

WorldAnswer SocketCreate::OnCreate(WorldStep& step, Kt::Stream& body) {
  Kt::GUID npc;
  SItemPos target, probability;
  int32_t socket = 0;
  // The NPC and the probability position must be read although nothing below uses them, or the
  // socket number would be taken from the wrong bytes.
  if (!ReadClientValue(body, npc) || !ReadClientValue(body, target) || !ReadClientValue(body, probability) ||
      !ReadClientValue(body, socket) || !AtBodyEnd(body) || socket < 1 || socket > kSockets) {
    return WorldAnswer::Malformed;
  }
  const QdBase_Item before = m_kBags.At(step.key.SessionGuid, target);
  if (before.IsEmpty()) {
    step.Log("socket creation at " + PosText(target) + " refused: nothing lies there");
    SendResult(step, kNoItem);
    return WorldAnswer::Taken;
  }
  // NextSocket's 0 never matches here, as the number is already known to be 1 to 3.
  if (NextSocket(before) != socket) {
    step.Log("socket creation at " + PosText(target) + " refused: socket " + std::to_string(socket) +
             " is not the next of item " + std::to_string(before.ItemNo()));
    SendResult(step, kNotNextSocket);
    return WorldAnswer::Taken;
  }
  QdBase_Item after = before;
  after.EnchantInfo().SetSocketState(socket, kOpen);
  m_kBags.Place(step.key.SessionGuid, target, after);
  step.Log("socket " + std::to_string(socket) + " created in item " + std::to_string(before.ItemNo()) + " at " +
           PosText(target) + " (17107, 12348)");
  SendResult(step, kCreated);
  step.Send(MakeItemChange(step.character.guid, {ChangedInPlace(target, before, after)}));
  return WorldAnswer::Taken;
}

void SocketCreate::SendResult(WorldStep& step, int32_t code) {
  Kt::Stream result(kSocketCreateResult);
  result.Push(code);
  // Only a success carries the flag; a refusal ends after its code.
  if (code == kCreated) result.Push(kCreatedFlag);
  step.Send(std::move(result));
}

}  // namespace testserver
