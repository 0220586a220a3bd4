#include "client/features/missionresult/ResultScreenSupport.h"

#include "client/actor/QdPilotMan.h"
#include "client/features/missionresult/IResultWorld.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/script/LuaCall.h"
#include "client/script/QdScriptState.h"
#include "client/world/render/QdRenderer.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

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
  QdPilotMan::Get().UnlockPlayerInput({kResultInputLock, true});
  QdPilotMan::Get().UnlockPlayerInput({kResultInputLock, false});
}

std::string RewardOpenSound() {
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  if (kGuard.GetState() == nullptr) return std::string();
  const char* pcId = lua_tinker::call<const char*>(kGuard.GetState(), "GetRewardItemOpenSoundName");
  return pcId != nullptr ? std::string(pcId) : std::string();
}

void FadeOutResultMusic() { QdSoundMan::Instance().StopBgSound(false); }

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
  if (!pkRenderer->BeginUsingDefaultRenderTargetGroup(kResultPassClear)) return false;
  if (NiCamera* pkCamera = pkWorld->GetCamera()) pkRenderer->SetCameraData(pkCamera);
  return true;
}
