/*
 * Both requests run through OnSealWork and differ only in the mark wanted and the result's packet
 * type. It reads the two items, settles on a code, sends that code, and on success alone passes
 * the changed copy to ChangeInPlace. So the client hears the result before the item change, and a
 * refusal leaves the bags untouched.
 */
#include "tools/testserver/ItemSeal.h"

#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

void ItemSeal::Register(WorldPacketTable& table) {
  table.Add(kUnseal, [this](WorldStep& step, Kt::Stream& body) { return OnSealWork(step, body, false, kUnsealResult); });
  table.Add(kSeal, [this](WorldStep& step, Kt::Stream& body) { return OnSealWork(step, body, true, kSealResult); });
}

WorldAnswer ItemSeal::OnSealWork(WorldStep& step, Kt::Stream& body, bool seal, uint16_t resultType) {
  SItemPos scrollPos, targetPos;
  if (!ReadClientValue(body, scrollPos) || !ReadClientValue(body, targetPos) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const std::string work = seal ? "sealing" : "unsealing";
  const Kt::GUID& session = step.key.SessionGuid;
  const QdBase_Item scroll = m_kBags.At(session, scrollPos);
  const QdBase_Item before = m_kBags.At(session, targetPos);
  int32_t code = kDone;
  // The scroll is tested first, so with both places empty the log names the scroll's; the client
  // gets the same code for either.
  if (scroll.IsEmpty()) {
    step.Log(work + " at " + PosText(targetPos) + " refused: no scroll at " + PosText(scrollPos));
    code = kItemNotFound;
  } else if (before.IsEmpty()) {
    step.Log(work + " at " + PosText(targetPos) + " refused: nothing lies there");
    code = kItemNotFound;
  } else if (before.EnchantInfo().IsSealed() == seal) {
    // Sealing an item already sealed, or unsealing one without the seal, lands here: its state
    // equals the one asked for.
    step.Log(work + " at " + PosText(targetPos) + " refused: item " + std::to_string(before.ItemNo()) +
             (seal ? " is sealed" : " is not sealed"));
    code = kCannotModify;
  }
  Kt::Stream result(resultType);
  result.Push(code);
  step.Send(std::move(result));
  if (code != kDone) return WorldAnswer::Taken;
  // before stays as it was, because ChangeInPlace takes both the old and the new item.
  QdBase_Item after = before;
  after.EnchantInfo().SetSealMarkB(seal);
  step.Log(work + " of item " + std::to_string(before.ItemNo()) + " at " + PosText(targetPos) + " with item " +
           std::to_string(scroll.ItemNo()) + " at " + PosText(scrollPos) + " (" + std::to_string(resultType) +
           ", 12348)");
  ChangeInPlace(step, m_kBags, targetPos, before, after);
  return WorldAnswer::Taken;
}

}  // namespace testserver
