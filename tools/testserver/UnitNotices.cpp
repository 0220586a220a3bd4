/*
 * Builds the packets that tell a client about units. Each maker opens a stream with its packet
 * number and pushes the fields one by one, so the order and the types of the pushes are the
 * packet's layout: a swapped line or a changed integer width shifts what follows it. Nothing is
 * kept between calls and nothing is sent here; the caller gets the stream. Actions of units the
 * server moves go through the same maker as actions described by a request.
 */
#include "tools/testserver/UnitNotices.h"

#include "base/text/TimeStamp.h"
#include "rules/skills/QdActionResultVector.h"
#include "rules/units/CUnit.h"
#include "tools/testserver/ActionRequest.h"
#include "tools/testserver/RoadPackets.h"

namespace testserver {

namespace {

// The ability changes are plain changes, not effect sums; the revival is
// shown with its effect.
constexpr uint8_t kPlainChange = 1;
constexpr uint8_t kRevivalShown = 1;

void PushPoint(Kt::Stream& packet, const POINT3& point) {
  packet.Push(point.x);
  packet.Push(point.y);
  packet.Push(point.z);
}

}  // namespace

// The header fields are copied from the action unchecked and unchanged, its start included: a
// caller that holds a unit's centre must lower it first, as MakeUnitAction does.
Kt::Stream MakeActionNotice(const ActionRequest& action, const QdActionResultVector& results) {
  Kt::Stream packet(kActionNotice);
  packet.Push(action.guid);
  packet.Push(action.enable);
  packet.Push(action.direction);
  for (float axis : action.start) packet.Push(axis);
  packet.Push(action.term);
  packet.Push(action.actionNo);
  packet.Push(action.instance);
  packet.Push(action.actionParam);
  packet.Push(action.timeStamp);
  packet.Push(action.unitState);
  packet.Push(uint32_t{0});  // extra value
  PushPoint(packet, POINT3());  // no unit position
  results.WriteToPacket(packet);
  packet.Push(uint8_t{0});  // no action packet
  return packet;
}

// Fills a request as if the unit had asked for the action itself; the fields not set here keep the
// defaults of ActionRequest. A centre at z 100 gives a start at z 75.
Kt::Stream MakeUnitAction(const Kt::GUID& unit, uint32_t actionNo, uint8_t codes, const POINT3& place,
                          uint32_t instance, uint32_t timeStamp, uint32_t term) {
  ActionRequest action;
  action.term = term;
  action.guid = unit;
  action.enable = 1;
  action.direction = codes;
  action.start[0] = place.x;
  action.start[1] = place.y;
  action.start[2] = place.z - kStartBelowPlace;
  action.actionNo = actionNo;
  action.instance = instance;
  action.timeStamp = timeStamp;
  return MakeActionNotice(action, QdActionResultVector());
}

Kt::Stream MakeDirectionUpdate(const Kt::GUID& unit, uint8_t codes, const POINT3& place) {
  Kt::Stream packet(kDirectionNotice);
  packet.Push(unit);
  packet.Push(codes);
  packet.Push(uint32_t{0});  // term
  // The centre goes out as it is here, not lowered by kStartBelowPlace as in the action notice and
  // the position change.
  PushPoint(packet, place);
  return packet;
}

Kt::Stream MakePlaceChange(const Kt::GUID& unit, const POINT3& place) {
  Kt::Stream packet(kPlaceChange);
  packet.Push(uint8_t{0});  // an ordinary move
  packet.Push(unit);
  PushPoint(packet, POINT3(place.x, place.y, place.z - kStartBelowPlace));
  return packet;
}

Kt::Stream MakeAddUnit(CUnit& unit, uint16_t flags) {
  Kt::Stream packet(kAddUnits);
  packet.Push(uint32_t{1});
  unit.WriteToPacket(packet, flags);
  return packet;
}

Kt::Stream MakeRemoval(const Kt::GUID& unit) {
  Kt::Stream packet(kRemoveUnits);
  packet.Push(uint32_t{1});
  packet.Push(unit);
  return packet;
}

Kt::Stream MakeEffectAdded(const Kt::GUID& unit, int32_t effectNo, const Kt::GUID& caster, uint32_t instance) {
  Kt::Stream packet(kEffectAdded);
  packet.Push(unit);
  packet.Push(int32_t{0});  // key
  packet.Push(effectNo);
  packet.Push(caster);
  packet.Push(static_cast<int32_t>(instance));
  packet.Push(int32_t{0});   // value
  packet.Push(uint32_t{0});  // start
  packet.Push(uint32_t{0});  // end
  packet.Push(Kt::TimeStamp());
  return packet;
}

Kt::Stream MakeEffectRemoved(const Kt::GUID& unit, int32_t effectNo) {
  Kt::Stream packet(kEffectRemoved);
  packet.Push(unit);
  packet.Push(effectNo);
  return packet;
}

// The number of changes travels in one byte, so one call can tell at most 255 of them. Each is a
// 16-bit type followed by its 32-bit value.
Kt::Stream MakeAbilityChanges(const Kt::GUID& player, std::initializer_list<std::pair<uint16_t, int32_t>> changes) {
  Kt::Stream packet(kAbilityChanges);
  packet.Push(player);
  packet.Push(kPlainChange);
  packet.Push(static_cast<uint8_t>(changes.size()));
  for (const auto& [type, value] : changes) {
    packet.Push(type);
    packet.Push(value);
  }
  return packet;
}

Kt::Stream MakeRevival(const Kt::GUID& player, int32_t hp, int32_t mp) {
  Kt::Stream packet(kRevival);
  packet.Push(player);
  packet.Push(hp);
  packet.Push(mp);
  packet.Push(kRevivalShown);
  return packet;
}

// The casts cut the fraction off toward zero: 12.9 is shown as 12 and -0.5 as 0.
std::string PlaceText(const POINT3& place) {
  return "(" + std::to_string(static_cast<int64_t>(place.x)) + ", " + std::to_string(static_cast<int64_t>(place.y)) +
         ", " + std::to_string(static_cast<int64_t>(place.z)) + ")";
}

}  // namespace testserver
