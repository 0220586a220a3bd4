/*
 * Lays a box where a monster fell and gives its item to the player who picks it up. Drop makes the
 * box as a unit just long enough to write its notice, then keeps only its GUID and item in
 * m_kLying under the session. OnPickUp asks Refusal first, puts the item into the bag and only
 * then forgets the box, so a full bag loses nothing.
 */
#include "tools/testserver/MonsterDrop.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/QdItemWrapper.h"
#include "rules/units/QdGroundItemBox.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"
#include "tools/testserver/UnitNotices.h"

namespace testserver {

namespace {

// The box's record as the add-unit notice lists it: no effects, no speed.
constexpr uint16_t kBoxRecordFlags = 0;

Kt::Stream MakePickUpAnswer(const Kt::GUID& looter, const Kt::GUID& box) {
  Kt::Stream packet(kPickUpAnswer);
  packet.Push(looter);
  packet.Push(box);
  return packet;
}

}  // namespace

void MonsterDrop::Register(WorldPacketTable& table) {
  table.Add(kPickUpRequest, [this](WorldStep& step, Kt::Stream& body) { return OnPickUp(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kLying.erase(session); });
}

// Takes the unit vector towards the striker, turns it and goes 50 along it. With the monster at
// (0, 0) and the striker at (100, 0), the way (1, 0) turns into (0.6, -0.8) and the box lies at
// (30, -40).
POINT3 MonsterDrop::BoxPlace(const POINT3& fell, const POINT3& striker) {
  const double dx = double{striker.x} - fell.x, dy = double{striker.y} - fell.y;
  const double distance = std::hypot(dx, dy);
  // At distance 0 the division has no meaning, so the way (1, 0) is taken instead and turned like
  // any other.
  const double wayX = distance > 0.0 ? dx / distance : 1.0, wayY = distance > 0.0 ? dy / distance : 0.0;
  constexpr double kCos = 0.6, kSin = 0.8;
  const double asideX = wayX * kCos + wayY * kSin, asideY = -wayX * kSin + wayY * kCos;
  return POINT3(static_cast<float>(fell.x + asideX * kBoxAside), static_cast<float>(fell.y + asideY * kBoxAside),
                fell.z);
}

void MonsterDrop::Drop(WorldStep& step, const POINT3& fell, const POINT3& striker) {
  const POINT3 place = BoxPlace(fell, striker);
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  Kt::GUID guid;
  guid.Generate();
  auto* box = dynamic_cast<QdGroundItemBox*>(factory.CreateUnit(UT_GROUNDBOX, guid));
  if (box == nullptr) {
    step.Log("no drop box: the unit factory makes none");
    return;
  }
  QdBase_Item item;
  item.SetItemNo(m_iItem);
  item.SetCount(1);
  box->AddItem(item);
  box->SetOwners({step.character.guid});
  box->SetPos(place);
  step.Send(MakeAddUnit(*box, kBoxRecordFlags));
  // The GUID and the item are stored, and the log line written, before the unit is released, as
  // box must not be used after that.
  m_kLying[step.key.SessionGuid].emplace(box->GetID(), item);
  step.Log("the monster drops the box " + MB(box->GetID().str()) + " holding item " + std::to_string(m_iItem) + " (60)");
  factory.ReleaseUnit(box);
  factory.ReleaseFlush();
}

WorldAnswer MonsterDrop::OnPickUp(WorldStep& step, Kt::Stream& body) {
  Kt::GUID looter, box;
  if (!ReadClientValue(body, looter) || !ReadClientValue(body, box) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const std::string refusal = Refusal(step, looter, box);
  if (!refusal.empty()) {
    step.Log("pick-up of " + MB(box.str()) + " refused: " + refusal);
    return WorldAnswer::Taken;
  }
  auto& lying = m_kLying[step.key.SessionGuid];
  // Refusal has found the box in this session's map, so at cannot throw. The item is copied, as
  // the erase below destroys the stored one.
  const QdBase_Item item = lying.at(box);
  const std::optional<SItemPos> slot = m_kBags.Put(step.key.SessionGuid, item);
  if (!slot) {
    step.Log("pick-up of " + MB(box.str()) + " refused: the bag of other items is full; the box stays");
    return WorldAnswer::Taken;
  }
  lying.erase(box);
  step.Send(MakePickUpAnswer(looter, box));
  GiveItem(step, item, *slot);
  // The removal waits until the box has opened, but the box is already out of m_kLying, so a
  // second request in the meantime is refused.
  step.Send(MakeRemoval(box), kBoxOpenMs);
  step.Log("the player picks up the box " + MB(box.str()) + ": item " + std::to_string(m_iItem) +
           " into the inventory (12369, 12348); the box goes in " + std::to_string(kBoxOpenMs) + " ms (12336)");
  return WorldAnswer::Taken;
}

// The walk over all sessions only picks the wording: the player's own box has returned before it,
// so a match there belongs to another session.
std::string MonsterDrop::Refusal(const WorldStep& step, const Kt::GUID& looter, const Kt::GUID& box) const {
  if (looter != step.character.guid) return "the looter " + MB(looter.str()) + " is not the player";
  const auto lying = m_kLying.find(step.key.SessionGuid);
  if (lying != m_kLying.end() && lying->second.count(box) != 0) return "";
  for (const auto& [session, boxes] : m_kLying) {
    if (boxes.count(box) != 0) return "the box is another player's";
  }
  return "no such box lies on the map";
}

void MonsterDrop::GiveItem(WorldStep& step, const QdBase_Item& item, const SItemPos& slot) {
  const QdItemChangeEvent event(QdItemChangeEvent::kInserted, kCountChange, Kt::GUID(), Kt::GUID(), QdItemWrapper(),
                                QdItemWrapper(item, slot));
  step.Send(MakeItemChange(step.character.guid, {event}));
}

}  // namespace testserver
