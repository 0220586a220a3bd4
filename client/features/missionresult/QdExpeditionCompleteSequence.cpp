// The expedition screen's sequence, one frame at a time: the take-over,
// the blocks coming in, the roulettes and countdowns of the tender, the
// blocks going out and the hand-back of everything the start took.
#include <algorithm>

#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/gamewindows/QdFormRouletteWnd.h"
#include "client/features/missionresult/IResultWorld.h"
#include "client/script/feature/QdIEventScriptSystem.h"
#include "client/features/missionresult/QdExpeditionComplete.h"
#include "client/features/missionresult/ResultCubeScene.h"
#include "client/features/missionresult/ResultScreenSupport.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/script/ScriptCall.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr uint16_t PT_C_M_REQ_LEAVE_EXPEDITION_RESULT = 15647;
constexpr int32_t kExpeditionTenderMusic = 1;
// A bid item comes from no reward group; the roulette takes a group only to
// add candidates, so one that no bag table holds leaves the row's item alone.
constexpr int32_t kBidItemGroup = -1;
constexpr float kExpeditionSceneDistance = 650.0f;
constexpr float kExpeditionFormWait = 2.5f;
constexpr float kExpeditionFlyOutTime = 0.5f;
constexpr float kExpeditionStampTime = 0.2f;
constexpr float kExpeditionResultShown = 0.6f;
constexpr float kExpeditionSlideInTime = 0.2f;
constexpr float kExpeditionBonusStampFrom = 0.2f;
constexpr float kExpeditionTenderSoundAt = 0.4f;
constexpr float kExpeditionBonusShown = 1.0f;
constexpr float kExpeditionTenderDropTime = 0.4f;
constexpr float kExpeditionRouletteSpin = 3.0f;
constexpr float kExpeditionPause = 1.0f;
constexpr float kExpeditionSlideOutTime = 0.5f;
constexpr float kExpeditionLeaveTime = 1.0f;

XUI::CXUI_Wnd* BlockChild(const XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
  return pkParent != nullptr ? pkParent->GetControl(pcId) : nullptr;
}

void ShowBlock(XUI::CXUI_Wnd* pkWindow, bool bShow) {
  if (pkWindow != nullptr) pkWindow->VVisible(bShow);
}

void MoveBlock(XUI::CXUI_Wnd* pkWindow, int32_t x, int32_t y) {
  if (pkWindow != nullptr) pkWindow->VSetLocation(x, y, true);
}

int32_t ExpeditionScreenWidth() { return XUI::Globals().screenSize.x; }

// r = time / duration: the window falls from five times its size; near
// the end it shakes the camera once at 1.1, from 0.9 on it stands at 1.
void StampIn(XUI::CXUI_Wnd* pkWindow, float fTime, float fDuration) {
  if (pkWindow == nullptr) return;
  const float r = fTime / fDuration;
  if (r >= 0.9f) {
    pkWindow->SetScale(1.0f);
    return;
  }
  float fScale = 5.0f - 5.0f * r;
  pkWindow->SetScaleCenter(0.5f, 0.5f);
  if (fScale <= 0.8f) {
    CallScript("QuakeCamera", 0.3f, 3, 0, 0, 0);
    fScale = 1.1f;
  }
  pkWindow->SetScale(fScale);
}

// The block at the share fIn of its way in from the screen's right edge.
void SlideInFromRight(XUI::CXUI_Wnd* pkBlock, float fIn) {
  if (pkBlock == nullptr) return;
  const float fShare = std::min(fIn, 1.0f);
  MoveBlock(pkBlock, ExpeditionScreenWidth() - static_cast<int32_t>(static_cast<float>(pkBlock->Width()) * fShare),
         pkBlock->Location().y);
}

bool ExpeditionPlayerAlive() {
  const CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  return pkUnit != nullptr && pkUnit->IsAlive() && pkUnit->GetAbil(101) > 0;
}

XUI::CXUI_List* TenderRowList(const XUI::CXUI_Wnd* pkForm) {
  return dynamic_cast<XUI::CXUI_List*>(BlockChild(BlockChild(pkForm, L"FRM_EXPEDITION_TENDER"), L"LST_TENDER"));
}

QdFormRouletteWnd* TenderRowRoulette(const XUI::CXUI_List& kRows, int32_t i) {
  const XUI::tagListItem* pkRow = kRows.VGetItemAt(i);
  return pkRow != nullptr ? dynamic_cast<QdFormRouletteWnd*>(BlockChild(pkRow->pWnd, L"IMG_BONUS")) : nullptr;
}

}  // namespace

// An idle screen keeps the global hot keys unblocked, unless a scripted
// event holds them, and the talk balloons on; a map without the
// expedition's ground takes it down, a lost camera or player drops it where
// it stands.
bool QdExpeditionComplete::Update(float fAccumTime, float fFrameTime) {
  if (m_iState == 0) {
    const QdIEventScriptSystem* pkEvents = QdIEventScriptSystem::Get();
    if (pkEvents == nullptr || !pkEvents->IsNowActivate()) XUI::CXUI_Manager::Instance().SetGlobalHotKeyBlocked(false);
    if (IResultWorld* pkIdleWorld = ResultWorld()) pkIdleWorld->EnableTextBalloons(true);
    return false;
  }
  IResultWorld* pkWorld = ResultWorld();
  if (pkWorld == nullptr || !pkWorld->IsLoaded() || !pkWorld->IsGroundAttr(kResultGround)) {
    CloseResult();
    return false;
  }
  if (pkWorld->GetCamera() == nullptr || !ExpeditionPlayerAlive()) {
    m_iState = 0;
    return false;
  }
  if (m_spCamera == nullptr) m_spCamera = pkWorld->GetCamera();
  CloseResultWindow(L"FRM_DEAD_MISSION");
  RunState(fAccumTime, fAccumTime - m_fStateTime, fFrameTime);
  return true;
}

void QdExpeditionComplete::EnterState(int32_t iState, float fNow) {
  m_fStateTime = fNow;
  m_iState = iState;
}

void QdExpeditionComplete::RunState(float fNow, float fElapsed, float fFrameTime) {
  switch (m_iState) {
    case 1:
      TakeOver(fNow);
      EnterState(2, fNow);
      return;
    case 2:
      LockResultInput();
      if (fElapsed < kExpeditionFormWait) return;
      PlayResultSound("c1_uizoomin");
      resultscene::SetModelAlpha(m_spCubeScene, 1.0f, m_spAlpha);
      if (m_spCubeScene != nullptr)
        resultscene::ApplyCubeTextures(*m_spCubeScene, resultscene::DefaultCubePictures(), resultscene::ScreenAspect());
      OpenForm();
      EnterState(3, fNow);
      return;
    case 3:
      if (fElapsed < kExpeditionFlyOutTime) {
        PlaceScene(fElapsed / kExpeditionFlyOutTime * kExpeditionSceneDistance);
        return;
      }
      PlaceScene(kExpeditionSceneDistance);
      RemoveResultMonsters();
      if (m_bFilterShown) ResultWorld()->FadeFocusFilter(0.5f, 0.0f, 0.8f);
      m_bFilterShown = false;
      EnterState(4, fNow);
      return;
    case 4:
      ShowResultBlock(fNow, fElapsed);
      return;
    case 5:
    case 6:
      SlideInBlock(fNow, fElapsed);
      return;
    case 7:
      ShowBestBonus(fNow, fElapsed);
      return;
    case 8:
      DropTender(fNow, fElapsed);
      return;
    case 9:
      if (m_iRewardIndex + 1 >= m_kRewards.iCount) ShowBlock(BlockChild(BlockChild(m_pkForm, L"FRM_EXPEDITION_EXIT"), L"IMG_BG_TIMER"), true);
      RearmTender(fNow);
      return;
    case 10:
      SpinTenderRoulettes();
      EnterState(11, fNow);
      return;
    case 11:
      if (fElapsed < kExpeditionRouletteSpin) return;
      StopTenderRoulettes();
      RearmTender(fNow);
      EnterState(9, fNow);
      return;
    case 12:
      RearmTender(fNow);
      EnterState(13, fNow);
      return;
    case 13:
      UpdateTender(fNow);
      return;
    case 14:
      if (fElapsed >= kExpeditionPause) EnterState(15, fNow);
      return;
    case 15:
      LeaveBlocks(fNow, fElapsed, fFrameTime);
      return;
    case 16:
      if (m_pkForm != nullptr && fElapsed < kExpeditionLeaveTime) return;
      Finish();
      return;
    default:
      return;
  }
}

void QdExpeditionComplete::TakeOver(float fNow) {
  m_kCameraPos = m_spCamera->GetWorldLocation();
  ResultWorld()->FadeFocusFilter(0.0f, 0.5f, 2.5f);
  m_bFilterShown = true;
  ResultWorld()->CloseTextBalloons();
  ResultWorld()->EnableTextBalloons(false);
  TakeResultScreen(m_spCubeScene, *m_spCamera, m_kCameraPos, m_afSavedCameraSpeed);
  m_fStateTime = fNow;
  FadeOutResultMusic();
  QdSoundMan::Instance().PlayBgSound(kExpeditionTenderMusic, false);
  CloseResultWindow(L"FRM_HCD_BOSS_ING");
  m_bTookOver = true;
}

// Talk balloons show again whether or not this screen took them.
void QdExpeditionComplete::GiveBack() {
  // Left before the cubes took the focus filter away: it goes now too.
  GiveResultScreenBack(m_bHotKeysHeld, m_bTookOver, m_bFilterShown, m_afSavedCameraSpeed);
  if (IResultWorld* pkWorld = ResultWorld()) pkWorld->EnableTextBalloons(true);
}

void QdExpeditionComplete::PlaceScene(float fDistance) {
  if (m_spCubeScene == nullptr || m_spCamera == nullptr) return;
  m_spCubeScene->SetTranslate(m_kCameraPos + m_spCamera->GetWorldDirection() * fDistance);
  m_spCubeScene->Update(0.0f);
}

// The form over the screen, its blocks waiting outside: the result in the
// middle, best and rewards right of the screen, the tender above it.
void QdExpeditionComplete::OpenForm() {
  m_pkForm = XUI::CXUI_Manager::Instance().Activate(L"FRM_EXPEDITION_COMPLETE", false, std::wstring());
  if (m_pkForm == nullptr) return;
  m_pkForm->VSetSize(XUI::Globals().screenSize, true);
  m_pkForm->VSetLocation(0, 0, true);
  if (XUI::CXUI_Wnd* pkResult = BlockChild(m_pkForm, L"FRM_EXPEDITION_RESULT")) {
    MoveBlock(pkResult, (ExpeditionScreenWidth() - pkResult->Width()) / 2, pkResult->Location().y);
    pkResult->VVisible(false);
  }
  for (const wchar_t* pcBlock : {L"FRM_EXPEDITION_BEST", L"FRM_EXPEDITION_REWARD"}) {
    XUI::CXUI_Wnd* pkBlock = BlockChild(m_pkForm, pcBlock);
    if (pkBlock == nullptr) continue;
    MoveBlock(pkBlock, ExpeditionScreenWidth(), pkBlock->Location().y);
    pkBlock->VVisible(true);
  }
  ShowBlock(BlockChild(BlockChild(m_pkForm, L"FRM_EXPEDITION_BEST"), L"IMG_BONUS"), false);
  if (XUI::CXUI_Wnd* pkTender = BlockChild(m_pkForm, L"FRM_EXPEDITION_TENDER")) {
    if (!m_bTenderRaised) m_iTenderHomeY = pkTender->Location().y;
    m_bTenderRaised = true;
    MoveBlock(pkTender, pkTender->Location().x, -pkTender->Height());
    pkTender->VVisible(true);
  }
  FillBest(m_pkForm);
  FillRewardList(m_pkForm);
  RefreshTenderList(m_pkForm);
  SetTenderButtons(m_pkForm, true);
}

// State 4: the result block stamps in, its sound, then the best play's.
void QdExpeditionComplete::ShowResultBlock(float fNow, float fElapsed) {
  if (fElapsed <= kExpeditionStampTime) {
    XUI::CXUI_Wnd* pkResult = BlockChild(m_pkForm, L"FRM_EXPEDITION_RESULT");
    ShowBlock(pkResult, true);
    StampIn(pkResult, fElapsed, kExpeditionStampTime);
  } else if (!m_bResultSoundPlayed) {
    m_bResultSoundPlayed = true;
    PlayResultSound("c2_result");
  }
  if (fElapsed < kExpeditionResultShown) return;
  PlayResultSound("c3_bestplay");
  EnterState(5, fNow);
}

// States 5 and 6: the best block, then the reward block, come in.
void QdExpeditionComplete::SlideInBlock(float fNow, float fElapsed) {
  XUI::CXUI_Wnd* pkBlock = BlockChild(m_pkForm, m_iState == 5 ? L"FRM_EXPEDITION_BEST" : L"FRM_EXPEDITION_REWARD");
  SlideInFromRight(pkBlock, fElapsed / kExpeditionSlideInTime);
  if (fElapsed < kExpeditionSlideInTime) return;
  EnterState(m_iState + 1, fNow);
}

// State 7: the best player's bonus stamps in, the tender's sounds follow.
void QdExpeditionComplete::ShowBestBonus(float fNow, float fElapsed) {
  if (fElapsed >= kExpeditionBonusStampFrom) {
    XUI::CXUI_Wnd* pkBonus = BlockChild(BlockChild(m_pkForm, L"FRM_EXPEDITION_BEST"), L"IMG_BONUS");
    ShowBlock(pkBonus, true);
    StampIn(pkBonus, std::min(fElapsed - kExpeditionBonusStampFrom, kExpeditionStampTime), kExpeditionStampTime);
  }
  if (fElapsed >= kExpeditionTenderSoundAt && !m_bTenderSoundPlayed) {
    m_bTenderSoundPlayed = true;
    PlayResultSound("c4_tender_number");
  }
  if (fElapsed < kExpeditionBonusShown) return;
  PlayResultSound("c5_item_tender");
  EnterState(8, fNow);
}

// State 8: the tender comes down to its place; the exit and the chat come
// back.
void QdExpeditionComplete::DropTender(float fNow, float fElapsed) {
  XUI::CXUI_Wnd* pkTender = BlockChild(m_pkForm, L"FRM_EXPEDITION_TENDER");
  if (pkTender != nullptr) {
    const float fShare = std::min(fElapsed / kExpeditionTenderDropTime, 1.0f);
    const int32_t iTop = -pkTender->Height();
    MoveBlock(pkTender, pkTender->Location().x, iTop + static_cast<int32_t>(static_cast<float>(m_iTenderHomeY - iTop) * fShare));
  }
  if (fElapsed < kExpeditionTenderDropTime) return;
  if (XUI::CXUI_Wnd* pkExit = BlockChild(m_pkForm, L"FRM_EXPEDITION_EXIT")) {
    pkExit->VVisible(true);
    ShowBlock(BlockChild(pkExit, L"BTN_EXIT"), true);
  }
  XUI::CXUI_Manager::Instance().Activate(L"ChatOut", false, std::wstring());
  XUI::CXUI_Manager::Instance().Activate(L"CHATBAR", false, std::wstring());
  EnterState(10, fNow);
}

void QdExpeditionComplete::RearmTender(float fNow) {
  m_fTenderTickTime = 0.0f;
  m_fWinnerBlinkTime = 0.0f;
  m_iTenderRemain = kTenderSeconds;
  m_fStateTime = fNow;
}

void QdExpeditionComplete::SpinTenderRoulettes() {
  XUI::CXUI_List* pkRows = TenderRowList(m_pkForm);
  if (pkRows == nullptr) return;
  const int32_t iCount = TenderItemCount();
  for (int32_t i = 0; i < iCount; ++i) {
    QdFormRouletteWnd* pkRoulette = TenderRowRoulette(*pkRows, i);
    if (pkRoulette == nullptr) continue;
    pkRoulette->SetRoulette(kBidItemGroup, m_kRewards.kEntries[static_cast<size_t>(i)].kItem, iCount);
    pkRoulette->MarkStarted();
  }
  const std::string kSound = RewardOpenSound();
  if (!kSound.empty()) PlayResultSound(kSound.c_str());
}

void QdExpeditionComplete::StopTenderRoulettes() {
  XUI::CXUI_List* pkRows = TenderRowList(m_pkForm);
  if (pkRows == nullptr) return;
  for (int32_t i = 0; i < TenderItemCount(); ++i) {
    if (QdFormRouletteWnd* pkRoulette = TenderRowRoulette(*pkRows, i)) pkRoulette->Stop();
  }
}

// State 15: the blocks leave in the first half second and wait outside,
// hidden; the cubes fade. Parked blocks move no more: the tender parks at
// its layout height, where the next result takes its place from.
void QdExpeditionComplete::LeaveBlocks(float fNow, float fElapsed, float /*fFrameTime*/) {
  resultscene::SetModelAlpha(m_spCubeScene, std::max(0.0f, 1.0f - fElapsed), m_spAlpha);
  if (fElapsed < kExpeditionSlideOutTime) {
    const float t = fElapsed / kExpeditionSlideOutTime;
    if (XUI::CXUI_Wnd* pkTender = BlockChild(m_pkForm, L"FRM_EXPEDITION_TENDER"))
      MoveBlock(pkTender, pkTender->Location().x,
                m_iTenderHomeY - static_cast<int32_t>(static_cast<float>(m_iTenderHomeY + pkTender->Height()) * t));
    for (const wchar_t* pcBlock : {L"FRM_EXPEDITION_BEST", L"FRM_EXPEDITION_REWARD"})
      SlideInFromRight(BlockChild(m_pkForm, pcBlock), 1.0f - t);
    return;
  }
  ParkBlocks();
  for (const wchar_t* pcBlock : {L"FRM_EXPEDITION_RESULT", L"FRM_EXPEDITION_BEST", L"FRM_EXPEDITION_REWARD"})
    ShowBlock(BlockChild(m_pkForm, pcBlock), false);
  if (XUI::CXUI_Wnd* pkExit = BlockChild(m_pkForm, L"FRM_EXPEDITION_EXIT")) {
    pkExit->VVisible(false);
    ShowBlock(BlockChild(pkExit, L"BTN_EXIT"), false);
    ShowBlock(BlockChild(pkExit, L"IMG_BG_TIMER"), false);
  }
  if (fElapsed >= kExpeditionLeaveTime) EnterState(16, fNow);
}

void QdExpeditionComplete::Finish() {
  XUI::CXUI_Wnd* pkForm = m_pkForm;
  m_iState = 0;
  GiveBack();
  if (pkForm != nullptr) pkForm->VClose();
  Init();
  if (!m_bSendLeave) return;
  m_bSendLeave = false;
  g_kNetwork.SendPacket(Kt::Stream(PT_C_M_REQ_LEAVE_EXPEDITION_RESULT));
}
