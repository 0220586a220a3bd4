/*
 * Carries the event view's item records to and from a stream, singly or as counted lists.
 */
#include "rules/time/SCouponEventItem.h"

#include "rules/time/RecordList.h"

bool SCouponEventItem::ReadFromPacket(Kt::Stream& stream) {
  return stream.Pop(iItemRecordNo) && stream.Pop(iEventNo) && stream.Pop(kText) && stream.Pop(aiValue);
}

void SCouponEventItem::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(iItemRecordNo);
  stream.Push(iEventNo);
  stream.Push(kText);
  stream.Push(aiValue);
}

// The smallest record is 4+4+4+40 = 52 bytes, so a count of 10 needs 520 bytes left before the
// list is sized.
bool SCouponEventItem::ReadList(Kt::Stream& stream, std::vector<SCouponEventItem>& out) {
  return ReadRecordList(stream, out, kMinSize);
}

void SCouponEventItem::WriteList(Kt::Stream& stream, const std::vector<SCouponEventItem>& items) {
  WriteRecordList(stream, items);
}
