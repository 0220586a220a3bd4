#include "client/features/login/LoginRoadInstall.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/QdPlayerLevelCache.h"
#include "client/app/QdResetRegistry.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/jobskill/JobSkillLearn.h"
#include "client/features/login/LoginMessengerHost.h"
#include "client/features/login/LoginRoadPort.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/features/login/QdActorViewScene.h"
#include "client/features/login/QdMyActorViewMgr.h"
#include "client/features/login/QdSelectStage.h"
#include "client/features/skillset/SkillSetWindow.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/features/login/SelectStageWorld.h"
#include "client/features/login/UISelectionPort.h"
#include "client/features/login/lwSelectStage.h"
#include "client/features/login/lwUILogin.h"
#include "client/features/playtime/QdPlayTimeUI.h"
#include "client/features/login/lwWorldSelection.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IClientStatePort.h"
#include "client/net/ports/ILoginSelectionPort.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/actor/lwPilotManMethods.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/camera/QdCameraMan.h"
#include "messenger/game/ZRGameLogin.h"

namespace {

class LoginSelectionPort : public ILoginSelectionPort {
 public:
  void RecvRealmList(Kt::Stream& kPacket) override { QdLoginRoad::Instance().OnRecvRealmList(kPacket); }
  void RecvChannelList(Kt::Stream& kPacket) override { QdLoginRoad::Instance().OnRecvChannelList(kPacket); }
  void RecvConnectedChannelList(Kt::Stream& kPacket) override {
    QdLoginRoad::Instance().OnRecvConnectedChannelList(kPacket);
  }
  void RecvDeleteResult(uint8_t byResult, const Kt::GUID& kCharacter) override {
    QdSelectStage::Instance().RecvDeleteResult(byResult, kCharacter);
  }
  void RecvCheckNameResult(int32_t iResult, const std::wstring& kName) override {
    QdSelectStage::Instance().RecvCheckNameResult(iResult, kName);
  }
  void RecvRenameResult(int32_t iResult, const Kt::GUID& kCharacter, const std::wstring& kName) override {
    QdSelectStage::Instance().RecvRenameResult(iResult, kCharacter, kName);
  }
};

// The small client states: the skill-set window's save button, the
// job-skill learn answer, the stage's extra character slots and the
// play-time display's notice timer.
class SelectStageStatePort : public IClientStatePort {
 public:
  void SetSkillSetSaveEnable(bool bEnable) override { ChangeSaveState(bEnable); }
  void ShowJobSkillResult(uint32_t uiCode) override { OnRecvJobSkillLearnResult(uiCode); }
  void ResetPlayTimeTimer(int32_t iValue) override {
    QdPlayTimeUI::Instance().ResetNotice(static_cast<uint32_t>(std::max(0, iValue)));
  }
  void SetEnableExtendSlot(int32_t iValue) override { QdSelectStage::Instance().SetEnableExtendSlot(iValue); }
};

// The account's secrets go with the client: the typed password and the
// command line's.
void WipeLoginSecrets() {
  g_kNetwork.SetFlags(0);
  g_kNetwork.Clear();
  QdLoginSettings::Instance().SetPassword(std::wstring(QdLoginSettings::Instance().GetPassword().size(), L'\0'));
  QdLoginSettings::Instance().SetPassword(std::wstring());
}

// What the road does once the character's intro has ended: the movie
// manager's end callback is a plain function, so the step waits here.
std::function<void()>& IntroAfter() {
  static std::function<void()> s_kAfter;
  return s_kAfter;
}

void RunIntroAfter(std::wstring) {
  std::function<void()> kAfter;
  kAfter.swap(IntroAfter());
  if (kAfter) kAfter();
}

// The callback runs when the intro ends, or at once when none shows.
void PlayIntroThenEnter(const Kt::GUID& kCharacter, std::function<void()> kAfter) {
  IntroAfter() = std::move(kAfter);
  QdMovieMgr::Instance().SetEndCallback(&RunIntroAfter);
  QdMovieMgr::Instance().PlayIntro(kCharacter);
}

// The entering character's level is kept for the worlds it loads; its
// class line (1 fighter to 4 thief) chooses the camera's placement (rows 0
// to 3); the other lines keep the placement there is.
void EnterCharacter(int32_t iLevel, int32_t iBaseClass) {
  QdPlayerLevelCache::SetLevel(iLevel);
  QdCameraMan::SetClassDefaultCamera(iBaseClass - 1);
}

// The box's answers (type 26) enter the game, with the tutorial or past it.
void AskTutorial(const Kt::GUID& kCharacter) {
  constexpr int32_t kTutorialQuestion = 400636;
  constexpr int32_t kTutorialBox = 26;
  ShowYesNoMsgBox(TTW(kTutorialQuestion), kCharacter, kTutorialBox, 0, false);
}

}  // namespace

void InstallLoginRoad() {
  QdResetRegistry::Instance().Add(QdResetRegistry::REALM_LIST, [] { QdLoginRoad::Instance().RealmManager().Clear(); });
  static LoginSelectionPort kSelectionPort;
  static LoginRoadPort kRoadPort;
  static SelectStageStatePort kStatePort;
  Ports().loginSelection = &kSelectionPort;
  Ports().loginRoad = &kRoadPort;
  Ports().clientState = &kStatePort;
  static UISelectionPort kBoxAnswers;
  FeaturePorts().selection = &kBoxAnswers;
  static SelectStageWorld kStageWorld;
  QdSelectStage::Instance().SetWorld(&kStageWorld);
  lwPilotManMethods::SelectedBaseClass() = [] { return QdSelectStage::Instance().NewActorClass(); };
  SLoginRoadHooks& kHooks = QdLoginRoad::Instance().Hooks();
  kHooks.playIntroMovie = &PlayIntroThenEnter;
  kHooks.characterEntering = &EnterCharacter;
  kHooks.askTutorial = &AskTutorial;
  kHooks.messengerLogin = &LoginMessengerHost::Login;
  ClientHooks().loginConnectFailed = [] { QdLoginRoad::Instance().OnLoginConnectFailed(); };
  // The login session closed during a channel change: the change ends.
  ClientHooks().loginSessionClosed = [] { QdLoginRoad::Instance().ClearAutoLogin(); };
  AddScriptRegistration(&lwUILogin::RegisterScripts);
  AddScriptRegistration(&lwSelectStage::RegisterWrapper);
  AddScriptRegistration(&RegisterWorldSelectionMethods);
  QdMyActorViewMgr::Instance().SetScene(&QdActorViewScene::Instance());
  AddScriptRegistration(&QdMyActorViewMgr::RegisterScripts);
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::SELECTION_STAGE, [] {
    QdSelectStage::Instance().PreloadBaseItems();
    return true;
  });
  // Run only in the messenger's service region.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::MESSENGER_CLIENT, [] {
    InitZRClient(LoginMessengerHost::Instance());
    return true;
  });
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::SELECTION_STAGE, [] {
    QdSelectStage::Instance().Release();
    WipeLoginSecrets();
  });
}
