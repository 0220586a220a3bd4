#pragma once
// The mission result screen: the server's mission result, the members and
// the player's place among them, the result item and the state of the
// sequence that shows them. A program-wide object; main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/missionresult/SResultNumberAni.h"
#include "client/world/render/QdResultScreens.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"
#include "rules/quest/QdMission_ResultC.h"

class NiCamera;

namespace Kt {
class Stream;
}

struct lua_State;

namespace XUI {
class CXUI_Wnd;
struct SUVInfo;
}

class QdMissionComplete : public QdResultScreen {
 public:
  static constexpr int32_t kResultGround = 12;
  static constexpr const char* kRankModel = "ef_ms_rank";
  static constexpr const char* kRankNif = "ef_ms_rank_NIF";
  static constexpr const char* kEndSpotModel = "ef_endspot";

  static QdMissionComplete& Instance();

  QdMissionComplete();
  ~QdMissionComplete() override;

  void Reset();
  void ReleaseScene();
  // The rank medal's and the end spot's views; left empty without a
  // renderer or their files.
  void CreateModels();
  void CloseResult();
  // Starts the sequence on a mission ground for a living player; false
  // (nothing done) otherwise.
  bool Start() override;
  void Draw(QdRenderer* pkRenderer, float fArg) override;
  // One frame of the sequence: the fade, the reveal of the numbers, the
  // bonus display, the end and the hand-over.
  bool Update(float fAccumTime, float fFrameTime) override;
  // The player's skip: every timed reveal ends at once from now on.
  void Stop();
  void Skip() override { Stop(); }
  // Every bonus shown at once, the skip set.
  void StopBonusRoulettes();
  void StopBonuses() override { StopBonusRoulettes(); }
  // The other members' blocks; the reward items only of the member of the
  // GUID.
  void RefreshOtherMember(XUI::CXUI_Wnd* pkForm, const Kt::GUID& kMember);
  void UpdateNumberAnis(XUI::CXUI_Wnd* pkForm, float fAccumTime);
  // The retry window for a living player once the display ended, or the
  // restart request; null when no window opened.
  XUI::CXUI_Wnd* OfferRetry();
  // Between two defence stages: the bonus experience, the cash item of the
  // left button and the selection of the stage the scripts name.
  void ShowDirectionChoice();
  // The stage's experience as the scripts take it, within 32 bits.
  int32_t GetDefenceExpText() const;
  bool CanRestart() const { return m_kResult.GetTailValue1() != 0; }
  // The seconds left of the forty after the state began.
  int32_t GetRemainSeconds() const;
  int32_t GetMissionType() const { return m_kResult.GetMissionType(); }
  // The mission's ranking list in its window.
  void FillRankList();
  // In the waiting state: the list at once when the ranking came, else
  // asked for.
  void RequestRankInfo();
  // The coin item won in the bonus panel.
  void OnCoinItem(Kt::Stream& kPacket);
  // The coin box, when the coins reach it.
  void SelectCoinBox();
  // The record holder's memo, at most fifteen units.
  void SendMemo(const char* pcText);
  // The restart for the leader or when allowed; the screen waits either way.
  void RequestRestart();
  static void RegisterMissionScripts(lua_State* L);

  // The mission result record.
  void ReadFromPacket(Kt::Stream& kPacket);
  // Unlocks the hot keys and the player's input unless they are kept.
  void BeginResult();
  void RecvScenarioTimer(Kt::Stream& kPacket);
  void RecvMissionScore(Kt::Stream& kPacket);
  void RecvBonusFailed();
  void OnMemberBonus(const Kt::GUID& kMember);

  // The form's fillers; each is false, writing nothing further, when the
  // form or the window it needs is missing.
  // The player's block: with initial set its empty start, else only the
  // clear time and the reset bonus marks once the player is a member.
  bool FillMyInfo(XUI::CXUI_Wnd* pkForm, bool bInitial);
  // The member's share of the total score, in percent.
  bool SetMemberShare(XUI::CXUI_Wnd* pkForm, int32_t iIndex);
  // Digit 2, 3 or 4 of the total score: its hundreds, tens or ones.
  bool ShowTotalDigit(XUI::CXUI_Wnd* pkForm, int32_t iPart);
  bool SetBonusMark(int32_t iIndex, XUI::CXUI_Wnd* pkForm, uint32_t uiColour, const std::wstring& kImagePath,
                    const std::wstring& kText, bool bPointVisible);
  // The bonus and coin panel after the reveal.
  bool FillMyInfoNext(XUI::CXUI_Wnd* pkForm, bool bClear);
  // Below the bonuses of the form: the quick start, open for a typed
  // mission, the coin box hidden and the coins needed and held.
  void ShowCoinPanel(XUI::CXUI_Wnd& kForm) const;
  // The coin's picture in its cells, each 40 px, at twice that size.
  static void ShowCoinCells(XUI::CXUI_Wnd& kImage, const XUI::SUVInfo& kCells);
  // The other members' blocks, numbered from 0 with the player skipped.
  bool FillOtherMembers(XUI::CXUI_Wnd* pkForm, bool bClear);
  // The mission's name, its stars and the best entry of its ranking.
  bool FillTopRank(XUI::CXUI_Wnd* pkForm);
  // The time as hours, minutes and seconds of two digits at least.
  static bool FormatClearTime(XUI::CXUI_Wnd* pkWnd, int64_t i64Milliseconds);
  // The result item's window with its text and icon.
  void ShowResultItem(int32_t iItemNo, int32_t iCount);
  // False without a world or when the window already counts.
  bool AddNumberAni(const std::wstring& kWndId, int32_t iTarget, float fDuration, float fDelay, bool bCountUp);
  float GetNumberAniValue(const std::wstring& kWndId) const;
  void StepExpCounter() { m_iExpCounter += 10; }
  int32_t GetExpCounter() const { return m_iExpCounter; }
  // The mission's level range from the mission level table; 0 without it.
  static int32_t GetMissionMinLevel(int32_t iMissionNo, int32_t iRangeIndex);
  static int32_t GetMissionMaxLevel(int32_t iMissionNo, int32_t iRangeIndex);
  // The sense and ability percentages of the result's two counts.
  void GetMemberShares(int32_t& iFirst, int32_t& iSecond) const;
  // Each member's share of the total score; 0 for a missing member.
  std::array<int32_t, 4> GetScoreShares() const;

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
  QdMission_ResultC& GetResult() { return m_kResult; }
  const std::vector<Kt::GUID>& GetBonusMembers() const { return m_kBonusMembers; }
  NiCamera* GetCamera() const { return m_spCamera; }
  XUI::CXUI_Wnd* GetForm() const { return m_pkForm; }
  bool GetSkip() const { return m_bSkip; }
  // Whether the sequence holds the screen: set when it took the interface,
  // the input, the camera and the hot keys, cleared when it gave them back.
  bool GetTookOver() const { return m_bTookOver; }

 private:
  int32_t m_iState = 0;
  int32_t m_iStep = 0;
  float m_fStateTime = 0.0f;
  int32_t m_iMemberCount = 0;
  int32_t m_iExpCounter = 0;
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
  std::map<std::wstring, SResultNumberAni> m_kNumberAnis;

  bool GetMyMember(tagMissionMemberResult& kOut) const;
  static void ShowMemberItems(XUI::CXUI_Wnd* pkBlock, const tagMissionMemberResult& kMember);
  static void ShowMemberTitle(XUI::CXUI_Wnd* pkBlock, const tagMissionMemberResult& kMember);
  bool IsDefence() const;
  bool IsDefenceMode(uint8_t byMode) const;
  void EnterState(int32_t iState, float fNow);
  void EnterStep(int32_t iStep, float fNow);
  // The step's wait is over, or the skip cut it short.
  bool Waited(float fNow, float fSeconds) const;
  bool RunState(float fNow, float fElapsed);
  bool RunStep(float fNow);
  bool CountBar(const wchar_t* pcBar, int32_t iTarget, int32_t iMax, const char* pcSound);
  bool ShowNextForm(float fNow);
  void ShowBonuses(float fNow, float fElapsed);
  void ShowRankPosition();
  void TakeOver(float fNow);
  // Gives back what TakeOver took, once; nothing when nothing was taken.
  void GiveBack();
  void EndDisplay(float fNow);
  void HandOver(float fNow);
  int32_t NextWaveDelay(float fNow) const;
  // The medal in its rectangle, centred on a screen other than 1024 x 768
  // when centred is set.
  void DrawRankModel(bool bCentred) const;
  void DrawEndSpot() const;
  // The medal of the player's grade, set going and drawn centred.
  void RevealRankModel(float fNow);
  void StopRankModel() const;

  float m_fStepTime = 0.0f;
  float m_fFrameTime = 0.0f;
  XUI::CXUI_Wnd* m_pkForm = nullptr;
  XUI::CXUI_Wnd* m_pkRankWnd = nullptr;
  NiPoint3 m_kCameraPos = NiPoint3(0.0f, 0.0f, 0.0f);
  std::array<float, 4> m_afSavedCameraSpeed{};
  int32_t m_iLastRoulette = -1;
  bool m_bSkip = false;
  bool m_bTookOver = false;
  bool m_bFilterShown = false;
  // The scripts' global hot keys held since the start.
  bool m_bHotKeysHeld = false;
  // Key 1: when the defence summary was shown.
  std::map<int32_t, float> m_kTimeMarks;
};
