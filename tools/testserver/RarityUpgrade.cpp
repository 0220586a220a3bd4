#include "tools/testserver/RarityUpgrade.h"

#include <algorithm>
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

constexpr int kOptionLines = 4;
constexpr uint8_t kNoFlag = 0;

// A registration flag is 0 or 1, followed by its position.
bool ReadFlaggedPos(Kt::Stream& body, SItemPos& pos) {
  uint8_t flag = 0;
  return ReadClientValue(body, flag) && flag <= 1 && ReadClientValue(body, pos);
}

}  // namespace

void RarityUpgrade::Register(WorldPacketTable& table) {
  table.Add(kRarityUpgrade, [this](WorldStep& step, Kt::Stream& body) { return OnUpgrade(step, body); });
}

WorldAnswer RarityUpgrade::OnUpgrade(WorldStep& step, Kt::Stream& body) {
  Kt::GUID npc;
  int32_t element = 0;
  SItemPos target, insure, grade;
  if (!ReadClientValue(body, npc) || !ReadClientValue(body, element) || !ReadClientValue(body, target) ||
      !ReadFlaggedPos(body, insure) || !ReadFlaggedPos(body, grade) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const QdBase_Item before = m_kBags.At(step.key.SessionGuid, target);
  if (before.IsEmpty()) {
    step.Log("rarity upgrade at " + PosText(target) + " refused: nothing lies there");
    SendResult(step, kNotUpgradable);
    return WorldAnswer::Taken;
  }
  int line = 1;
  while (line <= kOptionLines && before.EnchantInfo().GetOptionType(line) != 0) ++line;
  if (line > kOptionLines) {
    step.Log("rarity upgrade at " + PosText(target) + " refused: item " + std::to_string(before.ItemNo()) +
             " has no option line left");
    SendResult(step, kNoLineLeft);
    return WorldAnswer::Taken;
  }
  QdBase_Item after = before;
  after.EnchantInfo().SetOption(line, kOptionKind, kOptionLevel);
  after.EnchantInfo().SetRarity(std::min(before.EnchantInfo().GetRarity() + kRarityStep, kMaxRarity));
  m_kBags.Place(step.key.SessionGuid, target, after);
  step.Log("rarity upgrade of item " + std::to_string(before.ItemNo()) + " at " + PosText(target) +
           ": option line " + std::to_string(line) + " (13000, 12348)");
  SendResult(step, kUpgraded);
  step.Send(MakeItemChange(step.character.guid, {ChangedInPlace(target, before, after)}, kRarityUpgradeCause));
  return WorldAnswer::Taken;
}

void RarityUpgrade::SendResult(WorldStep& step, int32_t code) {
  Kt::Stream result(kRarityUpgradeResult);
  result.Push(code);
  result.Push(kNoFlag);
  step.Send(std::move(result));
}

}  // namespace testserver
