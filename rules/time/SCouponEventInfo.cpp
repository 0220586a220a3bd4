/*
 * Carries coupon events to and from a stream, field by field in one order that reader and writer
 * share.
 */
#include "rules/time/SCouponEventInfo.h"

#include "rules/time/RecordList.h"

bool SCouponEventInfo::ReadFromPacket(Kt::Stream& stream) {
  bool ok = stream.Pop(iEventNo) && stream.Pop(iType) && stream.Pop(kTitle) && stream.Pop(kContent) &&
            stream.Pop(&kStartTime, sizeof(kStartTime)) && stream.Pop(&kEndTime, sizeof(kEndTime)) &&
            stream.Pop(iValue) && stream.Pop(aiItemNo, sizeof(aiItemNo)) && stream.Pop(abyExtra, sizeof(abyExtra)) &&
            stream.Pop(akGuid, sizeof(akGuid));
  // Once a pop has failed, ok keeps the later texts from being read, so they stay as they were.
  for (std::wstring& text : akText) ok = ok && stream.Pop(text);
  return ok;
}

void SCouponEventInfo::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(iEventNo);
  stream.Push(iType);
  stream.Push(kTitle);
  stream.Push(kContent);
  stream.Push(&kStartTime, sizeof(kStartTime));
  stream.Push(&kEndTime, sizeof(kEndTime));
  stream.Push(iValue);
  stream.Push(aiItemNo, sizeof(aiItemNo));
  stream.Push(abyExtra, sizeof(abyExtra));
  stream.Push(akGuid, sizeof(akGuid));
  for (const std::wstring& text : akText) stream.Push(text);
}

// The smallest size of 148 is 4+4 for the numbers, 4+4 for two empty texts, 16+16, 4, 12, 24, 48
// and 3*4.
bool SCouponEventInfo::ReadList(Kt::Stream& stream, std::vector<SCouponEventInfo>& out) {
  return ReadRecordList(stream, out, kMinSize);
}
