#include "tools/testserver/RarityBuildUp.h"

#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr int32_t kLines = 4;

}  // namespace

void RarityBuildUp::Register(WorldPacketTable& table) {
  table.Add(kRarityBuildUp, [this](WorldStep& step, Kt::Stream& body) { return OnBuildUp(step, body); });
}

WorldAnswer RarityBuildUp::OnBuildUp(WorldStep& step, Kt::Stream& body) {
  SItemPos material, target;
  int32_t line = -1;
  if (!ReadClientValue(body, material) || !ReadClientValue(body, target) || !ReadClientValue(body, line) ||
      !AtBodyEnd(body) || line < 0 || line >= kLines) {
    return WorldAnswer::Malformed;
  }
  const int slot = line + 1;
  if (const int32_t code = Refusal(step, material, target, slot)) {
    SendRefusal(step, code);
    return WorldAnswer::Taken;
  }
  const Kt::GUID& session = step.key.SessionGuid;
  const QdBase_Item before = m_kBags.At(session, target);
  QdBase_Item after = before;
  const uint32_t level = before.EnchantInfo().GetOptionLevel(slot) + 1;
  after.EnchantInfo().SetOption(slot, before.EnchantInfo().GetOptionType(slot), level);
  m_kBags.Place(session, target, after);
  std::vector<QdItemChangeEvent> events = {ChangedInPlace(target, before, after)};
  const QdBase_Item crystal = m_kBags.At(session, material);
  QdBase_Item left = crystal;
  if (crystal.Count() > 1) {
    left.SetCount(static_cast<uint16_t>(crystal.Count() - 1));
  } else {
    left = QdBase_Item(QdBase_Item::Cleared{});
  }
  m_kBags.Place(session, material, left);
  events.push_back(PositionChange(material, crystal, left));
  step.Send(MakeItemChange(step.character.guid, events, kNoChangeCause));
  Kt::Stream result(kRarityBuildUpResult);
  result.Push(kRaised);
  result.Push(line);
  result.Push(static_cast<int32_t>(level));
  step.Send(std::move(result));
  step.Log("rarity build-up of item " + std::to_string(before.ItemNo()) + " at " + PosText(target) + ": line " +
           std::to_string(line) + " to level " + std::to_string(level) + " with " + PosText(material) +
           " (12348, 17766)");
  return WorldAnswer::Taken;
}

int32_t RarityBuildUp::Refusal(WorldStep& step, const SItemPos& material, const SItemPos& target, int slot) const {
  const std::string at = "rarity build-up at " + PosText(target) + " refused: ";
  const QdBase_Item item = m_kBags.At(step.key.SessionGuid, target);
  if (item.IsEmpty()) {
    step.Log(at + "nothing lies there");
    return kNoTarget;
  }
  if (m_kBags.At(step.key.SessionGuid, material).IsEmpty()) {
    step.Log(at + "no material at " + PosText(material));
    return kNoMaterial;
  }
  if (item.EnchantInfo().GetOptionType(slot) == 0) {
    step.Log(at + "line " + std::to_string(slot - 1) + " holds no option");
    return kNoOption;
  }
  if (item.EnchantInfo().GetOptionLevel(slot) >= kMaxLevel) {
    step.Log(at + "line " + std::to_string(slot - 1) + " is at level " + std::to_string(kMaxLevel));
    return kHighestLevel;
  }
  return 0;
}

void RarityBuildUp::SendRefusal(WorldStep& step, int32_t code) {
  Kt::Stream result(kRarityBuildUpResult);
  result.Push(code);
  step.Send(std::move(result));
}

}  // namespace testserver
