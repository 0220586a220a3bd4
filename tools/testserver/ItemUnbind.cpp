/*
 * Takes the binding off one item. OnUnbind copies both items out of the bags, then runs three
 * tests in turn: a scroll present, a target present, the target bound. Each failure sends its own
 * code and returns before the bags change. When all pass, the result goes out first and the item
 * change follows through ChangeInPlace.
 */
#include "tools/testserver/ItemUnbind.h"

#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

void ItemUnbind::Register(WorldPacketTable& table) {
  table.Add(kUnbind, [this](WorldStep& step, Kt::Stream& body) { return OnUnbind(step, body); });
}

WorldAnswer ItemUnbind::OnUnbind(WorldStep& step, Kt::Stream& body) {
  SItemPos scrollPos, targetPos;
  if (!ReadClientValue(body, scrollPos) || !ReadClientValue(body, targetPos) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const Kt::GUID& session = step.key.SessionGuid;
  const QdBase_Item scroll = m_kBags.At(session, scrollPos);
  const QdBase_Item before = m_kBags.At(session, targetPos);
  if (scroll.IsEmpty()) {
    step.Log("unbinding at " + PosText(targetPos) + " refused: no unbinding item at " + PosText(scrollPos));
    // With no item there is no number to report, so 0 is sent; the later refusals know the scroll
    // and send its number.
    SendResult(step, kInvalidPos, 0);
    return WorldAnswer::Taken;
  }
  if (before.IsEmpty()) {
    step.Log("unbinding at " + PosText(targetPos) + " refused: nothing lies there");
    SendResult(step, kItemNotFound, scroll.ItemNo());
    return WorldAnswer::Taken;
  }
  if (!before.EnchantInfo().IsBinding()) {
    step.Log("unbinding at " + PosText(targetPos) + " refused: item " + std::to_string(before.ItemNo()) +
             " is not bound");
    SendResult(step, kCannotModify, scroll.ItemNo());
    return WorldAnswer::Taken;
  }
  // The work is done on a copy, as ChangeInPlace takes the item both before and after.
  QdBase_Item after = before;
  after.EnchantInfo().SetBound(false);
  step.Log("unbinding of item " + std::to_string(before.ItemNo()) + " at " + PosText(targetPos) + " with item " +
           std::to_string(scroll.ItemNo()) + " at " + PosText(scrollPos) + " (16264, 12348)");
  SendResult(step, kUnbound, scroll.ItemNo());
  ChangeInPlace(step, m_kBags, targetPos, before, after);
  return WorldAnswer::Taken;
}

void ItemUnbind::SendResult(WorldStep& step, int32_t code, int32_t scrollNo) {
  // Code and number are pushed for refusals too, so both kinds of answer have the same layout.
  Kt::Stream result(kUnbindResult);
  result.Push(code);
  result.Push(scrollNo);
  step.Send(std::move(result));
}

}  // namespace testserver
