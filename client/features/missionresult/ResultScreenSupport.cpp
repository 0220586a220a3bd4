/*
 * Holds the steps the result screens share, from taking the player's view over to handing it back.
 * TakeResultScreen saves and stops the camera, then blocks input, interface and hot keys;
 * GiveResultScreenBack undoes this from the same saved speeds and the caller's flags, which record
 * what is still held. Nothing is remembered here between calls, and the world is reached through
 * ResultWorld() and checked for null, as none may be set.
 */
#include "client/features/missionresult/ResultScreenSupport.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "client/actor/QdPilotMan.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/missionresult/IResultWorld.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdEnergyGauge.h"
#include "client/world/camera/QdCameraMan.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "platform/win32/DebugOutput.h"
#include "client/script/LuaCall.h"
#include "client/script/QdScriptState.h"
#include "client/world/render/QdRenderer.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The cube scene starts this close before the camera, this much larger.
constexpr float kSceneStartDistance = 3.0f;
constexpr float kSceneStartScale = 1.7f;

constexpr int32_t kResultInputLock = 4;
// Only the depth buffer: the world drawn before stays.
constexpr uint32_t kResultPassClear = 4;

}  // namespace

void PlayResultSound(const char* pcId) {
  IResultWorld* pkWorld = ResultWorld();
  if (pcId != nullptr && pkWorld != nullptr) pkWorld->PlaySoundAtPlayer(pcId);
}

void LockResultInput() {
  QdPilotMan::Get().LockPlayerInput({kResultInputLock, true});
  QdPilotMan::Get().LockPlayerInput({kResultInputLock, false});
}

void UnlockResultInput() {
  // Kind and flags must match LockResultInput, or a lock taken there stays on.
  QdPilotMan::Get().UnlockPlayerInput({kResultInputLock, true});
  QdPilotMan::Get().UnlockPlayerInput({kResultInputLock, false});
}

std::string RewardOpenSound() {
  // The guard keeps the script state locked until the return, so the name is copied into a
  // std::string before the lock goes.
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  if (kGuard.GetState() == nullptr) return std::string();
  const char* pcId = lua_tinker::call<const char*>(kGuard.GetState(), "GetRewardItemOpenSoundName");
  return pcId != nullptr ? std::string(pcId) : std::string();
}

void TakeResultScreen(NiNode* pkScene, const NiCamera& kCamera, const NiPoint3& kCameraPos, SavedCameraSpeed& kSaved) {
  if (pkScene != nullptr) {
    pkScene->SetScale(kSceneStartScale);
    pkScene->SetTranslate(kCameraPos + kCamera.GetWorldDirection() * kSceneStartDistance);
    pkScene->SetRotate(kCamera.GetWorldRotate());
    // A zero-time update carries the new scale, place and rotation into the world transforms of
    // the scene and its children.
    pkScene->Update(0.0f);
  }
  float* afSpeed = QdCameraMan::Settings().m_afCameraSpeed;
  // Saving must precede the zeroing. A second take-over without a give-back between would save
  // zeros and lose the real speeds.
  std::copy(afSpeed, afSpeed + kSaved.size(), kSaved.begin());
  std::fill(afSpeed, afSpeed + kSaved.size(), 0.0f);
  LockResultInput();
  CallScript("UIOff", false);
  XUI::CXUI_Manager::Instance().SetGlobalHotKeyBlocked(true);
  if (IResultWorld* pkWorld = ResultWorld()) pkWorld->SetCameraResultMode(true);
}

void LogResultScreenGivenBack(const SavedCameraSpeed& kSaved, bool bFilterShown) {
  char acLine[160];
  std::snprintf(acLine, sizeof(acLine), "[QdResultScreen] given back: camera speed %.2f %.2f %.2f %.2f%s\n",
                static_cast<double>(kSaved[0]), static_cast<double>(kSaved[1]), static_cast<double>(kSaved[2]),
                static_cast<double>(kSaved[3]), bFilterShown ? ", the focus filter fades out" : "");
  win32::DebugOutput::WriteNarrow(acLine);
}

void GiveResultScreenBack(bool& bHotKeysHeld, bool& bTookOver, bool& bFilterShown, const SavedCameraSpeed& kSaved) {
  // Has its own flag because these keys are locked before the take-over: a screen closed early has
  // only this to release.
  if (bHotKeysHeld) {
    bHotKeysHeld = false;
    CallScript("LockGlobalHotKey", false);
  }
  // With the flag cleared below, a second call ends here and cannot overwrite camera speeds
  // changed since.
  if (!bTookOver) return;
  bTookOver = false;
  // Logged before bFilterShown is cleared, so the line can still mention the fade.
  LogResultScreenGivenBack(kSaved, bFilterShown);
  if (bFilterShown && ResultWorld() != nullptr) ResultWorld()->FadeFocusFilter(0.5f, 0.0f, 0.8f);
  bFilterShown = false;
  std::copy(kSaved.begin(), kSaved.end(), QdCameraMan::Settings().m_afCameraSpeed);
  QdEnergyGauge::SetGaugesEnabled(true);
  UnlockResultInput();
  CallScript("UIOn");
  XUI::CXUI_Manager::Instance().SetGlobalHotKeyBlocked(false);
  // The world may have gone or be unloaded by now; the rest is given back regardless.
  if (IResultWorld* pkWorld = ResultWorld(); pkWorld != nullptr && pkWorld->IsLoaded())
    pkWorld->SetCameraResultMode(false);
}

void FadeOutResultMusic() { QdSoundMan::Instance().StopBgSound(false); }

void ReleaseResultHeldChat() {
  constexpr uint32_t kHeldChatKey = 61;
  QdChatMgrClient::Instance().ReleaseHeldLines(kHeldChatKey);
}

void RemoveResultMonsters() {
  IResultWorld* pkWorld = ResultWorld();
  if (pkWorld == nullptr) return;
  pkWorld->RemoveGradeMonsters(1);
  pkWorld->RemoveGradeMonsters(2);
}

bool CloseResultWindow(const std::wstring& kId) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(kId);
  if (pkWindow == nullptr) return false;
  pkWindow->VClose();
  return true;
}

bool BeginResultPass(QdRenderer* pkRenderer) {
  const IResultWorld* pkWorld = ResultWorld();
  if (pkRenderer == nullptr || pkWorld == nullptr || !pkWorld->IsLoaded()) return false;
  // The last check that can fail, so false means no pass was begun; after true, ending it is left
  // to the caller.
  if (!pkRenderer->BeginUsingDefaultRenderTargetGroup(kResultPassClear)) return false;
  // Without a camera the pass still begins and the renderer's camera data is left as it was.
  if (NiCamera* pkCamera = pkWorld->GetCamera()) pkRenderer->SetCameraData(pkCamera);
  return true;
}

// std::abs(INT_MIN) is undefined because 2147483648 does not fit, so that input is caught first
// and gives 2147483647.
int32_t SaturatedAbs(int32_t iValue) { return iValue == INT_MIN ? INT_MAX : std::abs(iValue); }
