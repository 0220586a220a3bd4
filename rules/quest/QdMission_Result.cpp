/*
 * Moves mission results through a packet stream field by field. No field is tagged, so the order
 * of the calls is the format, and each reader must match its writer exactly.
 */
#include "rules/quest/QdMission_Result.h"

#include "base/text/Stream.h"


void tagMissionResultEntry::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(kGuid);
  stream.Push(iValue1);
  stream.Push(iValue2);
  stream.Push(kText1);
  stream.Push(kText2);
  stream.Push(iValue3);
  stream.Push(byFlag);
  stream.Push(kTime);
}

void tagMissionResultEntry::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(kGuid);
  stream.Pop(iValue1);
  stream.Pop(iValue2);
  stream.Pop(kText1);
  stream.Pop(kText2);
  stream.Pop(iValue3);
  stream.Pop(byFlag);
  stream.Pop(kTime);
}

void tagMissionMemberResult::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(kCharGuid);
  stream.Pop(iMemberNo);
  stream.Pop(byMember);
  stream.Pop(kName);
  stream.Pop(i64Value);
  stream.Pop(byRankGrade);
  uint32_t count = 0;
  if (stream.PopCount(count, QdBase_Item::kFixedRecordSize)) {
    for (uint32_t i = 0; i < count; ++i) {
      kItems.emplace_back();
      // The item is read in place inside the list. One that fails is removed again and ends the
      // loop, so kItems keeps only items that were read successfully.
      if (!kItems.back().ReadFromPacket(stream)) {
        kItems.pop_back();
        break;
      }
    }
  }
  stream.Pop(iValue1);
  stream.Pop(iValue2);
}

void QdMission_Result::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(static_cast<uint32_t>(m_kEntries.size()));
  for (const tagMissionResultEntry& entry : m_kEntries) entry.WriteToPacket(stream);
}

bool QdMission_Result::ReadFromPacket(Kt::Stream& stream) {
  // Emptied before the count is read, so a refused list leaves no old entries.
  m_kEntries.clear();
  return PopList(stream, m_kEntries, tagMissionResultEntry::kMinWireSize);
}
