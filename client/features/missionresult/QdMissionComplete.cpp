/*
 * Runs the start and the end of the mission result sequence and takes in the server's messages
 * about it. A result record is read into m_kResult and then either fills the ranking list or leads
 * to Start, which resets the last run, notes the world's time and camera and locks the scripts'
 * hot keys. State 0 means idle, and Draw does nothing in it. BeginResult releases the keys and the
 * input, while CloseResult returns to state 0 and closes the windows. The record and its member
 * count must be set before Start, whose Reset leaves both alone.
 */
#include "client/features/missionresult/QdMissionComplete.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/missionresult/IResultWorld.h"
#include "client/features/missionresult/QdBossComplete.h"
#include "client/features/missionresult/ResultScreenSupport.h"
#include "client/script/ScriptCall.h"
#include "client/script/feature/QdIEventScriptSystem.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiCamera.h"
#include "platform/win32/DebugOutput.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kMissionDeadWarning = 22010;
constexpr uint8_t kFullResult = 1;
constexpr uint8_t kRankingResult = 2;
// Kinds above this are defence stage results.
constexpr uint8_t kLastPlainKind = 3;

// A missing pilot or unit counts as not dead, so it does not keep Start from running.
bool PlayerIsDead() {
  const QdPilot* pkPilot = QdPilotMan::Get().GetPlayerPilot();
  const CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  return pkUnit != nullptr && pkUnit->IsDead();
}

bool MissionWorldLoaded() {
  const IResultWorld* pkWorld = ResultWorld();
  return pkWorld != nullptr && pkWorld->IsLoaded();
}

}  // namespace

QdMissionComplete& QdMissionComplete::Instance() { return Kt::TSingleton<QdMissionComplete>::Instance(); }

QdMissionComplete::QdMissionComplete() {
  Reset();
  CreateModels();
}

QdMissionComplete::~QdMissionComplete() {
  // The slot is emptied only while it still points to this object, so another screen registered
  // there stays.
  if (At(MISSION) == this) At(MISSION) = nullptr;
  ReleaseScene();
}

// The state time, the member count and the result outlive a reset.
void QdMissionComplete::Reset() {
  CloseResultWindow(L"FRM_MISSION_COMPLETE");
  m_iState = 0;
  m_iStep = 0;
  m_iMyIndex = -1;
  m_bRankInfo = false;
  m_iResultItemNo = 0;
  m_iResultItemCount = 0;
  m_bKeepHotKeyLock = false;
  m_byResultFlag = 0;
  m_kBonusMembers.clear();
  m_kNumberAnis.clear();
  m_iExpCounter = 0;
  m_pkForm = nullptr;
  m_pkRankWnd = nullptr;
  m_iLastRoulette = -1;
  m_bSkip = false;
  m_kTimeMarks.clear();
  m_spCamera = nullptr;
}

void QdMissionComplete::ReleaseScene() { m_spCamera = nullptr; }

void QdMissionComplete::CloseResult() {
  m_iState = 0;
  GiveBack();
  CloseResultWindow(L"FRM_MISSION_COMPLETE_NEW");
  CloseResultWindow(L"FRM_MY_INFO_NEXT");
  m_pkForm = nullptr;
  m_pkRankWnd = nullptr;
  // The input is unlocked only when closing the main window reports success.
  if (CloseResultWindow(L"FRM_MISSION_COMPLETE")) UnlockResultInput();
  m_iMemberCount = 0;
  if (MissionWorldLoaded()) ResultWorld()->SetCameraResultMode(false);
}

bool QdMissionComplete::Start() {
  IResultWorld* pkWorld = ResultWorld();
  // MissionWorldLoaded also covers a null world, which is why pkWorld may be used right after it.
  if (!MissionWorldLoaded() || !pkWorld->IsGroundAttr(kResultGround)) return false;
  if (PlayerIsDead()) {
    AddWarnDataTT(kMissionDeadWarning, 0);
    return false;
  }
  // Must precede the assignments below, as it zeroes the state and the step and drops the camera.
  Reset();
  m_iState = 1;
  m_iStep = 1;
  m_fStateTime = pkWorld->GetAccumTime();
  m_spCamera = pkWorld->GetCamera();
  RemoveResultMonsters();
  QdBossComplete::Instance().SetTimerSoundPlayed(false);
  CallScript("LockGlobalHotKey", true);
  m_bHotKeysHeld = true;
  win32::DebugOutput::WriteNarrow("QdMissionComplete::Start\n");
  return true;
}

void QdMissionComplete::Draw(QdRenderer* pkRenderer, float /*fArg*/) {
  if (m_iState == 0 || !BeginResultPass(pkRenderer)) return;
  pkRenderer->EndUsingRenderTargetGroup();
}

void QdMissionComplete::ReadFromPacket(Kt::Stream& kPacket) {
  if (!MissionWorldLoaded()) return;
  CloseResultWindow(L"FRM_MISSION_TIMER");
  CloseResultWindow(L"FRM_MISSION_SCENARIO_TIMER");
  m_kResult.ReadFromPacket(kPacket);
  const uint8_t byKind = m_kResult.GetMissionKind();
  if ((byKind & kRankingResult) != 0) {
    m_bRankInfo = true;
    FillRankList();
    return;
  }
  // Ranking kinds have left above. Of the rest, 1 has the full bit and 4 is above the plain kinds,
  // so both go on; 0 stops here.
  if ((byKind & kFullResult) == 0 && byKind <= kLastPlainKind) return;
  CloseResultWindow(L"FRM_DEAD_MISSION");
  m_iMemberCount = static_cast<int32_t>(m_kResult.kMembers.size());
  Start();
  // Start can return before its Reset, for instance for a dead player, so the index of an earlier
  // result is cleared here too. The search has to follow Start, because Reset would wipe the index
  // found.
  m_iMyIndex = -1;
  int32_t iIndex = 0;
  for (const tagMissionMemberResult& kMember : m_kResult.kMembers) {
    if (QdPilotMan::Get().IsMyPlayer(kMember.kCharGuid)) m_iMyIndex = iIndex;
    ++iIndex;
  }
  win32::DebugOutput::WriteNarrow("QdMissionComplete::ReadFromPacket " + std::to_string(m_iMemberCount) + "\n");
}

void QdMissionComplete::BeginResult() {
  if (m_bKeepHotKeyLock) return;
  CallScript("LockGlobalHotKey", false);
  m_bHotKeysHeld = false;
  UnlockResultInput();
}

void QdMissionComplete::RecvScenarioTimer(Kt::Stream& kPacket) {
  int32_t iEventNo = 0;
  kPacket.Pop(iEventNo);
  if (!MissionWorldLoaded()) return;
  CloseResultWindow(L"FRM_MISSION_SCENARIO_TIMER");
  CloseResultWindow(L"FRM_TIMELIMIT");
  CloseResultWindow(L"FRM_REST_MON_NUM");
  QdIEventScriptSystem* pkEvents = QdIEventScriptSystem::Get();
  // Event number 0 just closes the windows above.
  if (iEventNo != 0 && pkEvents != nullptr) pkEvents->ActivateEvent(iEventNo);
}

void QdMissionComplete::RecvMissionScore(Kt::Stream& kPacket) {
  uint8_t byClose = 0;
  kPacket.Pop(byClose);
  if (byClose == 0) return;
  CloseResultWindow(L"FRM_MISSION_SCORE");
  CloseResultWindow(L"FRM_MISSION_EXP");
  CloseResultWindow(L"FRM_TIMELIMIT");
  CloseResultWindow(L"FRM_REST_MON_NUM");
}

void QdMissionComplete::RecvBonusFailed() {
  CloseResultWindow(L"FRM_BONUS_TIMELIMIT");
  XUI::CXUI_Manager::Instance().Activate(L"FRM_BONUS_MISSION_FAILED", false, L"");
}

// The GUID is recorded even while no form is open; the refresh then does nothing.
void QdMissionComplete::OnMemberBonus(const Kt::GUID& kMember) {
  m_kBonusMembers.push_back(kMember);
  RefreshOtherMember(m_pkForm, kMember);
}
