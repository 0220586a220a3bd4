/*
 * Reads the result messages into one flat set of fields. The first byte picks the reader; all
 * kinds but 2 and unknown ones clear the object first, so fields a message does not carry hold
 * their defaults. ReadDefence and ReadStage share ReadMemberTail for the optional party part.
 */
#include "rules/quest/QdMission_ResultC.h"

#include <cstring>
#include <iterator>

#include "base/text/Stream.h"


void QdMission_ResultC::Clear() {
  QdMission_Result::Clear();
  iHead1 = iHead2 = iHead3 = 0;
  iStage = iStage2 = 0;
  // The keys start at -1 rather than 0, so a missing mission number or level range differs from
  // index 0.
  aiKey[0] = aiKey[1] = -1;
  byReceived = 0;
  nShort = 0;
  iHead4 = 0;
  byResult = byExtra = byMemberFlag = 0;
  i64Value = 0;
  iSuccessCount = 0;
  byDefence = 0;
  iBossMonsterNo = iDefenceValue = iDropRate = 0;
  byLeading = 0;
  kMembers.clear();
  std::memset(aiFirstBlock, 0, sizeof(aiFirstBlock));
  std::memset(aiSecondBlock, 0, sizeof(aiSecondBlock));
  kResultGuid.Clear();
  iHead5 = 0;
  std::memset(aiFirstPair, 0, sizeof(aiFirstPair));
  std::memset(aiQuad, 0, sizeof(aiQuad));
  std::memset(aiSecondPair, 0, sizeof(aiSecondPair));
  dwCoin1 = dwCoin2 = 0;
  iTail1 = iTail2 = 0;
  aiExtra[0] = aiExtra[1] = 0;
  iMemberTail = 0;
  iResultPoint = 0;
}

bool QdMission_ResultC::GetMember(size_t index, tagMissionMemberResult& out) const {
  if (index >= kMembers.size()) return false;
  // Walks the list from its start; the range test above keeps the step inside it.
  out = *std::next(kMembers.begin(), static_cast<std::ptrdiff_t>(index));
  return true;
}

bool QdMission_ResultC::ReadFromPacket(Kt::Stream& stream) {
  uint8_t kind = 0;
  stream.Pop(kind);
  switch (kind) {
    case 1:
      Clear();
      ReadFull(stream);
      break;
    case 2:
      // Replaces just the entries and leaves the other fields of an earlier message standing.
      QdMission_Result::ReadFromPacket(stream);
      break;
    case 4:
      Clear();
      ReadDefence(stream);
      break;
    case 8:
    case 16:
      Clear();
      ReadStage(stream, kind == 16);
      break;
    default:
      break;
  }
  // Must follow the switch, because Clear zeroes the mask. Kind 1 and then kind 2 gives 3; a later
  // kind 8 clears it and leaves 8.
  byReceived |= kind;
  return true;
}

// Follows the order on the wire, which is not the declaration order: iHead4 comes before iHead2.
void QdMission_ResultC::ReadFull(Kt::Stream& stream) {
  stream.Pop(iStage);
  stream.Pop(aiKey);
  stream.Pop(iHead1);
  stream.Pop(iHead4);
  stream.Pop(iHead2);
  stream.Pop(iHead3);
  PopList(stream, kMembers, tagMissionMemberResult::kMinWireSize);
  stream.Pop(aiFirstBlock);
  stream.Pop(aiSecondBlock);
  stream.Pop(kResultGuid);
  stream.Pop(nShort);
  stream.Pop(byResult);
  stream.Pop(iHead5);
  stream.Pop(aiFirstPair);
  stream.Pop(aiQuad);
  stream.Pop(aiSecondPair);
  stream.Pop(dwCoin1);
  stream.Pop(dwCoin2);
  stream.Pop(iTail1);
  stream.Pop(iTail2);
  stream.Pop(iResultPoint);
  QdMission_Result::ReadFromPacket(stream);
}

void QdMission_ResultC::ReadMemberTail(Kt::Stream& stream) {
  PopList(stream, kMembers, tagMissionMemberResult::kMinWireSize);
  stream.Pop(byResult);
  stream.Pop(dwCoin1);
  stream.Pop(dwCoin2);
  stream.Pop(iTail1);
  stream.Pop(iTail2);
}

void QdMission_ResultC::ReadDefence(Kt::Stream& stream) {
  stream.Pop(byLeading);
  stream.Pop(byExtra);
  stream.Pop(i64Value);
  stream.Pop(iStage);
  stream.Pop(aiKey);
  stream.Pop(iSuccessCount);
  stream.Pop(byDefence);
  stream.Pop(iBossMonsterNo);
  stream.Pop(iDefenceValue);
  stream.Pop(iDropRate);
  stream.Pop(byMemberFlag);
  if (byMemberFlag != 0) ReadMemberTail(stream);
}

void QdMission_ResultC::ReadStage(Kt::Stream& stream, bool withExtra) {
  stream.Pop(byLeading);
  stream.Pop(byExtra);
  stream.Pop(iStage);
  stream.Pop(iStage2);
  stream.Pop(aiKey);
  stream.Pop(byMemberFlag);
  if (byMemberFlag != 0) {
    ReadMemberTail(stream);
    stream.Pop(iMemberTail);
  }
  // The extra pair is present only in kind 16 with byExtra set; otherwise it stays 0.
  if (withExtra && byExtra != 0) stream.Pop(aiExtra);
}
