/*
 * Writes and reads the movement packet bodies field by field, so the order of the Push and Pop
 * calls is the wire layout. The readers check the remaining size before the first Pop, which
 * leaves the output untouched when a body is too short.
 */
#include "client/actor/MovePackets.h"

namespace {

// GUID 16, direction 1, term 4 and point 12 bytes make 33; the other body is a kind byte, the GUID
// and the point, 29.
constexpr uint32_t kDirectionNotifySize = 33;
constexpr uint32_t kUnitPosChangeSize = 29;

void PushPoint(Kt::Stream& packet, const NiPoint3& point) {
  packet.Push(point.x);
  packet.Push(point.y);
  packet.Push(point.z);
}

NiPoint3 PopPoint(Kt::Stream& packet) {
  float values[3] = {};
  packet.Pop(values);
  return NiPoint3(values[0], values[1], values[2]);
}

}  // namespace

Kt::Stream MakeDirectionUpdate(const SDirectionUpdate& update) {
  Kt::Stream packet(PT_C_M_REQ_UPDATE_DIRECTION);
  packet.Push(update.byDirection);
  packet.Push(update.kMovingDir);
  packet.Push(update.kPathNormal);
  packet.Push(update.dwTerm);
  PushPoint(packet, update.kPos);
  return packet;
}

bool ReadDirectionNotify(Kt::Stream& packet, SDirectionNotify& out) {
  if (packet.RemainSize() < kDirectionNotifySize) return false;
  packet.Pop(out.kGuid);
  packet.Pop(out.byDirection);
  packet.Pop(out.dwTerm);
  out.kPos = PopPoint(packet);
  return true;
}

Kt::Stream MakeWallStuckReport(bool movable, const NiPoint3& actorPos) {
  Kt::Stream packet(PT_C_M_NFY_WALL_STUCK);
  packet.Push(static_cast<uint8_t>(movable ? 1 : 0));
  // Only the height changes: an actor at z 100 is reported at z 75, while the other two writers
  // send the position unshifted.
  PushPoint(packet, actorPos - NiPoint3(0.0f, 0.0f, kFeetBelowPosition));
  return packet;
}

Kt::Stream MakeBlowStatusReport(const Kt::GUID& pilot, const NiPoint3& actorPos, bool continued, bool knockDown) {
  Kt::Stream packet(PT_C_M_NFY_BLOW_STATUS);
  packet.Push(pilot);
  PushPoint(packet, actorPos);
  packet.Push(static_cast<uint8_t>(continued ? 1 : 0));
  packet.Push(static_cast<uint8_t>(knockDown ? 1 : 0));
  return packet;
}

bool ReadUnitPosChange(Kt::Stream& packet, SUnitPosChange& out) {
  if (packet.RemainSize() < kUnitPosChangeSize) return false;
  packet.Pop(out.byKind);
  packet.Pop(out.kGuid);
  out.kPos = PopPoint(packet);
  return true;
}
