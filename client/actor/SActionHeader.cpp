/*
 * Moves the action header to and from packets: the shorter notification is read field by field,
 * while writing sends the whole struct, so member order and packing are the wire layout.
 */
#include "client/actor/SActionHeader.h"

#include <cmath>

#include "base/text/Stream.h"

namespace {

// The notification's fields 1 to 10.
constexpr uint32_t kNotifiedHeaderSize = 51;

}  // namespace

int8_t SActionHeader::Quantize(float component) {
  const float scaled = component * 120.0f;
  // NaN fails both comparisons below, and casting it or an out-of-range float to int8_t is
  // undefined, hence the checks before the cast.
  if (std::isnan(scaled)) return 0;
  if (scaled >= 127.0f) return 127;
  if (scaled <= -127.0f) return -127;
  return static_cast<int8_t>(scaled);
}

bool SActionHeader::ReadFromPacket(Kt::Stream& packet) {
  // 16 for the GUID, 1 + 1, 12 for the start, three times 4, 1, then 4 + 4 make 51.
  if (packet.RemainSize() < kNotifiedHeaderSize) return false;
  // Into locals: the header's fields are not aligned for references.
  Kt::GUID guid;
  uint8_t enable = 0, direction = 0, param = 0;
  float start[3] = {};
  uint32_t term = 0, actionNo = 0, instanceID = 0, timeStamp = 0, unitState = 0;
  packet.Pop(guid);
  packet.Pop(enable);
  packet.Pop(direction);
  packet.Pop(start);
  packet.Pop(term);
  packet.Pop(actionNo);
  packet.Pop(instanceID);
  packet.Pop(param);
  packet.Pop(timeStamp);
  packet.Pop(unitState);
  *this = SActionHeader();
  kGuid = guid;
  byEnable = enable;
  byDirection = direction;
  for (int i = 0; i < 3; ++i) kStartPos[i] = start[i];
  dwActionTerm = term;
  dwActionNo = actionNo;
  dwInstanceID = instanceID;
  byActionParam = param;
  dwTimeStamp = timeStamp;
  dwUnitState = unitState;
  return true;
}

void SActionHeader::WriteToPacket(Kt::Stream& packet) const { packet.Push(this, sizeof(*this)); }
