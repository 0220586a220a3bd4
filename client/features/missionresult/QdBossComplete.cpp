/*
 * Runs the boss result screen, where the members pick among reward cubes, around one state number
 * that packets, clicks and drawing share. A result packet starts the run at state 1 and stores the
 * members. In state 5 a click only sends a pick; the select packet that comes back marks the cube
 * and writes the picker's name under it, and the open packet moves on to state 6. A run takes the
 * hot keys, the camera and the input from the game, so a restart or a close has to give them back.
 */
#include "client/features/missionresult/QdBossComplete.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/missionresult/IResultWorld.h"
#include "client/features/missionresult/ResultCubeScene.h"
#include "client/features/missionresult/ResultScreenSupport.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdEnergyGauge.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/DebugOutput.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/tagTextStyle.h"
#include "xui/base/CXUI_Globals.h"

namespace {

// The labels stand this far below their cubes, in yellow.
constexpr float kBoxLabelDrop = 32.0f;
const NiColorA kBoxLabelColour(1.0f, 1.0f, 0.0f, 1.0f);

// True from 4 to 9, both ends included. Draw goes by it to show the cubes; picking is narrower and
// works in state 5 alone.
bool HitsBoxes(int32_t iState) { return iState >= 4 && iState <= 9; }

// Looked up at each use, because the font may be registered after the screen was made. The result
// can be null, and callers have to allow for that.
XUI::CXUI_Font* BoxLabelFont() { return XUI::CXUI_FontManager::Instance().GetFont(L"Font_Name"); }

}  // namespace

QdBossComplete& QdBossComplete::Instance() { return Kt::TSingleton<QdBossComplete>::Instance(); }

QdBossComplete::QdBossComplete() {
  m_kBoxPos.reserve(kBoxCount);
  m_kBoxLabels.reserve(kBoxCount);
  // Made with the interface, before its scripts register the fonts: the
  // first one takes no font and does not report the missing one.
  InitScreen(false);
}

QdBossComplete::~QdBossComplete() {
  // Empties the slot only while it still points here, so that another screen's entry is left
  // alone.
  if (At(BOSS) == this) At(BOSS) = nullptr;
  ReleaseScene();
}

void QdBossComplete::Init() { InitScreen(true); }

// Puts every field of a run back to its start and rebuilds the scenes. It also drops the form
// pointer and the camera, so whatever a run holds must be given back before this is called.
void QdBossComplete::InitScreen(bool bWithFont) {
  m_pkForm = nullptr;
  m_iSelectedBox = -1;
  m_kCameraPos = NiPoint3(0.0f, 0.0f, 0.0f);
  m_iState = 0;
  m_iMyIndex = -1;
  m_iShownBonus = -1;
  m_bResultFlag = false;
  resultscene::BuildCubeScene(m_spCubeScene);
  resultscene::BuildBackground(m_spBackground, m_spBackgroundMaterial);
  // The loop below appends, so without this a second run would hold twice kBoxCount labels, the
  // old texts in front.
  m_kBoxPos.clear();
  m_kBoxLabels.clear();
  m_spCamera = nullptr;
  XUI::CXUI_Font* pkFont = bWithFont ? BoxLabelFont() : nullptr;
  // A missing font is logged but does not stop the screen: the labels are then made with a null
  // font.
  if (bWithFont && pkFont == nullptr) NiLogger(16, "[ASSERT](%s-%d) pkFont\n", "QdBossComplete::Init", __LINE__);
  const Qd2DString kEmptyLabel(XUI::tagTextStyle{0, 0xFFFFFFFF, pkFont}, std::wstring());
  for (int32_t i = 0; i < kBoxCount; ++i) {
    m_akBoxes[i].Reset();
    m_akMembers[i] = SResultMemberInfo();
    m_kBoxLabels.push_back(kEmptyLabel);
  }
  m_spAlpha = resultscene::MakeResultAlpha();
}

void QdBossComplete::ReleaseScene() {
  m_spCubeScene = nullptr;
  m_spBackground = nullptr;
  m_spBackgroundMaterial = nullptr;
  m_spAlpha = nullptr;
  m_spCamera = nullptr;
  // From here on the label list is shorter than kBoxCount, which is why code that indexes it
  // checks its size as well.
  m_kBoxLabels.clear();
  for (QdRewardBox& kBox : m_akBoxes) kBox.Release();
}

// Wherever the sequence stands, what it took is given back.
void QdBossComplete::CloseResult() {
  m_iState = 0;
  GiveBack();
  // The form pointer is cleared inside, so a second close skips this block and does not unlock the
  // input twice.
  if (m_pkForm != nullptr) {
    ParkPanels();
    m_pkForm->VClose();
    m_pkForm = nullptr;
    UnlockResultInput();
  }
  m_iMemberCount = 0;
  if (IResultWorld* pkWorld = ResultWorld(); pkWorld != nullptr && pkWorld->IsLoaded())
    pkWorld->SetCameraResultMode(false);
}

// The gate for starting, selecting, opening and clicking. Once it answers true the callers may use
// ResultWorld without a null test of their own, as Start does.
bool QdBossComplete::OnBossGround() const {
  const IResultWorld* pkWorld = ResultWorld();
  return pkWorld != nullptr && pkWorld->IsLoaded() && pkWorld->IsGroundAttr(kResultGround);
}

bool QdBossComplete::Start() {
  if (!OnBossGround()) return false;
  // A restart gives back what the run before took.
  GiveBack();
  Init();
  // State, time and camera are set after Init, which would put the state back to 0 and drop the
  // camera.
  m_iState = 1;
  m_fStateTime = ResultWorld()->GetAccumTime();
  m_spCamera = ResultWorld()->GetCamera();
  m_bTimerSoundPlayed = false;
  CallScript("LockGlobalHotKey", true);
  // Remembers that this run locked the hot keys, so that the lock can be undone later.
  m_bHotKeysHeld = true;
  return true;
}

std::wstring QdBossComplete::GetBoxLabel(int32_t iIndex) const {
  // The bound is the list's real size, not kBoxCount, since the list is empty after ReleaseScene;
  // an index outside it gives an empty text.
  if (iIndex < 0 || iIndex >= static_cast<int32_t>(m_kBoxLabels.size())) return std::wstring();
  return m_kBoxLabels[iIndex].StyledText().RawText();
}

void QdBossComplete::SetCamera(NiCamera* pkCamera) { m_spCamera = pkCamera; }

void QdBossComplete::ApplyCubeTextures() {
  const IResultWorld* pkWorld = ResultWorld();
  if (pkWorld == nullptr || !pkWorld->IsLoaded() || m_spCubeScene == nullptr) return;
  resultscene::ApplyCubeTextures(*m_spCubeScene, resultscene::DefaultCubePictures(), resultscene::ScreenAspect());
}

void QdBossComplete::Draw(QdRenderer* pkRenderer, float /*fArg*/) {
  if (m_iState == 0) return;
  // The units' gauges stay hidden from the cubes' flight until the hand-back.
  if (m_iState == 3) QdEnergyGauge::SetGaugesEnabled(false);
  // A pass that did not begin must not be ended, so this leaves before the closing call at the
  // bottom. The gauges are switched off above it and stay off even when the pass is refused.
  if (!BeginResultPass(pkRenderer)) return;
  // The layers follow the state: the cube scene from 3 to 13, the cubes from 4 to 9, the labels in
  // 5, the background in 8 and 9. State 8, for example, draws the scene, then the cubes, then the
  // background.
  const bool bScene = (m_iState >= 3 && m_iState <= 13);
  if (bScene && m_spCubeScene != nullptr) pkRenderer->CullAndDraw(m_spCubeScene);
  if (HitsBoxes(m_iState)) {
    for (QdRewardBox& kBox : m_akBoxes) kBox.Draw(pkRenderer);
  }
  if (m_iState == 5) DrawBoxLabels(pkRenderer);
  if ((m_iState == 8 || m_iState == 9) && m_spBackground != nullptr) pkRenderer->CullAndDraw(m_spBackground);
  pkRenderer->EndUsingRenderTargetGroup();
}

void QdBossComplete::DrawBoxLabels(QdRenderer* pkRenderer) {
  if (m_spCamera == nullptr) return;
  for (int32_t i = 0; i < kBoxCount && i < static_cast<int32_t>(m_kBoxLabels.size()); ++i) {
    // The label hangs below its cube along z: a cube at height 100 has its label at 68.
    const NiPoint3 kAt = m_akBoxes[i].GetPosition() - NiPoint3(0.0f, 0.0f, kBoxLabelDrop);
    m_kBoxLabels[i].Draw3DWithShadow(pkRenderer, m_spCamera, kAt, kBoxLabelColour, 1.0f, false);
  }
}

// The whole record is read before anything changes: a negative count, one
// the bytes left cannot hold or a member cut short refuses it. Members past
// the fourth are read past and dropped. Each result replaces the last,
// also when the screen does not start off the boss ground.
void QdBossComplete::ReadFromPacket(Kt::Stream& kPacket) {
  int32_t iCount = 0;
  // Dividing the bytes left by the smallest member size bounds the count before the loop runs,
  // with no product that could overflow. If a member took at least 20 bytes, 100 bytes left would
  // allow 5 and refuse 6.
  if (!kPacket.Pop(iCount) || iCount < 0 ||
      static_cast<uint32_t>(iCount) > kPacket.RemainSize() / SResultMemberInfo::kMinWireSize) {
    win32::DebugOutput::WriteNarrow("QdBossComplete::ReadFromPacket member count refused\n");
    return;
  }
  std::array<SResultMemberInfo, kBoxCount> akMembers;
  for (int32_t i = 0; i < iCount; ++i) {
    SResultMemberInfo kDropped;
    if (!(i < kBoxCount ? akMembers[i] : kDropped).ReadFromPacket(kPacket)) {
      win32::DebugOutput::WriteNarrow("QdBossComplete::ReadFromPacket member cut short, refused\n");
      return;
    }
  }
  // Start comes before the members are stored, because its Init blanks the member array; the other
  // way round the new result would be lost.
  Start();
  m_iMemberCount = std::min(iCount, kBoxCount);
  m_akMembers = std::move(akMembers);
  // Set here too, since Start returns before Init when off the boss ground and the old index would
  // then remain.
  m_iMyIndex = -1;
  for (int32_t i = 0; i < m_iMemberCount; ++i) {
    if (QdPilotMan::Get().IsMyPlayer(m_akMembers[i].kGuid)) m_iMyIndex = i;
  }
  if (iCount > kBoxCount) {
    win32::DebugOutput::WriteNarrow("QdBossComplete::ReadFromPacket members past the fourth dropped\n");
  }
  win32::DebugOutput::WriteNarrow("QdBossComplete::ReadFromPacket " + std::to_string(iCount) + "\n");
}

void QdBossComplete::ReadFromPacketOpen() {
  if (!OnBossGround()) return;
  // State 6 also ends the picking, as OnBoxClick works in state 5 only.
  m_iState = 6;
  PlayResultSound("MSC_White_Out");
  win32::DebugOutput::WriteNarrow("QdBossComplete::ReadFromPacketOpen\n");
}

// An index of -1 (nobody's pick) touches no cube and no label.
void QdBossComplete::ReadFromPacketSelect(Kt::Stream& kPacket) {
  if (!OnBossGround()) return;
  int32_t iIndex = -1;
  Kt::GUID kPicker;
  if (kPacket.Pop(iIndex) && iIndex >= 0 && iIndex < kBoxCount && kPacket.Pop(kPicker)) {
    // Only the player's own pick sets the selected box, which stops further clicks; another
    // member's pick just gets its name on the cube.
    if (QdPilotMan::Get().IsMyPlayer(kPicker)) {
      m_iSelectedBox = iIndex;
      m_akBoxes[iIndex].SetState(QdRewardBox::STATE_CHOSEN);
      PlayResultSound("MSC_Click");
    }
    // A null font, from a released label list or a font not registered, makes the loop below do
    // nothing, and the label keeps its text.
    XUI::CXUI_Font* pkFont = iIndex < static_cast<int32_t>(m_kBoxLabels.size()) ? BoxLabelFont() : nullptr;
    for (int32_t i = 0; i < m_iMemberCount && i < kBoxCount && pkFont != nullptr; ++i) {
      // The packet carries only the picker's GUID, so the name comes from the stored members; a
      // picker who is not among them leaves the label unchanged.
      if (m_akMembers[i].kGuid != kPicker) continue;
      m_kBoxLabels[iIndex].SetText(XUI::tagTextStyle{0, 0xFFFFFFFF, pkFont}, m_akMembers[i].kName, -1, false);
      break;
    }
  }
  win32::DebugOutput::WriteNarrow("QdBossComplete::ReadFromPacketSelect\n");
}

void QdBossComplete::OnBoxClick(int32_t iEventCode) {
  // The selected box is set by the server's answer and not by the click, so more picks can be sent
  // until that answer arrives.
  if (!OnBossGround() || m_iState != 5 || m_iSelectedBox != -1) return;
  NiPoint3 kOrigin(0.0f, 0.0f, 0.0f);
  NiPoint3 kDir(0.0f, 0.0f, 0.0f);
  const POINT3INT& kMouse = XUI::Globals().mousePos;
  // Without a ray (no camera, the mouse off the view) every cube is missed.
  const bool bRay = m_spCamera != nullptr && kMouse.x >= 0 && kMouse.y >= 0 &&
                    m_spCamera->WindowPointToRay(static_cast<uint32_t>(kMouse.x), static_cast<uint32_t>(kMouse.y),
                                                 kOrigin, kDir);
  // Every hit cube sends its pick: the server decides which one counts.
  for (int32_t i = 0; i < kBoxCount; ++i) {
    QdRewardBox& kBox = m_akBoxes[i];
    const int32_t iBoxState = kBox.GetState();
    // Cubes in another state, such as the chosen one, keep their look and cannot be picked.
    if (iBoxState != QdRewardBox::STATE_PLAIN && iBoxState != QdRewardBox::STATE_HIGHLIGHTED) continue;
    if (!bRay || !kBox.HitTest(kOrigin, kDir)) {
      kBox.SetState(QdRewardBox::STATE_PLAIN);
    } else if (iEventCode != kClickEvent) {
      // Any event other than a click counts as pointing: the cube under the mouse lights up, and
      // the branch above turns it plain again once the ray misses it.
      kBox.SetState(QdRewardBox::STATE_HIGHLIGHTED);
    } else {
      // The pick carries the cube's index counted from 0. The cube's state is not changed here;
      // that waits for the select packet.
      Kt::Stream kPick(PT_C_M_NFY_SELECTED_BOX);
      kPick.Push(i);
      g_kNetwork.SendPacket(kPick);
      win32::DebugOutput::WriteNarrow("PT_C_M_NFY_SELECTED_BOX " + std::to_string(i) + " \n");
    }
  }
}
