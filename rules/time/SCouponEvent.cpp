/*
 * Moves event view entries between memory and a stream and tells whether one is current. The
 * reader takes the fields in exactly the writer's order, since the stream carries no field names;
 * change both together.
 */
#include "rules/time/SCouponEvent.h"

#include "base/util/FileTime.h"
#include "base/util/TimeUnits.h"
#include "rules/time/RecordList.h"

namespace {

uint64_t Seconds(const Kt::PackedTime& time) {
  uint64_t seconds = 0;
  SystemTimeToTimeUnits(time.ToSystemTime(), seconds, Kt::kTicksPerSecond);
  return seconds;
}

}  // namespace

// Both times are reduced to whole seconds first. A period ending at 12:00:10 still holds at
// 12:00:10, not at 12:00:11.
bool SCouponEvent::IsCurrent(const Kt::PackedTime& now) const {
  const uint64_t at = Seconds(now);
  return Seconds(kBegin) <= at && at <= Seconds(kEnd);
}

bool SCouponEvent::ReadFromPacket(Kt::Stream& stream) {
  return stream.Pop(iEventNo) && stream.Pop(kBegin) && stream.Pop(kEnd) && stream.Pop(kTitle) &&
         stream.Pop(kContent);
}

void SCouponEvent::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(iEventNo);
  stream.Push(kBegin);
  stream.Push(kEnd);
  stream.Push(kTitle);
  stream.Push(kContent);
}

bool SCouponEvent::ReadList(Kt::Stream& stream, std::vector<SCouponEvent>& out) {
  return ReadRecordList(stream, out, kMinSize);
}

void SCouponEvent::WriteList(Kt::Stream& stream, const std::vector<SCouponEvent>& events) {
  WriteRecordList(stream, events);
}
