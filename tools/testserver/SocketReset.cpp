/*
 * Turns a failed socket back into one that is not made. It shares its body layout with the card
 * removal through SocketRequest, and writes to the bags only once the place and the socket's state
 * have passed.
 */
#include "tools/testserver/SocketReset.h"

#include <string>
#include <utility>

#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/SocketRequest.h"

namespace testserver {

void SocketReset::Register(WorldPacketTable& table) {
  table.Add(kSocketReset, [this](WorldStep& step, Kt::Stream& body) { return OnReset(step, body); });
}

WorldAnswer SocketReset::OnReset(WorldStep& step, Kt::Stream& body) {
  SocketRequest request;
  if (!request.Read(body)) return WorldAnswer::Malformed;
  const SItemPos& target = request.target;
  const int32_t socket = request.socket;
  const QdBase_Item before = m_kBags.At(step.key.SessionGuid, target);
  if (before.IsEmpty()) {
    step.Log("socket reset at " + PosText(target) + " refused: nothing lies there");
    SendResult(step, kNoItem);
    return WorldAnswer::Taken;
  }
  // Only state 2 passes; a socket never made (0) and an open one (1) are both refused with
  // kNotFailed.
  if (before.EnchantInfo().GetSocketState(socket) != SocketRequest::kFailed) {
    step.Log("socket reset at " + PosText(target) + " refused: socket " + std::to_string(socket) + " of item " +
             std::to_string(before.ItemNo()) + " has not failed");
    SendResult(step, kNotFailed);
    return WorldAnswer::Taken;
  }
  QdBase_Item after = before;
  // State 0 is what SocketCreate's NextSocket looks for. With states 1, 2, 0 it gives 0 and
  // creation is blocked; after resetting socket 2 they are 1, 0, 0 and it gives 2 again.
  after.EnchantInfo().SetSocketState(socket, kNotMade);
  m_kBags.Place(step.key.SessionGuid, target, after);
  step.Log("socket " + std::to_string(socket) + " of item " + std::to_string(before.ItemNo()) + " at " +
           PosText(target) + " reset (17111, 12348)");
  SendResult(step, kReset);
  step.Send(MakeItemChange(step.character.guid, {ChangedInPlace(target, before, after)}));
  return WorldAnswer::Taken;
}

void SocketReset::SendResult(WorldStep& step, int32_t code) {
  Kt::Stream result(kSocketResetResult);
  result.Push(code);
  step.Send(std::move(result));
}

}  // namespace testserver
