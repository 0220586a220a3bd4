// The boss screen's sequence, one frame at a time: the state's elapsed time
// decides each state's step and when it hands over to the next.
#include <algorithm>
#include <cmath>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/missionresult/IResultWorld.h"
#include "client/features/missionresult/QdBossComplete.h"
#include "client/features/missionresult/ResultCubeScene.h"
#include "client/features/missionresult/ResultScreenSupport.h"
#include "client/script/ScriptCall.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr float kPi = 3.14159265f;
// Finish sends this message with nothing written into its body.
constexpr uint16_t PT_C_M_RESULT_CLOSED = 30107;

// The cubes fly this far out and up from the scene, the white quad stands
// at a fifth of the scene's distance.
constexpr float kBoxFlight = 240.0f;
constexpr float kBoxRise = 20.0f;
// A fifth of 650 is 130, which puts the quad between the camera and the cube scene.
constexpr float kWhiteDistance = QdBossComplete::kSceneDistance * 0.2f;
constexpr float kTitleDrop = 300.0f;

constexpr float kOpeningWait = 15.0f;
constexpr float kFadeInWait = 2.5f;
constexpr float kFlyOutTime = 0.5f;
constexpr float kBoxInterval = 0.5f;
constexpr float kBoxFlightTime = 0.2f;
// One second more than the time shown, which is what holds the display at its start value for the
// first second.
constexpr float kCountdownStart = 6.0f;
constexpr float kCountdownShown = 5.0f;
constexpr float kOpenWait = 0.5f;
constexpr float kWhiteInTime = 1.5f;
constexpr float kWhiteOutTime = 0.8f;
// The sum of the white's two phases, 1.5 and 0.8 seconds. States 8 and 9 follow one quarter of a
// sine wave across both, so a change to either time has to be made here too.
constexpr float kWhiteCurve = 2.3f;
constexpr float kSlideInTime = 0.2f;
constexpr float kReplaceInterval = 6.0f;
constexpr float kSlideOutTime = 0.3f;
constexpr float kLeaveTime = 1.0f;

void ShowWindow(XUI::CXUI_Wnd* pkWindow, bool bShow) {
  if (pkWindow != nullptr) pkWindow->VVisible(bShow);
}

void MoveX(XUI::CXUI_Wnd* pkWindow, int32_t x) {
  if (pkWindow != nullptr) pkWindow->VSetLocation(x, pkWindow->Location().y, true);
}

void MoveY(XUI::CXUI_Wnd* pkWindow, int32_t y) {
  if (pkWindow != nullptr) pkWindow->VSetLocation(pkWindow->Location().x, y, true);
}

int32_t ScreenWidth() { return XUI::Globals().screenSize.x; }

// The timer must not be null, as ShowCountdown checks beforehand; a missing digit cell is skipped.
void SetDigit(XUI::CXUI_Wnd* pkTimer, const wchar_t* pcId, int32_t iDigit) {
  if (XUI::CXUI_Wnd* pkCell = pkTimer->GetControl(pcId)) pkCell->SetUVIndex(iDigit + 1);
}

}  // namespace

// Without a form every lookup gives null, so the states can run on while the form is not open.
XUI::CXUI_Wnd* QdBossComplete::FormChild(const wchar_t* pcId) const {
  return m_pkForm != nullptr ? m_pkForm->GetControl(pcId) : nullptr;
}

// A lost world or ground drops the sequence where it stands (the map
// change's clean-up closes the screen); an idle screen keeps the global hot
// keys unblocked.
bool QdBossComplete::Update(float fAccumTime, float fFrameTime) {
  // Only the state number is reset here. The take-over flags stay as they are, so what was taken
  // is still on record for GiveBack.
  if (!OnBossGround()) {
    m_iState = 0;
    return false;
  }
  if (m_iState == 0) {
    XUI::CXUI_Manager::Instance().SetGlobalHotKeyBlocked(false);
    return false;
  }
  // The frame is skipped but the state's start time is not moved, so time without a camera still
  // counts towards the state's wait.
  if (ResultWorld()->GetCamera() == nullptr || m_spCamera == nullptr) return false;
  CloseResultWindow(L"FRM_DEAD_MISSION");
  const SView kView{m_spCamera->GetWorldDirection(), m_spCamera->GetWorldUpVector(),
                    m_spCamera->GetWorldRightVector()};
  // The elapsed time is fixed before the state runs. A state entered during this call therefore
  // gets its first step on the next frame.
  RunState(kView, fAccumTime, fAccumTime - m_fStateTime, fFrameTime);
  return true;
}

// The number and the start time change together; a new state with the old start time would begin
// with its waits already partly or wholly over.
void QdBossComplete::EnterState(int32_t iState, float fNow) {
  m_fStateTime = fNow;
  m_iState = iState;
}

void QdBossComplete::RunState(const SView& kView, float fNow, float fElapsed, float fFrameTime) {
  switch (m_iState) {
    case 1:
      if (fElapsed < kOpeningWait) return;
      // This has to come before state 2, because every later placement of the scene and the cubes
      // starts from the camera position captured here.
      TakeOver(fNow);
      EnterState(2, fNow);
      return;
    case 2:
      LockResultInput();
      if (fElapsed < kFadeInWait) return;
      FadeOutResultMusic();
      PlayResultSound("MSC_Opening");
      // The scene is made opaque before it flies out. UpdateProperties follows so that the
      // property change reaches the geometry under the node.
      resultscene::SetModelAlpha(m_spCubeScene, 1.0f, m_spAlpha);
      if (m_spCubeScene != nullptr) {
        m_spCubeScene->UpdateProperties();
        m_spCubeScene->Update(0.0f);
      }
      ApplyCubeTextures();
      EnterState(3, fNow);
      return;
    case 3:
      LockResultInput();
      if (fElapsed < kFlyOutTime) {
        // The distance grows evenly from 0 to 650 units; after 0.25 s the scene stands at 325.
        PlaceScene(kView, fElapsed / kFlyOutTime * kSceneDistance);
        return;
      }
      // The frame that ends the flight usually lands past 0.5 s, so the scene is set to its exact
      // distance before the cubes are laid out.
      PlaceScene(kView, kSceneDistance);
      LayOutBoxes(kView);
      ResultWorld()->FadeFocusFilter(0.5f, 0.0f, 0.8f);
      // The filter has just been faded out, and clearing the flag tells GiveBack that it has no
      // filter left to remove.
      m_bFilterShown = false;
      EnterState(4, fNow);
      return;
    case 4:
      RemoveResultMonsters();
      DropBoxes(kView, fNow, fElapsed);
      UpdateBoxes(fNow, fFrameTime);
      return;
    case 5:
      // Event 0 is not a click, so this call sends no pick and only keeps the highlight under the
      // cursor up to date each frame.
      OnBoxClick(0);
      UpdateBoxes(fNow, fFrameTime);
      // Reaching zero only stops the digits; the countdown does not change the state.
      ShowCountdown(fElapsed);
      return;
    case 6:
      // With no cube selected the index is -1, which matches none of them, so all four are
      // discarded.
      for (int32_t i = 0; i < kBoxCount; ++i) {
        if (i != m_iSelectedBox) m_akBoxes[i].SetState(QdRewardBox::STATE_DISCARDED);
      }
      // From here on this entry holds the cube's own position, no longer an offset from the camera
      // as LayOutBoxes stored it, so the camera position must not be added to it again.
      if (m_iSelectedBox >= 0 && m_iSelectedBox < static_cast<int32_t>(m_kBoxPos.size()))
        m_kBoxPos[m_iSelectedBox] = m_akBoxes[m_iSelectedBox].GetPosition();
      LockResultInput();
      EnterState(7, fNow);
      return;
    case 7:
      UpdateBoxes(fNow, fFrameTime);
      if (fElapsed < kOpenWait) return;
      ShowWindow(FormChild(L"FRM_TIMER"), false);
      ShowWindow(FormChild(L"FRM_TEXT"), false);
      if (m_iSelectedBox >= 0 && m_iSelectedBox < kBoxCount)
        m_akBoxes[m_iSelectedBox].SetState(QdRewardBox::STATE_OPENED);
      EnterState(8, fNow);
      return;
    case 8:
      UpdateBoxes(fNow, fFrameTime);
      if (m_spBackground != nullptr) {
        m_spBackground->SetTranslate(m_kCameraPos + kView.kDir * kWhiteDistance);
        m_spBackground->Update(0.0f);
      }
      // The alpha rises along the sine and has reached about 0.85 when this state ends at 1.5 s.
      if (m_spBackgroundMaterial != nullptr)
        m_spBackgroundMaterial->SetAlpha(std::sin(kPi / 2.0f * fElapsed / kWhiteCurve));
      if (fElapsed < kWhiteInTime) return;
      ShowWindow(FormChild(L"FRM_TIMER"), false);
      EnterState(9, fNow);
      return;
    case 9: {
      UpdateBoxes(fNow, fFrameTime);
      // The elapsed time began again at 0, so the 1.5 s already spent are added to continue the
      // same curve. At 0.8 s the sum is 2.3 and the alpha reaches 1.
      if (m_spBackgroundMaterial != nullptr)
        m_spBackgroundMaterial->SetAlpha(std::sin((fElapsed + kWhiteInTime) * kPi / 2.0f / kWhiteCurve));
      if (fElapsed < kWhiteOutTime) return;
      // The white vanishes in a single frame, the one that shows the panels when both exist.
      if (m_spBackgroundMaterial != nullptr) m_spBackgroundMaterial->SetAlpha(0.0f);
      XUI::CXUI_Wnd* pkMine = FormChild(L"SFRM_MY_INFO");
      XUI::CXUI_Wnd* pkOthers = FormChild(L"SFRM_OTHER_INFO");
      // The panels are waited for, frame after frame.
      if (pkMine == nullptr || pkOthers == nullptr) return;
      pkMine->VVisible(true);
      pkOthers->VVisible(true);
      // The real records replace the empty ones OpenForm wrote, before the panels begin to slide
      // in.
      FillMyInfo(m_pkForm, false);
      FillOtherInfo(m_pkForm, false);
      EnterState(10, fNow);
      return;
    }
    case 10:
      if (fElapsed < kSlideInTime) {
        // The panels get an absolute share of their way, the title a step for this frame only. A
        // frame of 0.02 s moves the title by 30 of its 300 pixels.
        SlidePanels(fElapsed / kSlideInTime, fFrameTime / kSlideInTime * kTitleDrop);
        return;
      }
      // The last step rarely falls exactly on 0.2 s, so the panels are set to their end position.
      // The title's steps lose fractions on the way, so its place is set outright as well: at a
      // height of 80 it ends at y 220, its lower edge at 300.
      SlidePanels(1.0f, 0.0f);
      if (XUI::CXUI_Wnd* pkTitle = FormChild(L"FRM_RESULT_TITLE"))
        MoveY(pkTitle, static_cast<int32_t>(kTitleDrop) - pkTitle->Height());
      CallScript("QuakeCamera", 0.4f, 1.5f, 0, 0.0f, 0);
      PlayResultSound("MSC_UI_Comming");
      EnterState(11, fNow);
      return;
    case 11:
      ShowBonus(kView, fNow, fElapsed);
      return;
    case 12:
      // Every six seconds the scene is placed again along the current view. Only the start time is
      // renewed, so the state stays 12.
      if (fElapsed < kReplaceInterval) return;
      PlaceScene(kView, kSceneDistance);
      m_fStateTime = fNow;
      return;
    case 13:
      if (fElapsed < kSlideOutTime) {
        // The slide in reverse: the share falls from 1 to 0 and the title's step is negative,
        // spread over 0.3 s.
        SlidePanels(1.0f - fElapsed / kSlideOutTime, -fFrameTime / kSlideOutTime * kTitleDrop);
      } else {
        ShowWindow(FormChild(L"SFRM_MY_INFO"), false);
        ShowWindow(FormChild(L"SFRM_OTHER_INFO"), false);
      }
      // The fade runs through the whole second, beyond the panels' exit: 0.7 is left at 0.3 s. The
      // lower bound catches a last frame that overshoots one second.
      resultscene::SetModelAlpha(m_spCubeScene, std::max(0.0f, 1.0f - fElapsed), m_spAlpha);
      if (fElapsed >= kLeaveTime) Finish();
      return;
    default:
      return;
  }
}

// The camera must exist, which Update checks before any state runs. Its position is captured once
// and kept, while the view directions are read anew each frame, so the scene follows the camera's
// turning but not its movement.
void QdBossComplete::TakeOver(float fNow) {
  m_kCameraPos = m_spCamera->GetWorldLocation();
  ResultWorld()->FadeFocusFilter(0.0f, 0.5f, 2.5f);
  m_bFilterShown = true;
  ResultWorld()->CloseTextBalloons();
  // The saved speeds passed here are passed again by GiveBack, so they must stay untouched in
  // between.
  TakeResultScreen(m_spCubeScene, *m_spCamera, m_kCameraPos, m_afSavedCameraSpeed);
  m_fStateTime = fNow;
  m_bTookOver = true;
}

void QdBossComplete::GiveBack() {
  // Left before the cubes took the focus filter away: it goes now too.
  GiveResultScreenBack(m_bHotKeysHeld, m_bTookOver, m_bFilterShown, m_afSavedCameraSpeed);
}

void QdBossComplete::PlaceScene(const SView& kView, float fDistance) {
  if (m_spCubeScene == nullptr) return;
  m_spCubeScene->SetTranslate(m_kCameraPos + kView.kDir * fDistance);
  // The new translation reaches the world transforms of the node and its children only through
  // this update.
  m_spCubeScene->Update(0.0f);
}

void QdBossComplete::UpdateBoxes(float fNow, float fFrameTime) {
  for (QdRewardBox& kBox : m_akBoxes) kBox.Update(fNow, fFrameTime);
}

// From -90 in steps of 60 along the camera's right.
void QdBossComplete::LayOutBoxes(const SView& kView) {
  m_kBoxPos.clear();
  for (int32_t i = 0; i < kBoxCount; ++i) {
    // The four offsets are -90, -30, 30 and 90, centred on the view. They are stored without the
    // camera position, which is added here and again in DropBoxes.
    m_kBoxPos.push_back(kView.kRight * (-90.0f + 60.0f * static_cast<float>(i)));
    QdRewardBox& kBox = m_akBoxes[i];
    kBox.SetPosition(m_kBoxPos[i] + m_kCameraPos);
    kBox.SetState(QdRewardBox::STATE_PLACED);
    kBox.SetState(QdRewardBox::STATE_PLAIN);
    kBox.SetBobAxis(kView.kUp.x, kView.kUp.y, kView.kUp.z);
    kBox.Update(ResultWorld()->GetAccumTime(), 0.0f);
  }
}

void QdBossComplete::DropBoxes(const SView& kView, float fNow, float fElapsed) {
  // The last cube starts at 1.5 s and flies for 0.2 s, so the drop ends at 1.7 s.
  const float fLast = kBoxInterval * static_cast<float>(kBoxCount - 1) + kBoxFlightTime;
  for (int32_t i = 0; i < kBoxCount && i < static_cast<int32_t>(m_kBoxPos.size()); ++i) {
    const float fStart = kBoxInterval * static_cast<float>(i);
    // Later cubes start later still, so none of them can be due yet.
    if (fElapsed < fStart) break;
    // The cube at index 1 starts at 0.5 s; at 0.6 s k is 0.5, and it stands 120 units out and 10
    // up.
    const float k = (fElapsed - fStart) / kBoxFlightTime;
    const NiPoint3 kFrom = m_kBoxPos[i] + m_kCameraPos;
    if (kBoxFlight * k < kBoxFlight) {
      m_akBoxes[i].SetPosition(kFrom + kView.kDir * (kBoxFlight * k) + kView.kUp * (kBoxRise * k));
      continue;
    }
    // A landed cube is left alone, so its final position and its sound are handled once.
    if (m_akBoxes[i].GetLanded()) continue;
    m_akBoxes[i].SetPosition(kFrom + kView.kDir * kBoxFlight + kView.kUp * kBoxRise);
    m_akBoxes[i].SetLanded(true);
    if (!m_abDropSoundPlayed[i]) PlayResultSound("MSC_Drop_Box");
    m_abDropSoundPlayed[i] = true;
  }
  if (fElapsed < fLast) return;
  // Cleared so that the sounds can play again the next time cubes drop.
  m_abDropSoundPlayed.fill(false);
  OpenForm();
  EnterState(5, fNow);
}

void QdBossComplete::OpenForm() {
  m_pkForm = XUI::CXUI_Manager::Instance().Activate(L"FRM_MISSION_COMPLETE", false, std::wstring());
  // The sequence goes on without a form: the lookups give null and are skipped, until state 9
  // waits for the panels.
  if (m_pkForm == nullptr) return;
  // The form is fitted to the screen before its children are aligned.
  m_pkForm->VSetSize(XUI::Globals().screenSize, true);
  m_pkForm->VSetLocation(0, 0, true);
  if (XUI::CXUI_Wnd* pkExit = FormChild(L"SFRM_EXIT_BG")) {
    pkExit->VVisible(false);
    pkExit->VAlign();
  }
  // The panels start with empty records, so a former result cannot show through. They stay hidden
  // until state 9.
  FillMyInfo(m_pkForm, true);
  FillOtherInfo(m_pkForm, true);
  if (XUI::CXUI_Wnd* pkTimer = FormChild(L"FRM_TIMER")) {
    pkTimer->VAlign();
    pkTimer->VVisible(true);
  }
  ShowWindow(FormChild(L"FRM_TEXT"), true);
  for (const wchar_t* pcPanel : {L"SFRM_MY_INFO", L"SFRM_OTHER_INFO"}) {
    if (XUI::CXUI_Wnd* pkPanel = FormChild(pcPanel)) {
      pkPanel->SetInvalidate(true);
      pkPanel->VVisible(false);
    }
  }
  if (XUI::CXUI_Wnd* pkText = FormChild(L"FRM_TEXT")) pkText->VAlign();
}

// Six seconds less the state's time, held at 5.00 for the first second;
// the digits in hundredths, each shown as its cell (digit + 1).
void QdBossComplete::ShowCountdown(float fElapsed) {
  // At 0.4 s the difference of 5.6 is cut to 5.00; at 2.5 s it shows 3.50; from 6 s on it stays at
  // 0.
  const float fRemain = std::clamp(kCountdownStart - fElapsed, 0.0f, kCountdownShown);
  // Both bounds are strict, so the sound starts when the digits begin to move, neither during the
  // held second nor at zero, and the flag limits it to one play.
  if (fRemain > 0.0f && fRemain < kCountdownShown && !m_bTimerSoundPlayed) {
    m_bTimerSoundPlayed = true;
    PlayResultSound("MSC_Timer");
  }
  XUI::CXUI_Wnd* pkTimer = FormChild(L"FRM_TIMER");
  if (pkTimer == nullptr) return;
  // The value is rounded once and all digits are taken from the same integer, so they always
  // agree. The "MIN" cells show whole seconds and the "SEC" cells the hundredths: 3.50 gives 0, 3,
  // 5, 0.
  const int32_t iHundredths = static_cast<int32_t>(std::lround(fRemain * 100.0f));
  const int32_t iSeconds = iHundredths / 100;
  SetDigit(pkTimer, L"FRM_MIN10", iSeconds / 10 % 10);
  SetDigit(pkTimer, L"FRM_MIN1", iSeconds % 10);
  SetDigit(pkTimer, L"FRM_SEC10", iHundredths / 10 % 10);
  SetDigit(pkTimer, L"FRM_SEC1", iHundredths % 10);
}

// The panels at the share fIn of their way in from the screen's sides; the
// title moved down by the step.
void QdBossComplete::SlidePanels(float fIn, float fTitleStep) {
  // For a panel 400 wide and a share of 0.25, x is -300; at a share of 1 it is 0.
  if (XUI::CXUI_Wnd* pkMine = FormChild(L"SFRM_MY_INFO"))
    MoveX(pkMine, static_cast<int32_t>((fIn - 1.0f) * static_cast<float>(pkMine->Width())));
  // On a screen 1920 wide, a 400 wide panel stands at 1820 for a share of 0.25 and at 1520 when
  // fully in.
  if (XUI::CXUI_Wnd* pkOthers = FormChild(L"SFRM_OTHER_INFO"))
    MoveX(pkOthers, ScreenWidth() - static_cast<int32_t>(static_cast<float>(pkOthers->Width()) * fIn));
  if (XUI::CXUI_Wnd* pkTitle = FormChild(L"FRM_RESULT_TITLE")) {
    pkTitle->VVisible(true);
    MoveY(pkTitle, pkTitle->Location().y + static_cast<int32_t>(fTitleStep));
  }
}

// Just outside the screen: the player's panel left, the others' right, the
// title above.
void QdBossComplete::ParkPanels() {
  if (XUI::CXUI_Wnd* pkMine = FormChild(L"SFRM_MY_INFO")) {
    MoveX(pkMine, -pkMine->Width());
    pkMine->VVisible(false);
  }
  if (XUI::CXUI_Wnd* pkOthers = FormChild(L"SFRM_OTHER_INFO")) {
    MoveX(pkOthers, ScreenWidth() - 1);
    pkOthers->VVisible(false);
  }
  if (XUI::CXUI_Wnd* pkTitle = FormChild(L"FRM_RESULT_TITLE")) {
    MoveY(pkTitle, 1 - pkTitle->Height());
    pkTitle->VVisible(false);
  }
}

void QdBossComplete::Finish() {
  ParkPanels();
  // The pointer is copied first, so closing the form below does not depend on what Init leaves in
  // the member.
  XUI::CXUI_Wnd* pkForm = m_pkForm;
  m_iState = 0;
  // Comes before Init, because it needs the take-over flags and the saved camera speeds as the
  // sequence left them.
  GiveBack();
  Init();
  Kt::Stream kClosed(PT_C_M_RESULT_CLOSED);
  g_kNetwork.SendPacket(kClosed);
  if (pkForm != nullptr) pkForm->VClose();
  m_iMemberCount = 0;
}
