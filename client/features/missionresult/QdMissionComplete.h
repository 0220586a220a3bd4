#pragma once
// The mission result screen: the server's mission result, the members and
// the player's place among them, the result item and the state of the
// sequence that shows them. A program-wide object; main thread only.
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"
#include "client/world/render/QdResultScreens.h"
#include "engine/system/NiPointer.h"
#include "rules/quest/QdMission_ResultC.h"

class NiCamera;

namespace Kt {
class Stream;
}

class QdMissionComplete : public QdResultScreen {
 public:
  static constexpr int32_t kResultGround = 12;

  static QdMissionComplete& Instance();

  QdMissionComplete();
  ~QdMissionComplete() override;

  void Reset();
  void ReleaseScene();
  void CloseResult();
  // Starts the sequence on a mission ground for a living player; false
  // (nothing done) otherwise.
  bool Start() override;
  void Draw(QdRenderer* pkRenderer, float fArg) override;

  // The mission result record.
  void ReadFromPacket(Kt::Stream& kPacket);
  // Unlocks the hot keys and the player's input unless they are kept.
  void BeginResult();
  void RecvScenarioTimer(Kt::Stream& kPacket);
  void RecvMissionScore(Kt::Stream& kPacket);
  void RecvBonusFailed();
  void OnMemberBonus(const Kt::GUID& kMember);

  int32_t GetState() const override { return m_iState; }
  void SetState(int32_t iState) override { m_iState = iState; }
  int32_t GetStep() const { return m_iStep; }
  float GetStateTime() const { return m_fStateTime; }
  void SetStateTime(float fTime) override { m_fStateTime = fTime; }
  int32_t GetMemberCount() const { return m_iMemberCount; }
  int32_t GetMyIndex() const { return m_iMyIndex; }
  bool GetRankInfo() const { return m_bRankInfo; }
  int32_t GetResultItemNo() const { return m_iResultItemNo; }
  void SetResultItemNo(int32_t iItemNo) { m_iResultItemNo = iItemNo; }
  int32_t GetResultItemCount() const { return m_iResultItemCount; }
  void SetResultItemCount(int32_t iCount) { m_iResultItemCount = iCount; }
  bool GetKeepHotKeyLock() const { return m_bKeepHotKeyLock; }
  void SetKeepHotKeyLock(bool bKeep) { m_bKeepHotKeyLock = bKeep; }
  uint8_t GetResultFlag() const { return m_byResultFlag; }
  void SetResultFlag(uint8_t byFlag) { m_byResultFlag = byFlag; }
  const QdMission_ResultC& GetResult() const { return m_kResult; }
  const std::vector<Kt::GUID>& GetBonusMembers() const { return m_kBonusMembers; }
  NiCamera* GetCamera() const { return m_spCamera; }

 private:
  int32_t m_iState = 0;
  int32_t m_iStep = 0;
  float m_fStateTime = 0.0f;
  int32_t m_iMemberCount = 0;
  // -1 while the player is not among the result's members.
  int32_t m_iMyIndex = -1;
  bool m_bRankInfo = false;
  int32_t m_iResultItemNo = 0;
  int32_t m_iResultItemCount = 0;
  bool m_bKeepHotKeyLock = false;
  uint8_t m_byResultFlag = 0;
  NiPointer<NiCamera> m_spCamera;
  QdMission_ResultC m_kResult;
  std::vector<Kt::GUID> m_kBonusMembers;
};
