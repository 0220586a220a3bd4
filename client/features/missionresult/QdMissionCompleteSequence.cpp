// The mission screen's sequence, one frame at a time: the take-over and
// fade, the reveal steps of the player's block, the bonus display, the end
// that gives everything back and the hand-over to the next map or stage.
#include <algorithm>
#include <climits>
#include <cmath>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/gamewindows/QdFormRouletteWnd.h"
#include "client/features/gamewindows/lwNet.h"
#include "client/features/missionresult/IDefenceStagePort.h"
#include "client/features/missionresult/IResultWorld.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/features/missionresult/ResultScreenSupport.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/camera/QdCameraMan.h"
#include "engine/scene/NiCamera.h"
#include "platform/win32/DebugOutput.h"
#include "rules/items/ItemNameText.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

constexpr int32_t kSequenceGround = 12;
constexpr uint16_t PT_C_M_NFY_BONUS_SHOWN = 13464;
constexpr uint16_t PT_C_N_REQ_DEFENCE_NEXT = 13419;
constexpr uint16_t PT_C_N_REQ_MISSION_RESTART = 13410;
// A lower bound and not a bit: mission kinds of 4 and up count as defence. kDefence4 has the same
// number but is a mask tested against byReceived.
constexpr uint8_t kDefenceKinds = 4;
constexpr uint8_t kDefence4 = 4;
constexpr uint8_t kDefence8 = 8;
constexpr uint8_t kDefence16 = 16;
constexpr uint32_t kMarkOnColour = 0xFF5AF8FE;
constexpr const wchar_t* kMarkOnImage = L"../Data/6_ui/mission/msMsOn.tga";
constexpr int32_t kBonusExpValue = 5;
constexpr int32_t kExpTargetValue = 7;
constexpr int32_t kPercentTextNo = 401049;
constexpr int32_t kExtraItemText = 401172;
constexpr int32_t kExitText = 400208;
constexpr int32_t kNextStageText = 400975;
constexpr int32_t kShownBonuses = 4;
constexpr float kBonusOpenTime = 0.5f;
// The bonus display ends by then even when a roulette still turns.
constexpr float kBonusDisplayLimit = 10.0f;
constexpr int32_t kDefaultRouletteItem = 20400217;
constexpr uint16_t kNotRanked = 0xFFFF;
constexpr int32_t kRankedGrade = 1;
constexpr int32_t kRankFirstText = 404900;
constexpr int32_t kRankOtherText = 404903;
constexpr int32_t kUnrankedText = 401102;
constexpr int32_t kUnrankedLevelText = 400326;
constexpr int32_t kLevelTextNo = 224;
// The largest float below 2^31.
constexpr float kMaxWholeSeconds = 2147483520.0f;
constexpr int32_t kDefenceMusic = 0;
constexpr float kNextWaveDelay = 60.0f;
// The summary stays this long before the next wave's wait starts counting.
constexpr float kSummaryShownTime = 40.0f;

// Passing a null parent through as null lets lookups be chained, so callers check just the last
// result.
XUI::CXUI_Wnd* SequenceChild(const XUI::CXUI_Wnd* pkParent, const std::wstring& kId) {
  return pkParent != nullptr ? pkParent->GetControl(kId) : nullptr;
}

XUI::CXUI_Wnd* ActivateResultWindow(const wchar_t* pcId) {
  return XUI::CXUI_Manager::Instance().Activate(pcId, false, std::wstring());
}

bool OnMissionGround() {
  const IResultWorld* pkWorld = ResultWorld();
  return pkWorld != nullptr && pkWorld->IsLoaded() && pkWorld->IsGroundAttr(kSequenceGround);
}

// The reward item for its roulette; a slot without a number spins the
// default.
QdBase_Item RouletteItem(const tagMissionMemberResult& kMember, int32_t i) {
  QdBase_Item kItem;
  // A slot past the end of the list keeps the default-built item, and the number test below then
  // decides whether it gets the default roulette item.
  if (i < static_cast<int32_t>(kMember.kItems.size())) kItem = *std::next(kMember.kItems.begin(), i);
  if (kItem.ItemNo() == 0) kItem.SetItemNo(kDefaultRouletteItem);
  return kItem;
}

int32_t ShownBonusCount(const tagMissionMemberResult& kMember) {
  return std::min<int32_t>(static_cast<int32_t>(kMember.kItems.size()), kShownBonuses);
}

QdFormRouletteWnd* BonusRoulette(const XUI::CXUI_Wnd* pkForm, int32_t i) {
  // A missing window and a window of another class both come back as null.
  return dynamic_cast<QdFormRouletteWnd*>(
      SequenceChild(SequenceChild(pkForm, L"SFRM_BONUS" + std::to_wstring(i)), L"IMG_BONUS"));
}

// The player's reward item i spinning in its bonus slot, twice its size.
QdFormRouletteWnd* SpinBonusRoulette(const XUI::CXUI_Wnd* pkForm, int32_t i, const tagMissionMemberResult& kMine) {
  QdFormRouletteWnd* pkRoulette = BonusRoulette(pkForm, i);
  if (pkRoulette == nullptr) return nullptr;
  pkRoulette->SetRoulette(kMine.RewardGroup(), RouletteItem(kMine, i), ShownBonusCount(kMine));
  // The same slot can be spun twice, by ShowBonuses and again by StopBonusRoulettes, so a roulette
  // that is already enlarged is left alone.
  if (pkRoulette->Scale() <= 1.0f) pkRoulette->SetScale(2.0f);
  return pkRoulette;
}

void SendEmpty(uint16_t usType) {
  Kt::Stream kPacket(usType);
  g_kNetwork.SendPacket(kPacket);
}

// The play-time limit holds the player and the counted play time is over
// it: no time is left to watch the roulettes turn.
bool PlayTimeSpent() {
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(QdPilotMan::Get().GetPlayerUnit());
  return pkPlayer != nullptr && pkPlayer->IsUse() &&
         (pkPlayer->GetPlayFlag() & QdPlayerPlayTime::kOverLimit) != 0;
}

}  // namespace

bool QdMissionComplete::IsDefence() const { return m_kResult.GetMissionKind() >= kDefenceKinds; }

// True when at least one bit of the mask is set. The modes are separate bits, so one byReceived of
// 12 answers to both kDefence4 and kDefence8.
bool QdMissionComplete::IsDefenceMode(uint8_t byMode) const { return (m_kResult.byReceived & byMode) != 0; }

// RunState's elapsed time counts from here, so entering a state also restarts its clock. The step
// and its own clock are left as they are.
void QdMissionComplete::EnterState(int32_t iState, float fNow) {
  m_fStateTime = fNow;
  m_iState = iState;
}

void QdMissionComplete::EnterStep(int32_t iStep, float fNow) {
  m_iStep = iStep;
  m_fStepTime = fNow;
}

// The skip shortens just the steps that ask through here. Steps 18, 19 and 20 compare the times
// themselves and keep their full length.
bool QdMissionComplete::Waited(float fNow, float fSeconds) const { return m_bSkip || fNow - m_fStepTime >= fSeconds; }

// A lost world or ground drops the sequence where it stands (the map
// change's clean-up closes the screen); an idle screen keeps the global hot
// keys unblocked.
bool QdMissionComplete::Update(float fAccumTime, float fFrameTime) {
  // Kept because RevealRankModel needs the frame time when it updates the medal, several calls
  // further down.
  m_fFrameTime = fFrameTime;
  if (!OnMissionGround()) {
    m_iState = 0;
    return false;
  }
  if (m_iState == 0) {
    XUI::CXUI_Manager::Instance().SetGlobalHotKeyBlocked(false);
    return false;
  }
  NiCamera* pkCamera = ResultWorld()->GetCamera();
  // Without a camera the frame is passed over but the state stays. The waits compare absolute
  // times, so they go on running meanwhile.
  if (pkCamera == nullptr) return false;
  m_kCameraPos = pkCamera->GetWorldLocation();
  return RunState(fAccumTime, fAccumTime - m_fStateTime);
}

// The usual path is 1, 2, 9 for the reveal steps, 10, 11 for the bonuses, 12 for the display, 13
// for the end, then 14, 15 or 16, and 16 falls back to 0. fElapsed was taken before the switch, so
// a state entered here sees its own time from the next frame on.
bool QdMissionComplete::RunState(float fNow, float fElapsed) {
  switch (m_iState) {
    case 1:
      TakeOver(fNow);
      // Defence skips the title and the reveal. The last stage goes straight to the hand-over; any
      // other joins the steps at 19, whose wait needs the step time set here because EnterState
      // doesn't touch it.
      if (IsDefence()) {
        m_fStepTime = fNow;
        if (m_kResult.IsLastStage()) {
          EnterState(16, fNow);
        } else {
          EnterState(9, fNow);
          m_iStep = 19;
        }
        ActivateResultWindow(L"FRM_MISSION_STAGE_SUCCESS");
        if (IDefenceStagePort* pkDefence = DefenceStagePort()) pkDefence->ShowDefenceStageSummary();
        return true;
      }
      EnterState(2, fNow);
      ActivateResultWindow(L"FRM_MISSION_END");
      LockResultInput();
      return true;
    case 2:
      LockResultInput();
      // The end window stands for two seconds with the input lock renewed each frame. The step is
      // not set on this path, so m_iStep must already be 1 for the reveal to begin at its first
      // part.
      if (fElapsed < 2.0f) return true;
      FadeOutResultMusic();
      PlayResultSound("MSC_Opening");
      EnterState(9, fNow);
      LockResultInput();
      CloseResultWindow(IsDefence() ? L"FRM_MISSION_STAGE_SUCCESS" : L"FRM_MISSION_END");
      m_pkForm = ActivateResultWindow(L"FRM_MISSION_COMPLETE_NEW");
      FillMyInfo(m_pkForm, true);
      FillOtherMembers(m_pkForm, true);
      if (m_iResultItemNo > 0 && m_iResultItemCount > 0) ShowResultItem(m_iResultItemNo, m_iResultItemCount);
      return true;
    case 9:
      UpdateNumberAnis(m_pkForm, fNow);
      return RunStep(fNow);
    // A pause of 0.2 seconds before the bonuses. From here through state 12 the medal is drawn at
    // the origin, no longer centred as in the reveal.
    case 10:
      UpdateNumberAnis(m_pkForm, fNow);
      DrawRankModel(false);
      if (fElapsed < 0.2f) return true;
      PlayResultSound("MSC_UI_Comming");
      EnterState(11, fNow);
      return true;
    case 11:
      UpdateNumberAnis(m_pkForm, fNow);
      DrawRankModel(false);
      ShowBonuses(fNow, fElapsed);
      return true;
    case 12:
      UpdateNumberAnis(m_pkForm, fNow);
      DrawRankModel(false);
      // The same 40 seconds that GetRemainSeconds counts down from m_fStateTime.
      if (fElapsed >= 40.0f) EnterState(13, fNow);
      return true;
    case 13:
      EndDisplay(fNow);
      return true;
    case 14:
      // The retry offer stands for up to three minutes before the hand-over happens by itself.
      if (fElapsed >= 180.0f) EnterState(16, fNow);
      return true;
    case 15:
      // Restarting the clock each frame means this state never times out. It is left once mode 4
      // is set, a summary is there and the constellation window is closed.
      m_fStateTime = fNow;
      if (IsDefenceMode(kDefence4) && m_kResult.HasSummary() &&
          XUI::CXUI_Manager::Instance().FindActive(L"FRM_CONSTELLATION_RESULT") == nullptr)
        EnterState(16, fNow);
      return true;
    case 16:
      HandOver(fNow);
      return true;
    default:
      return true;
  }
}

// A missing form or window leaves the step to be tried again next frame.
bool QdMissionComplete::RunStep(float fNow) {
  XUI::CXUI_Wnd* pkInfo = SequenceChild(m_pkForm, L"FRM_MY_INFO");
  switch (m_iStep) {
    case 1:
      if (m_pkForm == nullptr) return false;
      // Without the player among the members the player's block stays empty.
      FillMyInfo(m_pkForm, false);
      // The medal's window is looked up once, hidden now and shown again in step 18 when the medal
      // is revealed.
      m_pkRankWnd = SequenceChild(m_pkForm, L"FRM_RANK_UIMODEL");
      if (m_pkRankWnd != nullptr) m_pkRankWnd->VVisible(false);
      EnterStep(2, fNow);
      return true;
    case 2:
    case 3:
    case 4:
      // Three steps share this code, half a second apart, and the step number itself tells
      // ShowTotalDigit which digit to show.
      if (!Waited(fNow, 0.5f)) return true;
      ShowTotalDigit(m_pkForm, m_iStep);
      EnterStep(m_iStep + 1, fNow);
      return true;
    case 5:
    case 6:
    case 7:
    case 8:
      if (!Waited(fNow, 0.5f)) return true;
      // Steps 5 to 8 fill shares 0 to 3.
      SetMemberShare(m_pkForm, m_iStep - 5);
      // CountBar takes a counter of 0 as the start of a count, so it must be cleared before step 9
      // first calls it.
      if (m_iStep == 8) m_iExpCounter = 0;
      EnterStep(m_iStep + 1, fNow);
      return true;
    case 9:
      if (!Waited(fNow, 2.0f)) return true;
      if (!CountBar(L"BAR_XP", m_kResult.GetFirstBlockValue(kExpTargetValue), 120, "Mission_Clear04")) return false;
      // CountBar returns the counter to 0 when the target is reached, so 0 after the call means
      // finished. The step time is not renewed while counting, so the two-second wait applies
      // once. A skip drops that wait but the bar still counts up.
      if (m_iExpCounter == 0) EnterStep(10, fNow);
      return true;
    case 10:
    case 11: {
      if (!Waited(fNow, 0.8f)) return true;
      // Both start at 0, so a share that is not filled in shows as 0 percent. Step 10 uses the
      // first, step 11 the second.
      int32_t aiShares[2] = {};
      GetMemberShares(aiShares[0], aiShares[1]);
      const int32_t iShare = aiShares[m_iStep - 10];
      const wchar_t* pcBar = m_iStep == 10 ? L"ANI_MY_SENSE" : L"ANI_MY_ABILITY";
      XUI::CXUI_Wnd* pkBar = SequenceChild(pkInfo, pcBar);
      if (pkBar == nullptr) return false;
      pkBar->VVisible(true);
      // The text gives the final percentage from the first frame on; only the bar moves.
      pkBar->VSetText(FormatTTW(kPercentTextNo, 0, iShare));
      if (!CountBar(pcBar, iShare, 100, "Mission_Clear05")) return false;
      if (m_iExpCounter == 0) EnterStep(m_iStep + 1, fNow);
      return true;
    }
    case 12:
      if (!Waited(fNow, 0.8f)) return true;
      if (pkInfo == nullptr) return false;
      PlayResultSound("Mission_Clear06");
      // With the skip set the time is written at once. Otherwise the number is queued under its
      // window's name, and UpdateNumberAnis finds the window and writes the value each frame.
      if (m_bSkip)
        FormatClearTime(SequenceChild(pkInfo, L"FRM_TIME_NUM"), m_kResult.GetClearTime());
      else
        AddNumberAni(L"FRM_TIME_NUM", m_kResult.GetClearTime(), 1.5f, 0.0f, true);
      EnterStep(13, fNow);
      return true;
    case 13:
      if (!Waited(fNow, 1.0f)) return true;
      // The marks of all non-zero values light up in the same frame; a zero value leaves its mark
      // untouched.
      for (int32_t k = 0; k < 9; ++k) {
        if (m_kResult.GetSecondBlockValue(k) != 0) SetBonusMark(k, m_pkForm, kMarkOnColour, kMarkOnImage, L"", true);
      }
      EnterStep(17, fNow);
      return true;
    case 17:
      if (!Waited(fNow, 1.0f)) return true;
      if (XUI::CXUI_Wnd* pkBonusExp = SequenceChild(pkInfo, L"FRM_MISSION_BONUSEXP_NUM"))
        pkBonusExp->VSetText(std::to_wstring(m_kResult.GetFirstBlockValue(kBonusExpValue)));
      PlayResultSound("Mission_Clear03");
      EnterStep(18, fNow);
      return true;
    case 18:
      // Drawn before the medal on the revealing frame too, so the medal lies over it. The end spot
      // shows for this one step of about a second.
      DrawEndSpot();
      if (fNow - m_fStepTime <= 1.0f) return false;
      RevealRankModel(fNow);
      if (m_pkRankWnd != nullptr) m_pkRankWnd->VVisible(true);
      PlayResultSound("Mission_Rank");
      EnterStep(19, fNow);
      return true;
    case 19:
      DrawRankModel(true);
      // On a false return from ShowNextForm the step and its time stay, so the call is made again
      // next frame without a new wait.
      if (fNow - m_fStepTime < (IsDefence() ? 3.0f : 5.0f)) return true;
      return ShowNextForm(fNow);
    case 20:
      if (fNow - m_fStepTime < 0.8f) return true;
      RefreshOtherMember(m_pkForm, Kt::GUID());
      // The loop walks a copy, so a refresh that changes m_kBonusMembers can't invalidate the
      // iteration.
      for (const Kt::GUID& kMember : std::vector<Kt::GUID>(m_kBonusMembers)) RefreshOtherMember(m_pkForm, kMember);
      EnterStep(22, fNow);
      return true;
    case 22:
      EnterState(10, fNow);
      // Step 0 has no case, so no reveal step is left pending once state 10 takes over.
      m_iStep = 0;
      return true;
    default:
      return true;
  }
}

// Ten a frame up to the target, the target itself on the frame the count
// passes it; then the counter starts again from 0.
bool QdMissionComplete::CountBar(const wchar_t* pcBar, int32_t iTarget, int32_t iMax, const char* pcSound) {
  auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(SequenceChild(SequenceChild(m_pkForm, L"FRM_MY_INFO"), pcBar));
  if (pkBar == nullptr) return false;
  if (m_iExpCounter == 0) PlayResultSound(pcSound);
  pkBar->SetMax(iMax);
  // A target of 35 shows 0, 10, 20, 30 and then 35, five frames in all; a target of 0 takes two.
  // The second test stops the count before adding ten could overflow an int, and the bar then
  // jumps to the target.
  if (m_iExpCounter <= iTarget && m_iExpCounter <= INT_MAX - 10) {
    pkBar->SetNow(m_iExpCounter);
    StepExpCounter();
    return true;
  }
  pkBar->SetNow(iTarget);
  m_iExpCounter = 0;
  return true;
}

// Step 19: the reveal form gives way to the bonus panel.
bool QdMissionComplete::ShowNextForm(float fNow) {
  if (IsDefence()) {
    // With no stage to follow there is no bonus panel, and the display ends at once.
    if (!m_kResult.IsNextStage()) {
      EnterState(13, fNow);
      return true;
    }
    if (IsDefenceMode(kDefence4)) {
      ActivateResultWindow(L"FRM_DEFENCE_RESULT_EXP");
      CallScript("SetDefenceResultExpText", GetDefenceExpText());
    }
  } else if (m_bFilterShown) {
    ResultWorld()->FadeFocusFilter(0.5f, 0.0f, 0.8f);
    // Cleared so that GiveBack does not fade the filter out a second time. Defence leaves the flag
    // set, and the fade is then done by GiveBack.
    m_bFilterShown = false;
  }
  if (!IsDefence()) {
    ActivateResultWindow(L"FRM_POINT_RESULT");
    CallScript("SetResultPointText", m_kResult.GetResultPoint());
  }
  // A skip asked for during the reveal ends with it. Left set, it would cut the opening of the
  // bonus items short, and StopBonusRoulettes would return without doing anything.
  m_bSkip = false;
  CloseResultWindow(L"FRM_MISSION_COMPLETE_NEW");
  // A summary takes the place of the bonus panel, so states 10 and 11 are passed over.
  // NextWaveDelay reads mark 1 later to know how long the summary has been up.
  if (m_kResult.HasSummary()) {
    EnterState(12, fNow);
    m_iStep = 0;
    m_kTimeMarks[1] = fNow;
    return true;
  }
  m_pkForm = ActivateResultWindow(L"FRM_MY_INFO_NEXT");
  // The step is still 19 here, so the next frame goes through this method again.
  if (m_pkForm == nullptr) return false;
  FillMyInfoNext(m_pkForm, true);
  FillTopRank(m_pkForm);
  FillOtherMembers(m_pkForm, true);
  std::wstring kName;
  // The extra window opens just when there is an item and its name is found and not empty, since
  // the name replaces #NAME# in the text.
  if (m_kResult.GetExtraRewardItemNo() != 0 && GetItemNameFromTable(m_kResult.GetExtraRewardItemNo(), kName) &&
      !kName.empty()) {
    Kt::vstring kText(TTW(kExtraItemText));
    kText.Replace(L"#NAME#", kName);
    if (XUI::CXUI_Wnd* pkExtra = ActivateResultWindow(L"FRM_ADD_RESUILTITEM")) pkExtra->VSetText(kText.str());
  }
  EnterStep(20, fNow);
  return true;
}

// State 11: the player's bonus items open one each half second, then the
// display ends and the exit shows.
void QdMissionComplete::ShowBonuses(float fNow, float fElapsed) {
  if (m_pkForm == nullptr) return;
  tagMissionMemberResult kMine;
  const bool bMine = GetMyMember(kMine);
  // If the player is not among the members there is nothing to open, and the display goes on to
  // its end in the same call.
  const int32_t n = bMine ? ShownBonusCount(kMine) : 0;
  if (fElapsed < kBonusOpenTime * static_cast<float>(n) && !m_bSkip) {
    // With three items the opening lasts 1.5 seconds, and at 0.7 seconds slot 1 opens. The last
    // slot is remembered because several frames fall into the same half second, and each would
    // otherwise start the roulette and its sound again.
    const int32_t i = static_cast<int32_t>(std::floor(fElapsed / kBonusOpenTime));
    if (i == m_iLastRoulette || i >= n) return;
    m_iLastRoulette = i;
    SpinBonusRoulette(m_pkForm, i, kMine);
    const std::string kSound = RewardOpenSound();
    if (!kSound.empty()) PlayResultSound(kSound.c_str());
    win32::DebugOutput::WriteNarrow("ItemNo : " + std::to_string(RouletteItem(kMine, i).ItemNo()) + "\n");
    return;
  }
  int32_t iFinished = 0;
  for (int32_t k = 0; k < kShownBonuses; ++k) {
    QdFormRouletteWnd* pkRoulette = BonusRoulette(m_pkForm, k);
    if (pkRoulette == nullptr) continue;
    pkRoulette->MarkStarted();
    if (pkRoulette->IsFinished()) ++iFinished;
  }
  // The display ends when there are no items, when the roulettes have finished, past ten seconds
  // or when the play time is spent. The ten seconds count from the start of the state, so four
  // items use two of them for opening.
  if (n != 0 && iFinished < n && fElapsed <= kBonusDisplayLimit && !PlayTimeSpent()) return;
  FillTopRank(m_pkForm);
  // Sent once for a display, because the state changes further down in this same call.
  SendEmpty(PT_C_M_NFY_BONUS_SHOWN);
  XUI::CXUI_Wnd* pkExit = SequenceChild(m_pkForm, L"SFRM_EXIT_BG");
  if (XUI::CXUI_Wnd* pkButton = SequenceChild(pkExit, L"BTN_EXIT"))
    pkButton->VSetText(TTW(IsDefence() && !m_kResult.IsLastStage() ? kNextStageText : kExitText));
  if (pkExit != nullptr) pkExit->VVisible(true);
  // This restarts the clock, so the 40 seconds of state 12 begin when the exit button appears and
  // not when the first item opened.
  EnterState(12, fNow);
  if (bMine) ShowRankPosition();
}

// The player's place in the mission's ranking, or the level range to reach
// one.
void QdMissionComplete::ShowRankPosition() {
  tagMissionMemberResult kMine;
  // The rest applies to grade 1 alone; with another grade neither the memo nor the message
  // appears.
  if (!GetMyMember(kMine) || kMine.byRankGrade != kRankedGrade) return;
  const uint16_t usPosition = m_kResult.GetRankingPosition();
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  if (m_kResult.kResultGuid.IsNotNull()) {
    XUI::CXUI_Wnd* pkMemo = kManager.Activate(L"FRM_MISSION_MEMO", true, std::wstring());
    if (pkMemo == nullptr) return;
    XUI::CXUI_Wnd* pkTens = SequenceChild(pkMemo, L"IMG_RANK_10");
    const bool bTens = usPosition / 10 != 0;
    if (pkTens != nullptr) pkTens->VVisible(bTens);
    int32_t iIndex = (usPosition + 1) % 11;
    if (iIndex == 0) iIndex = 1;
    if (XUI::CXUI_Wnd* pkOnes = SequenceChild(pkMemo, L"IMG_RANK_1")) pkOnes->SetUVIndex(iIndex);
    // Positions 1, 2 and 3 give index 2, 3 and 4 and so texts 404900, 404901 and 404902. Positions
    // 4 to 9, and those with a tens digit, share 404903.
    const int32_t iText = bTens || iIndex < 2 || iIndex > 4 ? kRankOtherText : kRankFirstText + iIndex - 2;
    if (XUI::CXUI_Wnd* pkOrdinal = SequenceChild(pkMemo, L"FRM_RANK1")) pkOrdinal->VSetText(TTW(iText));
    return;
  }
  // The level message is for an unranked result only, and it does not replace a common message box
  // that is already open.
  if (usPosition != kNotRanked || kManager.FindActive(L"SFRM_MSG_COMMON") != nullptr) return;
  const int32_t iMission = m_kResult.GetMissionNo();
  const int32_t iRange = m_kResult.GetLevelRangeIndex();
  const std::wstring kLevel = L" " + TTW(kLevelTextNo) + L" ";
  CallScript("CommonMsgBox",
             TTW(kUnrankedText) + L"\n" + TTW(kUnrankedLevelText) + kLevel +
                 std::to_wstring(GetMissionMinLevel(iMission, iRange)) + L" ~" + kLevel +
                 std::to_wstring(GetMissionMaxLevel(iMission, iRange)),
             true, -10);
}

void QdMissionComplete::TakeOver(float fNow) {
  ResultWorld()->FadeFocusFilter(0.0f, 0.5f, 2.5f);
  m_bFilterShown = true;
  ResultWorld()->CloseTextBalloons();
  const float* afSpeed = QdCameraMan::Settings().m_afCameraSpeed;
  // The number of speeds copied comes from the saved array, so the camera setting must hold at
  // least that many. GiveBack copies the same number back.
  std::copy(afSpeed, afSpeed + m_afSavedCameraSpeed.size(), m_afSavedCameraSpeed.begin());
  CloseResultWindow(L"FRM_CALL_ORDER");
  m_fStateTime = fNow;
  CallScript("UIOff", false);
  ActivateResultWindow(L"QuestOut");
  XUI::CXUI_Manager::Instance().SetGlobalHotKeyBlocked(true);
  ResultWorld()->SetCameraResultMode(true);
  // Tells GiveBack that there is a whole take-over to undo and not just held hot keys.
  m_bTookOver = true;
}

// Left between the start and the take-over, only the hot keys are held.
void QdMissionComplete::GiveBack() {
  const bool bHotKeysHeld = m_bHotKeysHeld;
  // Both flags are cleared before the work they stand for, so a second call finds nothing left to
  // give back.
  m_bHotKeysHeld = false;
  if (!m_bTookOver) {
    if (bHotKeysHeld) CallScript("LockGlobalHotKey", false);
    return;
  }
  m_bTookOver = false;
  // Logged before the restore, while m_bFilterShown still tells whether the filter was up.
  LogResultScreenGivenBack(m_afSavedCameraSpeed, m_bFilterShown);
  std::copy(m_afSavedCameraSpeed.begin(), m_afSavedCameraSpeed.end(), QdCameraMan::Settings().m_afCameraSpeed);
  CallScript("LockGlobalHotKey", false);
  UnlockResultInput();
  // The screen can be given back after the world is gone, so the world is checked here and again
  // for the camera mode, while the interface is restored either way.
  if (m_bFilterShown && ResultWorld() != nullptr) ResultWorld()->FadeFocusFilter(0.5f, 0.0f, 0.8f);
  m_bFilterShown = false;
  CallScript("UIOn");
  XUI::CXUI_Manager::Instance().SetGlobalHotKeyBlocked(false);
  if (IResultWorld* pkWorld = ResultWorld(); pkWorld != nullptr && pkWorld->IsLoaded())
    pkWorld->SetCameraResultMode(false);
}

// State 13: the screen is given back and the next step chosen.
void QdMissionComplete::EndDisplay(float fNow) {
  m_bKeepHotKeyLock = true;
  const bool bNext = IsDefenceMode(kDefence4) && m_kResult.IsNextStage();
  // A next stage in mode 4 is asked for directly when neither bit 8 nor bit 16 is set. With one of
  // them set the request goes out on the last stage alone, and otherwise the reward notice is
  // posted: byReceived 4 sends, 12 before the last stage posts.
  const bool bSend =
      bNext && (!(IsDefenceMode(kDefence8) || IsDefenceMode(kDefence16)) || m_kResult.IsLastStage());
  if (bNext && !bSend) {
    if (IDefenceStagePort* pkDefence = DefenceStagePort()) pkDefence->PostDefenceRewardNotice();
  }
  CloseResultWindow(L"FRM_MISSION_COMPLETE_NEW");
  CloseResultWindow(L"FRM_MY_INFO_NEXT");
  // The form was just closed, so the pointer must not outlive it; UpdateNumberAnis accepts null
  // and returns.
  m_pkForm = nullptr;
  if (bSend) SendEmpty(PT_C_N_REQ_DEFENCE_NEXT);
  GiveBack();
  if (m_pkRankWnd != nullptr) m_pkRankWnd->VVisible(false);
  m_pkRankWnd = nullptr;
  StopRankModel();
  const int32_t iKind = m_kResult.GetResultKind();
  // Results other than kinds 1 and 2 lead to the retry offer outside defence. A defence mission
  // that sent the next-stage request also asks for the restart and waits in state 15; the others
  // go on to the hand-over.
  if (iKind != 1 && iKind != 2 && !IsDefence()) {
    EnterState(14, fNow);
    OfferRetry();
  } else if (bSend) {
    SendEmpty(PT_C_N_REQ_MISSION_RESTART);
    EnterState(15, fNow);
  } else {
    EnterState(16, fNow);
  }
  UIScriptServices().RaiseHelpCondition("MissionComplete", 0);
  CallScript("MissionCompletePartyStateChange", 0);
  m_iMemberCount = 0;
  ActivateResultWindow(L"ChatOut");
  ActivateResultWindow(L"SysChatOut");
  ReleaseResultHeldChat();
}

void QdMissionComplete::HandOver(float fNow) {
  CallScript("LockGlobalHotKey", false);
  m_bHotKeysHeld = false;
  // The screen counts as idle from here on, so the next Update unblocks the global hot keys and
  // runs no state.
  EnterState(0, fNow);
  if (!IsDefence()) {
    Reset();
    lwNet::RecentMapMove();
    m_iMemberCount = 0;
    m_kResult.Clear();
    return;
  }
  // The defence branch still reads the result below, for the mode and through NextWaveDelay, and
  // it does not clear it. Reset therefore comes after the choice.
  if (m_kResult.IsLastStage()) {
    CallScript("End_Defence_Stage");
  } else {
    QdSoundMan::Instance().PlayBgSound(kDefenceMusic, false);
    if (IsDefenceMode(kDefence4)) {
      CallScript("SetCamerModeDefault");
      ShowDirectionChoice();
    } else if (IDefenceStagePort* pkDefence = DefenceStagePort()) {
      pkDefence->StartDefenceNextWaveDelay(NextWaveDelay(fNow));
    }
  }
  Reset();
  CloseResultWindow(L"FRM_DEFENCE_RESULT_EXP");
}

// The next wave waits a minute; after a shown summary the time it has
// been up is taken off its 40 seconds. Never below 0, however stale the
// mark.
int32_t QdMissionComplete::NextWaveDelay(float fNow) const {
  float fDelay = kNextWaveDelay;
  const auto kMark = m_kTimeMarks.find(1);
  // With the mark at 100 and the time at 110 this gives 60 + 40 - 10 - 1 = 89 seconds. At 250 it
  // would be -51, which the limit below turns into 0. Without a summary the plain 60 stands.
  if (m_kResult.HasSummary() && m_kResult.IsNextStage() && kMark != m_kTimeMarks.end())
    fDelay += kSummaryShownTime - (fNow - kMark->second) - 1.0f;
  return std::max(0, static_cast<int32_t>(fDelay));
}

void QdMissionComplete::Stop() {
  if (m_bSkip) return;
  // The skip is taken only if the reveal form can be opened. ShowNextForm clears it, after which
  // StopBonusRoulettes can set it again for the bonus panel.
  if (ActivateResultWindow(L"FRM_MISSION_COMPLETE_NEW") != nullptr) m_bSkip = true;
}

void QdMissionComplete::StopBonusRoulettes() {
  if (m_bSkip) return;
  XUI::CXUI_Wnd* pkNext = ActivateResultWindow(L"FRM_MY_INFO_NEXT");
  if (pkNext == nullptr) return;
  tagMissionMemberResult kMine;
  if (GetMyMember(kMine)) {
    for (int32_t i = 0; i < ShownBonusCount(kMine); ++i) {
      // Each roulette is given its item again before it is stopped, so a slot whose half second
      // had not come yet also ends on the player's reward.
      if (QdFormRouletteWnd* pkRoulette = SpinBonusRoulette(pkNext, i, kMine)) {
        pkRoulette->MarkStarted();
        pkRoulette->Stop();
      }
    }
  }
  XUI::CXUI_Wnd* pkCoin = SequenceChild(SequenceChild(pkNext, L"SFRM_GADACOIN"), L"IMG_GADACOIN");
  if (pkCoin != nullptr) {
    const XUI::SUVInfo kCells = pkCoin->UVInfo();
    ShowCoinCells(*pkCoin, kCells);
    pkCoin->SetInvalidate(true);
  }
  // ShowBonuses then leaves its opening part on the next frame and goes on to check the finished
  // roulettes.
  m_bSkip = true;
}

void QdMissionComplete::UpdateNumberAnis(XUI::CXUI_Wnd* pkForm, float fAccumTime) {
  // Modes 8 and 16 run no number animations, so entries in the map stay untouched there.
  if (IsDefenceMode(kDefence8) || IsDefenceMode(kDefence16)) return;
  XUI::CXUI_Wnd* pkInfo = SequenceChild(pkForm, L"FRM_MY_INFO");
  if (pkInfo == nullptr) return;
  for (auto kAni = m_kNumberAnis.begin(); kAni != m_kNumberAnis.end();) {
    SResultNumberAni& kNumber = kAni->second;
    // The number is stepped first and written afterwards, so the last value reaches the window
    // before its entry is removed.
    const bool bDone = kNumber.Step(fAccumTime);
    XUI::CXUI_Wnd* pkWnd = SequenceChild(pkInfo, kNumber.kWndId);
    if (kNumber.kWndId == L"FRM_TIME_NUM")
      FormatClearTime(pkWnd, kNumber.iCurrent);
    else if (pkWnd != nullptr)
      pkWnd->VSetText(std::to_wstring(kNumber.iCurrent));
    // Erase returns the entry after the removed one, which keeps the loop valid while finished
    // numbers drop out.
    kAni = bDone ? m_kNumberAnis.erase(kAni) : std::next(kAni);
  }
}

// A dead player is offered the dead window; the others a retry once the
// display ended, or the restart goes out at once.
XUI::CXUI_Wnd* QdMissionComplete::OfferRetry() {
  const QdPilot* pkPilot = QdPilotMan::Get().GetPlayerPilot();
  const CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  // A pilot or unit that can't be found is not taken for dead and goes on to the retry checks.
  if (pkUnit != nullptr && pkUnit->GetAbil(101) <= 0) {
    CallScript("ActivateUI", "FRM_DEAD_MISSION");
    return nullptr;
  }
  if (m_iState < 13 || m_iState > 15) return nullptr;
  Kt::GUID kPlayer;
  const bool bLeader = QdPilotMan::Get().GetPlayerPilotGuid(kPlayer) && PartyChecks::IsPartyMaster(kPlayer);
  // The party's leader, or a player who may restart, gets the window and decides. For anyone else
  // the request is sent and null returned, so null does not mean that nothing happened.
  if (bLeader || CanRestart()) return ActivateResultWindow(L"SFRM_RETRY_MISSION");
  SendEmpty(PT_C_N_REQ_MISSION_RESTART);
  return nullptr;
}

int32_t QdMissionComplete::GetRemainSeconds() const {
  const IResultWorld* pkWorld = ResultWorld();
  // Without a loaded world the state time stands in for the present, so the full 40 seconds are
  // reported.
  const float fNow = pkWorld != nullptr && pkWorld->IsLoaded() ? pkWorld->GetAccumTime() : m_fStateTime;
  // A state time a script set far ahead stays within what an int holds.
  const float fLeft = std::clamp(40.0f - (fNow - m_fStateTime), 0.0f, kMaxWholeSeconds);
  // Fractions are cut off: 12.5 seconds into the state leaves 27.5 and returns 27.
  return static_cast<int32_t>(fLeft);
}
