/*
 * Turns four kinds of server packet into the state of an expedition's result screen and draws its
 * cubes. A result packet is read whole, then Start opens the sequence at state 1, which Update
 * moves on frame by frame. The tender packets act only on a screen that has left state 0: a next
 * item leads to state 12, or to 14 past the last one, a winner to 13 and the end to 14.
 * CloseResult drops to state 0 at once.
 */
#include "client/features/missionresult/QdExpeditionComplete.h"

#include <algorithm>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/gamewindows/lwNet.h"
#include "client/features/missionresult/IResultWorld.h"
#include "client/features/missionresult/ResultCubeScene.h"
#include "client/features/missionresult/ResultScreenSupport.h"
#include "client/script/ScriptCall.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "platform/win32/DebugOutput.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t PT_M_C_NFY_EXPEDITION_RESULT = 30300;
constexpr uint16_t PT_M_C_NFY_TENDER_NEXT = 30308;
constexpr uint16_t PT_M_C_NFY_TENDER_WINNER = 30309;
constexpr uint16_t PT_M_C_NFY_TENDER_END = 30312;

// Returns nothing, so a void reader can log the reason and leave in one return statement.
void Refuse(const char* pcWhy) {
  win32::DebugOutput::WriteNarrow(std::string("QdExpeditionComplete: ") + pcWhy + ", packet refused\n");
}

}  // namespace

QdExpeditionComplete& QdExpeditionComplete::Instance() { return Kt::TSingleton<QdExpeditionComplete>::Instance(); }

QdExpeditionComplete::QdExpeditionComplete() { Init(); }

QdExpeditionComplete::~QdExpeditionComplete() {
  if (At(EXPEDITION) == this) At(EXPEDITION) = nullptr;
  ReleaseScene();
}

void QdExpeditionComplete::Init() {
  ResetResult();
  m_kCameraPos = NiPoint3(0.0f, 0.0f, 0.0f);
  resultscene::BuildCubeScene(m_spCubeScene);
  resultscene::BuildBackground(m_spBackground, m_spBackgroundMaterial);
  m_spAlpha = resultscene::MakeResultAlpha();
  win32::DebugOutput::WriteNarrow("QdExpeditionComplete::Init\n");
}

// The camera position and the saved camera speed outlive the release.
void QdExpeditionComplete::ReleaseScene() {
  m_spCubeScene = nullptr;
  m_spBackground = nullptr;
  m_spBackgroundMaterial = nullptr;
  m_spAlpha = nullptr;
  ResetResult();
}

// Leaves the flags for the hot keys, the take-over and the focus filter alone, since GiveBack
// still needs them, and so too the pending leave request and the tender's home height.
void QdExpeditionComplete::ResetResult() {
  m_pkForm = nullptr;
  m_spCamera = nullptr;
  m_iState = 0;
  m_fStateTime = 0.0f;
  m_iMemberCount = 0;
  m_iRewardIndex = -1;
  m_fTenderTickTime = 0.0f;
  m_iTenderRemain = kTenderSeconds;
  m_fWinnerBlinkTime = 0.0f;
  m_kWinnerGuid = Kt::GUID();
  m_kWinnerName.clear();
  m_iTenderChance = 1;
  m_bResultSoundPlayed = false;
  m_bTenderSoundPlayed = false;
  m_kBest = SExpeditionBest();
  m_kMembers.clear();
  m_kRewards = SExpeditionRewardList();
  m_iBlinkNameIndex = 0;
}

void QdExpeditionComplete::CloseResult() {
  m_iState = 0;
  GiveBack();
  if (m_pkForm == nullptr) return;
  // Parking and closing both need m_pkForm, which ReleaseScene clears, so the release comes last.
  ParkBlocks();
  XUI::CXUI_Manager::Instance().SetFullScreen(false);
  m_pkForm->VClose();
  ReleaseScene();
}

bool QdExpeditionComplete::Start() {
  IResultWorld* pkWorld = ResultWorld();
  // Checked before anything changes: a refused start leaves a screen already on show as it was.
  if (pkWorld == nullptr || !pkWorld->IsLoaded() || !pkWorld->IsGroundAttr(kResultGround)) return false;
  // A result can arrive while an earlier one is still on show; what that one holds goes back
  // before this one takes hold again.
  GiveBack();
  Init();
  m_iState = 1;
  m_fStateTime = pkWorld->GetAccumTime();
  m_spCamera = pkWorld->GetCamera();
  CallScript("LockGlobalHotKey", true);
  m_bHotKeysHeld = true;
  win32::DebugOutput::WriteNarrow("QdExpeditionComplete::Start\n");
  return true;
}

void QdExpeditionComplete::Draw(QdRenderer* pkRenderer, float /*fArg*/) {
  if (m_iState == 0 || !BeginResultPass(pkRenderer)) return;
  // The cubes get their textures in the step from state 2 to 3 and fade out in 15, so no other
  // states draw them. The pass opened above is closed either way.
  if (m_iState >= 3 && m_iState <= 15 && m_spCubeScene != nullptr) pkRenderer->CullAndDraw(m_spCubeScene);
  pkRenderer->EndUsingRenderTargetGroup();
}

bool QdExpeditionComplete::ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case PT_M_C_NFY_EXPEDITION_RESULT:
      ReadResult(kPacket);
      return true;
    case PT_M_C_NFY_TENDER_NEXT:
      NextTenderItem();
      return true;
    case PT_M_C_NFY_TENDER_WINNER:
      ReadWinner(kPacket);
      return true;
    case PT_M_C_NFY_TENDER_END:
      if (m_iState != 0) m_iState = 14;
      return true;
    default:
      return false;
  }
}

// The whole result is read before anything starts: a packet cut short, or
// a member count the bytes left cannot hold, refuses it whole.
void QdExpeditionComplete::ReadResult(Kt::Stream& kPacket) {
  IResultWorld* pkWorld = ResultWorld();
  if (pkWorld == nullptr || !pkWorld->IsLoaded()) return;
  uint8_t bySuccess = 0;
  if (!kPacket.Pop(bySuccess)) return Refuse("the result is empty");
  if (bySuccess != 1) {
    lwNet::RecentMapMove();
    return;
  }
  SExpeditionBest kBest;
  int32_t iCount = 0;
  if (!kBest.ReadFromPacket(kPacket) || !kPacket.Pop(iCount)) return Refuse("the best record is cut short");
  // Dividing the bytes left, not multiplying the count, avoids an overflow, and the check comes
  // before the vector is sized. If 100 bytes were left and the smallest member took 40, two would
  // pass and three be refused.
  if (iCount < 0 || static_cast<uint32_t>(iCount) > kPacket.RemainSize() / SExpeditionMemberResult::kMinWireSize) {
    return Refuse("member count refused");
  }
  std::vector<SExpeditionMemberResult> kMembers(static_cast<size_t>(iCount));
  for (SExpeditionMemberResult& kMember : kMembers) {
    if (!kMember.ReadFromPacket(kPacket)) return Refuse("a member is cut short");
  }
  SExpeditionRewardList kRewards;
  if (!kRewards.ReadFromPacket(kPacket)) return Refuse("the reward list is cut short or counts more than it holds");
  // A start runs Init, which wipes the result fields, so they are filled only after it.
  Start();
  m_kBest = kBest;
  m_iMemberCount = iCount;
  m_kMembers = std::move(kMembers);
  m_kRewards = std::move(kRewards);
  // A fresh start leaves one chance to bid; the best player gets a second, making 2.
  if (QdPilotMan::Get().IsMyPlayer(m_kBest.kPlayer)) ++m_iTenderChance;
}

// A winner is only ever the current item's.
void QdExpeditionComplete::NextTenderItem() {
  if (!TakesTenderNotices()) return;
  m_kWinnerGuid = Kt::GUID();
  m_kWinnerName.clear();
  ++m_iRewardIndex;
  // The index starts at -1. With three rewards the notices give 0, 1 and 2, and a fourth gives 3
  // and ends the tender; with none the first notice ends it.
  if (m_iRewardIndex >= m_kRewards.iCount) {
    m_iState = 14;
    return;
  }
  if (m_pkForm != nullptr) {
    RefreshTenderWnd(m_pkForm);
    SetTenderButtons(m_pkForm, false);
  }
  m_iState = 12;
}

void QdExpeditionComplete::ReadWinner(Kt::Stream& kPacket) {
  if (!TakesTenderNotices()) return;
  Kt::GUID kWinner;
  if (!kPacket.Pop(kWinner)) return Refuse("the tender winner is cut short");
  m_kWinnerGuid = kWinner;
  m_kWinnerName.clear();
  tagExpeditionMember kMember;
  if (QdClientExpeditionMgr::Instance().FindMember(m_kWinnerGuid, kMember)) m_kWinnerName = kMember.Name;
  // With 14 seconds left this cuts the wait to 6; with 4 left the tender keeps its 4 and is not
  // lengthened.
  if (m_iTenderRemain > 5) m_iTenderRemain = kWinnerRemain;
  m_iState = 13;
}
