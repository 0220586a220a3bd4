/*
 * Puts a card into a socket of an item, working on copies of both items taken from the player's
 * bags. OnFit writes to the bags only once it has found a socket, so a refusal leaves them as they
 * were. Every well-formed request gets one result through SendResult, and a success adds one item
 * change that covers both places.
 */
#include "tools/testserver/CardFit.h"

#include <string>
#include <utility>
#include <vector>

#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"
#include "tools/testserver/SocketRequest.h"

namespace testserver {

void CardFit::Register(WorldPacketTable& table) {
  table.Add(kCardFit, [this](WorldStep& step, Kt::Stream& body) { return OnFit(step, body); });
}

WorldAnswer CardFit::OnFit(WorldStep& step, Kt::Stream& body) {
  SItemPos cardPos, target;
  uint32_t insurance = 0, insuranceCount = 0;
  if (!ReadClientValue(body, cardPos) || !ReadClientValue(body, target) || !ReadClientValue(body, insurance) ||
      !ReadClientValue(body, insuranceCount) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const Kt::GUID& session = step.key.SessionGuid;
  const QdBase_Item card = m_kBags.At(session, cardPos);
  const QdBase_Item before = m_kBags.At(session, target);
  if (card.IsEmpty() || before.IsEmpty()) {
    step.Log("card fitting of " + PosText(cardPos) + " into " + PosText(target) + " refused: nothing lies there");
    SendResult(step, kNoItem, card.ItemNo());
    return WorldAnswer::Taken;
  }
  for (int32_t socket = 1; socket <= SocketRequest::kSockets; ++socket) {
    // The card number depends on the socket as well as on the card item, so it is looked up again
    // for each socket, counted from 1. A 0 means the table has no card for this pair, and the
    // search moves on even if the socket is open and empty.
    const uint32_t number = m_kCards.CardOf(socket, card.ItemNo());
    const SEnchantInfo& sockets = before.EnchantInfo();
    if (number == 0 || sockets.GetSocketState(socket) != SocketRequest::kOpen || sockets.GetSocketCard(socket) != 0) {
      continue;
    }
    // The change goes into a second copy because the event below needs the item as it was and as
    // it is now.
    QdBase_Item after = before;
    after.EnchantInfo().SetSocketCard(socket, number);
    m_kBags.Place(session, target, after);
    std::vector<QdItemChangeEvent> events = {ChangedInPlace(target, before, after)};
    // Runs after the target is placed and is handed the same event list, so one packet can report
    // the used card together with the changed item.
    UseOneAt(session, m_kBags, cardPos, events);
    step.Log("card item " + std::to_string(card.ItemNo()) + " fitted into socket " + std::to_string(socket) +
             " of item " + std::to_string(before.ItemNo()) + " at " + PosText(target) + " as card " +
             std::to_string(number) + ", " + std::to_string(insuranceCount) + " of insurance item " +
             std::to_string(insurance) + " added (17109, 12348)");
    SendResult(step, kFitted, card.ItemNo());
    step.Send(MakeItemChange(step.character.guid, events));
    return WorldAnswer::Taken;
  }
  step.Log("card fitting of item " + std::to_string(card.ItemNo()) + " into item " + std::to_string(before.ItemNo()) +
           " at " + PosText(target) + " refused: no open, empty socket takes it");
  SendResult(step, kNoSocket, card.ItemNo());
  return WorldAnswer::Taken;
}

void CardFit::SendResult(WorldStep& step, int32_t code, int32_t cardItemNo) {
  Kt::Stream result(kCardFitResult);
  result.Push(code);
  result.Push(static_cast<uint8_t>(code == kFitted ? 1 : 0));
  result.Push(cardItemNo);
  step.Send(std::move(result));
}

}  // namespace testserver
