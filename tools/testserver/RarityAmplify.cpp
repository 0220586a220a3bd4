#include "tools/testserver/RarityAmplify.h"

#include <utility>

#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

bool IsNone(const SItemPos& pos) { return pos == SItemPos(); }

// The next level of the item's amplify level.
int32_t NextLevel(const QdBase_Item& item) { return static_cast<int32_t>(item.EnchantInfo().GetAmplifyLevel()) + 1; }

}  // namespace

void RarityAmplify::Register(WorldPacketTable& table) {
  table.Add(kRarityAmplify, [this](WorldStep& step, Kt::Stream& body) { return OnAmplify(step, body); });
}

WorldAnswer RarityAmplify::OnAmplify(WorldStep& step, Kt::Stream& body) {
  SItemPos target, insurance;
  if (!ReadClientValue(body, target) || !ReadClientValue(body, insurance) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  if (const int32_t code = Refusal(step, target, insurance)) {
    SendRefusal(step, code);
    return WorldAnswer::Taken;
  }
  const Kt::GUID& session = step.key.SessionGuid;
  const QdBase_Item before = m_kBags.At(session, target);
  const int32_t level = NextLevel(before);
  std::vector<QdItemChangeEvent> events;
  TakeCost(step, *m_kCosts.Find(before.ItemNo(), level), insurance, events);
  QdBase_Item after = before;
  after.EnchantInfo().SetAmplifyLevel(static_cast<uint32_t>(level));
  m_kBags.Place(session, target, after);
  events.insert(events.begin(), ChangedInPlace(target, before, after));
  step.Send(MakeItemChange(step.character.guid, events, kNoChangeCause));
  Kt::Stream result(kRarityAmplifyResult);
  result.Push(kAmplified);
  result.Push(uint8_t{0});
  after.WriteToPacket(result);
  step.Send(std::move(result));
  step.Log("rarity amplify of item " + std::to_string(before.ItemNo()) + " at " + PosText(target) + " to level " +
           std::to_string(level) + (IsNone(insurance) ? std::string() : ", insured from " + PosText(insurance)) +
           " (12348, 17768)");
  return WorldAnswer::Taken;
}

int32_t RarityAmplify::Refusal(WorldStep& step, const SItemPos& target, const SItemPos& insurance) const {
  const std::string at = "rarity amplify at " + PosText(target) + " refused: ";
  const Kt::GUID& session = step.key.SessionGuid;
  const QdBase_Item item = m_kBags.At(session, target);
  if (item.IsEmpty()) {
    step.Log(at + "nothing lies there");
    return kNoItem;
  }
  const SEnchantInfo& enchant = item.EnchantInfo();
  if (enchant.IsBinding() || enchant.IsSealMarkA() || enchant.IsSealMarkB()) {
    step.Log(at + "the item is bound or sealed");
    return kCannotAmplify;
  }
  const int32_t level = NextLevel(item);
  const DemoAmplifyCost* cost = m_kCosts.Find(item.ItemNo(), level);
  if (cost == nullptr) {
    step.Log(at + "item " + std::to_string(item.ItemNo()) + " has no amplify level " + std::to_string(level));
    return kLastLevel;
  }
  if (HeldCount(session, m_kBags, DemoAmplifyCosts::kStoneNo) < cost->stoneCount) {
    step.Log(at + "fewer than " + std::to_string(cost->stoneCount) + " amplify stones");
    return kFewStones;
  }
  if (cost->materialCount > 0 && HeldCount(session, m_kBags, cost->materialNo) < cost->materialCount) {
    step.Log(at + "fewer than " + std::to_string(cost->materialCount) + " of item " +
             std::to_string(cost->materialNo));
    return kFewMaterial;
  }
  if (!IsNone(insurance) &&
      (cost->insureNo == 0 || m_kBags.At(session, insurance).IsEmpty() ||
       m_kBags.At(session, insurance).ItemNo() != cost->insureNo)) {
    step.Log(at + "no insurance at " + PosText(insurance));
    return kNoInsurance;
  }
  return 0;
}

void RarityAmplify::TakeCost(WorldStep& step, const DemoAmplifyCost& cost, const SItemPos& insurance,
                             std::vector<QdItemChangeEvent>& events) {
  // The counts were checked: the takes cannot fall short.
  TakeHeld(step, m_kBags, "rarity amplify", DemoAmplifyCosts::kStoneNo, cost.stoneCount, events);
  if (cost.materialCount > 0) TakeHeld(step, m_kBags, "rarity amplify", cost.materialNo, cost.materialCount, events);
  if (!IsNone(insurance)) UseOneAt(step.key.SessionGuid, m_kBags, insurance, events);
}

void RarityAmplify::SendRefusal(WorldStep& step, int32_t code) {
  Kt::Stream result(kRarityAmplifyResult);
  result.Push(code);
  result.Push(uint8_t{0});
  step.Send(std::move(result));
}

}  // namespace testserver
