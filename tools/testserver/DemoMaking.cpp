#include "tools/testserver/DemoMaking.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/QdItemWrapper.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/ItemUse.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr int32_t kShortForm = 0;
// The demo's one definition (demo/tables/item_making.txt) and its result:
// one copper ring a making.
constexpr int32_t kDemoDefinition = 30501;
constexpr int32_t kMadeItem = 30502;
// What one making of it takes: two copper ores.
constexpr int32_t kMaterial = 30501;
constexpr int64_t kMaterialCount = 2;
// The demo's recipe of that definition: using it opens the client's
// cooking window, which sends the making itself.
constexpr int32_t kRecipeItem = 30503;
// The most makings one request asks for (the cooking's count is capped so).
constexpr int32_t kMostMakings = 10;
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

bool ReadMakingLongForm(Kt::Stream& body, MakingLongForm& form) {
  return ReadClientValue(body, form.recipeType) && ReadClientValue(body, form.definition) &&
         ReadClientValue(body, form.count) && ReadClientValue(body, form.option) && ReadClientValue(body, form.rateUp) &&
         ReadClientValue(body, form.insurance) && AtBodyEnd(body);
}

void DemoMaking::Register(WorldPacketTable& table) {
  table.Add(kItemMaking, [this](WorldStep& step, Kt::Stream& body) { return OnMaking(step, body); });
  table.Add(kItemUse, [this](WorldStep& step, Kt::Stream& body) { return OnRecipeUse(step, body); });
}

WorldAnswer DemoMaking::OnRecipeUse(WorldStep& step, Kt::Stream& body) {
  SItemPos place;
  if (!ReadItemUse(body, place)) return WorldAnswer::Malformed;
  if (m_kBags.At(step.key.SessionGuid, place).ItemNo() != kRecipeItem) return WorldAnswer::NotTaken;
  step.Log("item use of the recipe at " + PosText(place) + ": the cooking window makes the request");
  return WorldAnswer::Taken;
}

WorldAnswer DemoMaking::OnMaking(WorldStep& step, Kt::Stream& body) {
  int32_t form = 0;
  if (!ReadClientValue(body, form)) return WorldAnswer::Malformed;
  if (form == MakingLongForm::kFormWord) return OnLongForm(step, body);
  if (form != kShortForm) {
    step.Log("item making of form " + std::to_string(form) + " refused");
    SendFailure(step);
    return WorldAnswer::Taken;
  }
  SItemPos first, second;
  if (!ReadClientValue(body, first) || !ReadClientValue(body, second) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  Make(step, 1);
  return WorldAnswer::Taken;
}

WorldAnswer DemoMaking::OnLongForm(WorldStep& step, Kt::Stream& body) {
  MakingLongForm longForm;
  if (!ReadMakingLongForm(body, longForm)) return WorldAnswer::Malformed;
  const int32_t definition = longForm.definition, count = longForm.count;
  // The lottery names nothing: its materials decide, and the demo's draw
  // the definition's ring.
  if (definition == 0 && count == 0) {
    step.Log("item lottery draws the demo definition's ring");
    Make(step, 1);
    return WorldAnswer::Taken;
  }
  if (definition != kDemoDefinition || count < 1 || count > kMostMakings) {
    step.Log("item making of definition " + std::to_string(definition) + " times " + std::to_string(count) +
             " refused: the demo makes definition " + std::to_string(kDemoDefinition) + " up to " +
             std::to_string(kMostMakings) + " times");
    SendFailure(step);
    return WorldAnswer::Taken;
  }
  Make(step, static_cast<uint16_t>(count));
  return WorldAnswer::Taken;
}

void DemoMaking::Make(WorldStep& step, uint16_t count) {
  const QdBase_Item before = m_kBags.At(step.key.SessionGuid, kMadePlace);
  // The made item joins its stack or takes the empty place; anything else
  // there stays the player's.
  const bool stacks = before.ItemNo() == kMadeItem && before.Count() <= UINT16_MAX - count;
  if (!before.IsEmpty() && !stacks) {
    step.Log("item making refused: " + PosText(kMadePlace) + " holds item " + std::to_string(before.ItemNo()));
    SendFailure(step);
    return;
  }
  std::vector<QdItemChangeEvent> events;
  if (!TakeHeld(step, m_kBags, "item making", kMaterial, kMaterialCount * count, events)) {
    SendFailure(step);
    return;
  }
  QdBase_Item after = before;
  if (stacks) {
    after.SetCount(static_cast<uint16_t>(before.Count() + count));
  } else {
    after = QdBase_Item();
    after.SetItemNo(kMadeItem);
    after.SetCount(count);
  }
  step.Log("item making makes item " + std::to_string(kMadeItem) + " at " + PosText(kMadePlace) + " (14503, 12348)");
  Kt::Stream result(kItemMakingResult);
  result.Push(uint32_t{1});
  result.Push(kUnused);
  after.WriteToPacket(result);
  result.Push(kNoMixerKind);
  step.Send(std::move(result));

  m_kBags.Place(step.key.SessionGuid, kMadePlace, after);
  events.push_back(
      before.IsEmpty() ? QdItemChangeEvent(QdItemChangeEvent::kInserted, kCountChange, Kt::GUID(), Kt::GUID(),
                                           QdItemWrapper(), QdItemWrapper(after, kMadePlace))
                       : QdItemChangeEvent(QdItemChangeEvent::kChanged, kCountChange, Kt::GUID(), Kt::GUID(),
                                           QdItemWrapper(before, kMadePlace), QdItemWrapper(after, kMadePlace)));
  step.Send(MakeItemChange(step.character.guid, events));
}

}  // namespace testserver
