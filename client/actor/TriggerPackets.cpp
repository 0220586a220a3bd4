/*
 * Builds the trigger request field by field and reads the shine-stone notice after checking its
 * length.
 */
#include "client/actor/TriggerPackets.h"

namespace {

// 16 bytes of GUID and 4 of item number.
constexpr uint32_t kShineStoneNotifySize = 20;

}  // namespace

Kt::Stream MakeTriggerRequest(int32_t kind, const Kt::GUID& guid, int32_t value) {
  Kt::Stream packet(PT_C_M_REQ_TRIGGER);
  packet.Push(kind);
  packet.Push(guid);
  packet.Push(value);
  return packet;
}

bool ReadShineStoneNotify(Kt::Stream& packet, SShineStoneNotify& out) {
  if (packet.RemainSize() < kShineStoneNotifySize) return false;
  packet.Pop(out.kGuid);
  packet.Pop(out.iItemNo);
  return true;
}
