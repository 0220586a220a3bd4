/*
 * Compares timed event records, tests their windows and carries them through a stream. Equality
 * and the wire form cover different fields, so a new field needs a decision for each.
 */
#include "rules/time/SGameEvent.h"

#include <cstring>

#include "base/text/Stream.h"

// Two records that differ only in kTitle or kText are equal, although both texts travel on the
// wire.
bool SGameEventRecord::operator==(const SGameEventRecord& o) const {
  return iEventNo == o.iEventNo && iKind == o.iKind && kStart == o.kStart && kEnd == o.kEnd && iValue == o.iValue &&
         std::memcmp(aiValue, o.aiValue, sizeof(aiValue)) == 0 && std::memcmp(aiPair, o.aiPair, sizeof(aiPair)) == 0 &&
         akGuid[0] == o.akGuid[0] && akGuid[1] == o.akGuid[1] && akGuid[2] == o.akGuid[2] &&
         akText[0] == o.akText[0] && akText[1] == o.akText[1] && akText[2] == o.akText[2];
}

// Both bounds are strict: at the very instant of kStart or kEnd the event is not active. With both
// null it is active at every time.
bool SGameEventRecord::IsActive(const Kt::TimeStamp& now) const {
  return (kStart.IsNull() || kStart < now) && (kEnd.IsNull() || kEnd > now);
}

bool SGameEventRecord::ReadFromPacket(Kt::Stream& stream) {
  return stream.Pop(iEventNo) && stream.Pop(iKind) && stream.Pop(kTitle) && stream.Pop(kText) && stream.Pop(kStart) &&
         stream.Pop(kEnd) && stream.Pop(iValue) && stream.Pop(aiValue) && stream.Pop(aiPair) && stream.Pop(akGuid) &&
         stream.Pop(akText[0]) && stream.Pop(akText[1]) && stream.Pop(akText[2]);
}

void SGameEventRecord::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(iEventNo);
  stream.Push(iKind);
  stream.Push(kTitle);
  stream.Push(kText);
  stream.Push(kStart);
  stream.Push(kEnd);
  stream.Push(iValue);
  stream.Push(aiValue);
  stream.Push(aiPair);
  stream.Push(akGuid);
  for (const std::wstring& text : akText) stream.Push(text);
}
