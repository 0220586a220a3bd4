/*
 * Turns an action request into the packet for the map server and reads the action notification
 * back into a struct. The writer and the readers fix the field order by their sequence of pushes
 * and pops, so a change on one side breaks the exchange. The target count comes from one helper,
 * which keeps the count byte and the number of targets written in step.
 */
#include "client/actor/ActionPackets.h"

#include <algorithm>

namespace {

constexpr size_t kMaxTargetsSent = 255;

}  // namespace

// Hidden targets count as 0, and 300 targets give 255, the largest value the count byte holds.
int32_t SentTargetCount(const SActionRequest& request) {
  return request.bTargetsHidden ? 0 : static_cast<int32_t>(std::min(request.kTargets.size(), kMaxTargetsSent));
}

Kt::Stream MakeActionRequest(const SActionRequest& request) {
  Kt::Stream packet(PT_C_M_REQ_ACTION);
  request.kHeader.WriteToPacket(packet);
  packet.Push(request.dwSyncTime);
  packet.Push(request.iFindTarget);
  const auto count = static_cast<size_t>(SentTargetCount(request));
  packet.Push(static_cast<uint8_t>(count));
  for (size_t i = 0; i < count; ++i) {
    packet.Push(request.kTargets[i].kGuid);
    packet.Push(request.kTargets[i].byABVIndex);
  }
  // The flag byte tells the receiver whether extra data follows, so it is written even when there
  // is none.
  packet.Push(static_cast<uint8_t>(request.writeExtra ? 1 : 0));
  if (request.writeExtra) request.writeExtra(packet);
  return packet;
}

bool ReadActionNotify(Kt::Stream& packet, SActionNotify& out) {
  return out.kHeader.ReadFromPacket(packet) && ReadActionNotifyBody(packet, out);
}

bool ReadActionNotifyBody(Kt::Stream& packet, SActionNotify& out) {
  // Both fields are reset before the first read, so a reused struct keeps no old action packet
  // when the body ends early.
  out.bHasActionPacket = false;
  out.kActionPacket.Clear();
  float position[3] = {};
  if (!packet.Pop(out.dwExtraValue) || !packet.Pop(position)) return false;
  out.kUnitPos = NiPoint3(position[0], position[1], position[2]);
  uint8_t hasPacket = 0;
  if (!out.kResults.ReadFromPacket(packet) || !packet.Pop(hasPacket)) return false;
  out.bHasActionPacket = hasPacket != 0;
  if (out.bHasActionPacket) out.kActionPacket.Push(packet);
  return true;
}
