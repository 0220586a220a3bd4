/*
 * Plugs the mission code into the client's registries, ports and callbacks, so that other features
 * reach it without including it. The objects handed out are function-local statics, and the
 * callbacks look up QdMissionMgr or MissionSelection when they run, so they see the state of that
 * moment. InstallMission only makes the connections; packets, scripts and resets bring the later
 * calls.
 */
#include "client/features/mission/MissionInstall.h"

#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/maps/MiniMapDefenceSource.h"
#include "client/features/mission/MissionBoxPort.h"
#include "client/features/mission/MissionScriptGlobals.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/MissionTables.h"
#include "client/features/mission/ProgramMissionWorld.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/missionresult/IDefenceStagePort.h"
#include "client/features/quest/QuestSeams.h"
#include "client/net/IPacketFallback.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/actions/ActionSeams.h"

namespace {

class DefenceFallback : public IPacketFallback {
 public:
  // The manager's result goes back to the fallback chain unchanged.
  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) override {
    return QdMissionMgr::Instance().ProcessDefencePacket(usType, kPacket);
  }
};

// The result screen's defence hand-over reaches the mission manager.
class DefenceStage : public IDefenceStagePort {
 public:
  void ShowDefenceStageSummary() override { QdMissionMgr::Instance().ShowStageSubInfo(); }
  void PostDefenceRewardNotice() override { QdMissionMgr::Instance().AnnounceRewardItem(); }
  void StartDefenceNextWaveDelay(int32_t iSeconds) override { QdMissionMgr::Instance().ShowNextStageDelay(iSeconds); }
};

}  // namespace

void InstallMission() {
  AddScriptRegistration(&RegisterMissionScripts);
  // Static because only its address is handed over: the manager uses the world long after this
  // function has returned. The same holds for kFallback, kStage and kBoxes below.
  static ProgramMissionWorld kWorld;
  QdMissionMgr::SetWorld(&kWorld);
  static DefenceFallback kFallback;
  QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::DefenceMode, &kFallback);
  static DefenceStage kStage;
  SetDefenceStagePort(&kStage);
  // A reset of the defence mode clears the manager's state but leaves the connections made here in
  // place.
  QdResetRegistry::Instance().Add(QdResetRegistry::DEFENCE_MODE, [] { QdMissionMgr::Instance().Clear(); });
  ActionSeams::Get().defenceStage = [] { return QdMissionMgr::Instance().GetDefenceStage(); };
  MiniMapDefenceSource::Get().guardians = [] { return QdMissionMgr::Instance().GetGuardianPosList(); };
  static MissionBoxPort kBoxes;
  FeaturePorts().missions = &kBoxes;
  QdClientUIScriptServices::InstallMissionNumber([] { return MissionSelection::Get().iMissionNo; });
  QdClientUIScriptServices::InstallDefenceStageCashItem(&GetDefenceStageCashItem);
  // Returns a fresh copy of the three values on each call. They are filled by position, so their
  // order must match the fields of SMissionValues.
  QuestSeams::Get().missionValues = [] {
    const MissionSelection& kSelection = MissionSelection::Get();
    return QuestSeams::SMissionValues{kSelection.iMissionNo, kSelection.iDifficultyLevel, kSelection.iMapCount};
  };
}
