#include "tools/testserver/DemoMaking.h"

#include <cstdint>
#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/QdItemWrapper.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr int32_t kShortForm = 0;
// The demo definition's result (demo/tables/item_making.txt): one copper
// ring.
constexpr int32_t kMadeItem = 30502;
constexpr uint16_t kMadeCount = 1;
const SItemPos kMadePlace(PlayerBags::kOtherItems, 15);
// Of no mixer: the client shows the making's own result window.
constexpr uint32_t kNoMixerKind = 0;
constexpr uint32_t kUnused = 0;

// An empty result list: the client opens the mixer's failure window.
void SendFailure(WorldStep& step) {
  Kt::Stream result(kItemMakingResult, uint32_t{0});
  result.Push(kNoMixerKind);
  step.Send(std::move(result));
}

}  // namespace

void DemoMaking::Register(WorldPacketTable& table) {
  table.Add(kItemMaking, [this](WorldStep& step, Kt::Stream& body) { return OnMaking(step, body); });
}

WorldAnswer DemoMaking::OnMaking(WorldStep& step, Kt::Stream& body) {
  int32_t form = 0;
  if (!ReadClientValue(body, form)) return WorldAnswer::Malformed;
  if (form != kShortForm) {
    step.Log("item making of form " + std::to_string(form) + " refused: the demo has no mixer");
    SendFailure(step);
    return WorldAnswer::Taken;
  }
  SItemPos first, second;
  if (!ReadClientValue(body, first) || !ReadClientValue(body, second) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const QdBase_Item before = m_kBags.At(step.key.SessionGuid, kMadePlace);
  // The made item joins its stack or takes the empty place; anything else
  // there stays the player's.
  const bool stacks = before.ItemNo() == kMadeItem && before.Count() <= UINT16_MAX - kMadeCount;
  if (!before.IsEmpty() && !stacks) {
    step.Log("item making refused: " + PosText(kMadePlace) + " holds item " + std::to_string(before.ItemNo()));
    SendFailure(step);
    return WorldAnswer::Taken;
  }
  QdBase_Item after = before;
  if (stacks) {
    after.SetCount(static_cast<uint16_t>(before.Count() + kMadeCount));
  } else {
    after = QdBase_Item();
    after.SetItemNo(kMadeItem);
    after.SetCount(kMadeCount);
  }
  step.Log("item making makes item " + std::to_string(kMadeItem) + " at " + PosText(kMadePlace) + " (14503, 12348)");
  Kt::Stream result(kItemMakingResult);
  result.Push(uint32_t{1});
  result.Push(kUnused);
  after.WriteToPacket(result);
  result.Push(kNoMixerKind);
  step.Send(std::move(result));

  m_kBags.Place(step.key.SessionGuid, kMadePlace, after);
  const QdItemChangeEvent event =
      before.IsEmpty() ? QdItemChangeEvent(QdItemChangeEvent::kInserted, kCountChange, Kt::GUID(), Kt::GUID(),
                                           QdItemWrapper(), QdItemWrapper(after, kMadePlace))
                       : QdItemChangeEvent(QdItemChangeEvent::kChanged, kCountChange, Kt::GUID(), Kt::GUID(),
                                           QdItemWrapper(before, kMadePlace), QdItemWrapper(after, kMadePlace));
  step.Send(MakeItemChange(step.character.guid, {event}));
  return WorldAnswer::Taken;
}

}  // namespace testserver
