#pragma once
// The client's mission result: every kind of result message (1 full, 2
// entries only, 4 defence stage, 8 and 16 stage results) read into the
// values the result windows show.
#include <cstdint>
#include <list>

#include "rules/quest/QdMission_Result.h"

class QdMission_ResultC : public QdMission_Result {
 public:
  QdMission_ResultC() { Clear(); }

  void Clear() override;
  // Reads the message named by its first byte; the kind's bits join the
  // received kinds whatever it was.
  bool ReadFromPacket(Kt::Stream& stream) override;

  bool GetMember(size_t index, tagMissionMemberResult& out) const;
  int32_t GetFirstBlockValue(int index) const { return index >= 0 && index < 8 ? aiFirstBlock[index] : 0; }
  int32_t GetSecondBlockValue(int index) const { return index >= 0 && index < 9 ? aiSecondBlock[index] : 0; }
  int32_t SumFirstPairGroup() const { return aiFirstPair[0] + aiFirstPair[1]; }
  int32_t SumQuadGroup() const { return aiQuad[0] + aiQuad[1] + aiQuad[2] + aiQuad[3]; }
  int32_t SumSecondPairGroup() const { return aiSecondPair[0] + aiSecondPair[1]; }
  int32_t GetCoinValue1() const { return static_cast<int32_t>(dwCoin1); }
  int32_t GetCoinValue2() const { return static_cast<int32_t>(dwCoin2); }
  int32_t GetTailValue1() const { return iTail1; }
  int32_t GetTailValue2() const { return iTail2; }
  int32_t GetHeadValue5() const { return iHead5; }
  int32_t GetResultPoint() const { return iResultPoint; }
  void SetResultByte(uint8_t value) { byResult = value; }
  // The names the result screens read these fields by.
  int32_t GetResultKind() const { return iHead1; }
  // The kinds of the messages received (bits 0-4); a bit a message of an
  // unknown kind added is no kind of the mission.
  uint8_t GetMissionKind() const { return static_cast<uint8_t>(byReceived & 0x1F); }
  int32_t GetClearTime() const { return iHead2; }
  int32_t GetExtraRewardItemNo() const { return iHead3; }
  int32_t GetMissionNo() const { return aiKey[0]; }
  int32_t GetLevelRangeIndex() const { return aiKey[1]; }
  int32_t GetMissionType() const { return iHead5; }
  uint16_t GetRankingPosition() const { return static_cast<uint16_t>(nShort); }
  bool IsLastStage() const { return byLeading != 0; }
  int32_t GetResultStage() const { return iStage2; }
  bool IsNextStage() const { return byExtra != 0; }
  bool HasSummary() const { return byDefence != 0; }
  // 1: an infallible-selection use takes three items.
  uint8_t GetItemsPerUseFlag() const { return byDefence; }
  int32_t GetSuccessCount() const { return iSuccessCount; }
  int32_t GetBossMonsterNo() const { return iBossMonsterNo; }
  int32_t GetDropRate() const { return iDropRate; }

  int32_t iHead1, iHead2, iHead3;
  int32_t iStage;
  int32_t iStage2;
  int32_t aiKey[2];
  uint8_t byReceived;
  int16_t nShort;
  int32_t iHead4;
  uint8_t byResult;
  uint8_t byExtra;
  uint8_t byMemberFlag;
  int64_t i64Value;
  int32_t iSuccessCount;
  uint8_t byDefence;
  int32_t iBossMonsterNo;
  int32_t iDefenceValue;
  int32_t iDropRate;
  uint8_t byLeading;
  std::list<tagMissionMemberResult> kMembers;
  int32_t aiFirstBlock[8];
  int32_t aiSecondBlock[9];
  Kt::GUID kResultGuid;
  int32_t iHead5;
  int32_t aiFirstPair[2];
  int32_t aiQuad[4];
  int32_t aiSecondPair[2];
  uint32_t dwCoin1, dwCoin2;
  int32_t iTail1, iTail2;
  int32_t aiExtra[2];
  int32_t iMemberTail;
  int32_t iResultPoint;

 private:
  void ReadFull(Kt::Stream& stream);
  void ReadDefence(Kt::Stream& stream);
  void ReadStage(Kt::Stream& stream, bool withExtra);
  void ReadMemberTail(Kt::Stream& stream);
};
