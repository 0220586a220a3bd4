/*
 * Hooks the three result screens into the program's ports and registries with one call. Packets
 * reach them through the dispatcher's receivers, the mission port and a fallback, and frames
 * through a single frame step. The screens are not built at install but by a start-up step, which
 * also fills the screen slots and sets a shared flag. Closing and releasing look at that flag
 * first, because asking for an instance would otherwise build a screen just to take it down.
 */
#include "client/features/missionresult/MissionResultInstall.h"

#include "base/text/GUID.h"
#include "client/actor/ActorServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdResetRegistry.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/features/missionresult/MissionResultPort.h"
#include "client/features/missionresult/ProgramResultWorld.h"
#include "client/features/missionresult/QdBossComplete.h"
#include "client/features/missionresult/QdExpeditionComplete.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/net/IPacketFallback.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/feature/lwRenderMan.h"

namespace {

// The expedition screen has no receiver of its own among those installed below; packets are
// offered to it here, and its answer goes back to the dispatcher unchanged.
class ExpeditionResultFallback : public IPacketFallback {
 public:
  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) override {
    return QdExpeditionComplete::Instance().ProcessPacket(usType, kPacket);
  }
};

// The screens are made with the interface (their cubes load models), so
// shut-down releases them only when they were.
bool& ResultScreensMade() {
  static bool s_bMade = false;
  return s_bMade;
}

// The first Instance call builds each screen and CloseResult leaves it idle. The flag is set last,
// when all three exist, so the close and release steps never see a half-made set.
bool MakeResultScreens() {
  QdMissionComplete::Instance().CloseResult();
  QdBossComplete::Instance().CloseResult();
  QdExpeditionComplete::Instance().CloseResult();
  // The slots hold plain pointers to the singletons; the boss screen's destructor empties its own
  // slot so that the pointer does not dangle.
  QdResultScreen::At(QdResultScreen::MISSION) = &QdMissionComplete::Instance();
  QdResultScreen::At(QdResultScreen::BOSS) = &QdBossComplete::Instance();
  QdResultScreen::At(QdResultScreen::EXPEDITION) = &QdExpeditionComplete::Instance();
  ResultScreensMade() = true;
  return true;
}

// The readers capture nothing and ask for the screen only when a packet arrives, so installing
// them builds no screen. The bonus-failed and boss-open readers ignore the packet's contents: its
// arrival is the message.
void InstallResultReceivers() {
  DispatchPorts& kPorts = Ports();
  kPorts.Install(EPacketReceiver::MissionResult,
                 [](uint16_t, Kt::Stream& kPacket) { QdMissionComplete::Instance().ReadFromPacket(kPacket); });
  kPorts.Install(EPacketReceiver::ScenarioTimer,
                 [](uint16_t, Kt::Stream& kPacket) { QdMissionComplete::Instance().RecvScenarioTimer(kPacket); });
  kPorts.Install(EPacketReceiver::MissionScore,
                 [](uint16_t, Kt::Stream& kPacket) { QdMissionComplete::Instance().RecvMissionScore(kPacket); });
  kPorts.Install(EPacketReceiver::CoinReward,
                 [](uint16_t, Kt::Stream& kPacket) { QdMissionComplete::Instance().OnCoinItem(kPacket); });
  kPorts.Install(EPacketReceiver::BonusFailed,
                 [](uint16_t, Kt::Stream&) { QdMissionComplete::Instance().RecvBonusFailed(); });
  kPorts.Install(EPacketReceiver::BossSelect,
                 [](uint16_t, Kt::Stream& kPacket) { QdBossComplete::Instance().ReadFromPacketSelect(kPacket); });
  kPorts.Install(EPacketReceiver::BossOpen, [](uint16_t, Kt::Stream&) { QdBossComplete::Instance().ReadFromPacketOpen(); });
}

// A lost connection takes the screens down where they stand: their own
// frames, which would give the screen back, stop with the map.
void CloseResultScreens() {
  // This runs on a reset and as the scripts' clean-up, and either may come before the interface
  // has been built.
  if (!ResultScreensMade()) return;
  QdMissionComplete::Instance().CloseResult();
  QdBossComplete::Instance().CloseResult();
  QdExpeditionComplete::Instance().CloseResult();
}

// Each release tests the flag when shut-down runs it. Testing it here instead would find it still
// false, and nothing would be released.
void InstallResultReleases() {
  QdShutDownRegistry& kShutDown = QdShutDownRegistry::Instance();
  kShutDown.Add(QdShutDownRegistry::MISSION_COMPLETE, [] {
    if (ResultScreensMade()) QdMissionComplete::Instance().ReleaseScene();
  });
  kShutDown.Add(QdShutDownRegistry::BOSS_COMPLETE, [] {
    if (ResultScreensMade()) QdBossComplete::Instance().ReleaseScene();
  });
  kShutDown.Add(QdShutDownRegistry::EXPEDITION_COMPLETE, [] {
    if (ResultScreensMade()) QdExpeditionComplete::Instance().ReleaseScene();
  });
}

}  // namespace

void InstallMissionResult() {
  // The world, the port and the fallback are handed out by address, so they are statics that
  // outlive this call.
  static ProgramResultWorld s_kWorld;
  SetResultWorld(&s_kWorld);
  static MissionResultPort s_kPort;
  Ports().mission = &s_kPort;
  InstallResultReceivers();
  static ExpeditionResultFallback s_kFallback;
  QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::ExpeditionComplete, &s_kFallback);
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::UI_SCENE, &MakeResultScreens);
  // The state is looked up at each call, since no mission screen stands in the slot yet at
  // install.
  ActorServices::Get().missionResultState = [] { return QdResultScreen::StateOf(QdResultScreen::MISSION); };
  InstallResultReleases();
  QdResetRegistry::Instance().Add(QdResetRegistry::RESULT_SCREENS, &CloseResultScreens);
  lwRenderMan::SetCleanUpResults(&CloseResultScreens);
  AddScriptRegistration(&QdExpeditionComplete::RegisterTenderScripts);
  AddScriptRegistration(&QdMissionComplete::RegisterMissionScripts);
  // The mission, boss and expedition screens run in that order each frame.
  QdClientWorldServices::InstallFrameStep(QdWorldServices::EFrameStep::ResultScreens,
                                          [](float fTime, float fFrameTime) { QdResultScreen::UpdateAll(fTime, fFrameTime); });
}
