#pragma once
// The dispatcher's way to the mission and boss result screens.
#include "client/net/ports/IMissionPort.h"

class MissionResultPort : public IMissionPort {
 public:
  void SetMissionResultFlag(uint8_t byFlag) override;
  void BeginResult() override;
  void AddMemberGuid(const Kt::GUID& kMember) override;
  void ShowRetry() override;
  // The first screen showing takes the state (16: the screen ends).
  void SetResultScreenDelay(int32_t iState) override;
  void ShowResultMsgByCode(uint8_t byCode) override;
  void SetResultItemNo(int32_t iItemNo) override;
  void SetResultItemCount(int32_t iCount) override;
  void ReadBossResult(Kt::Stream& kPacket) override;
  void SetBossResultFlag(uint8_t byFlag) override;
  void RequestMissionResultClose() override;
};
