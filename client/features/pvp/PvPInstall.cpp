/*
 * Connects the PvP singletons to the client by storing callbacks, pointers and script
 * registrations in its ports, seams and registries. InstallPvP does this in one pass; afterwards
 * control enters through the stored callbacks, when a packet, a frame, a reset, a script or a
 * window asks. The lambdas capture nothing and look up their singleton or g_pkContents at each
 * call, so they follow a content that is created or deleted in between. Objects handed over by
 * address are function statics or singletons, since the receivers go on using them after the
 * install functions have returned.
 */
#include "client/features/pvp/PvPInstall.h"

#include "base/text/GUID.h"
#include "client/actor/ActorServices.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/gamewindows/QdMToMChatWindows.h"
#include "client/features/pvp/BattleSquareScripts.h"
#include "client/features/pvp/ContentsScripts.h"
#include "client/features/pvp/DeathDialogs.h"
#include "client/features/pvp/GuildEntranceScripts.h"
#include "client/features/pvp/IPvPWorld.h"
#include "client/features/pvp/PvPDuel.h"
#include "client/features/community/GuildSeams.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/gamewindows/MToMEmporiaNotice.h"
#include "client/features/maps/MiniMapBattleSquareSource.h"
#include "client/features/maps/MiniMapHillSource.h"
#include "client/features/pvp/EmporiaBattleScripts.h"
#include "client/features/pvp/EmporiaGuildScripts.h"
#include "client/features/pvp/PvPGameScripts.h"
#include "client/features/pvp/PvPPort.h"
#include "client/features/pvp/QdObserverMode.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/features/pvp/QdBattleSquare.h"
#include "client/features/pvp/QdEmporiaAdmin.h"
#include "client/features/pvp/QdEmporiaStateUI.h"
#include "client/features/trade/Calculator.h"
#include "client/features/trade/tagCalculatorInfo.h"
#include "client/net/IPacketFallback.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/feature/ManagerGlobals.h"
#include "client/script/feature/QdEventTimer.h"

namespace {

// An adapter without state: it lets the administrator singleton stand in a fallback slot and hands
// its answer back unchanged, so QdEmporiaAdmin decides whether the packet counts as handled.
class EmporiaAdminFallback : public IPacketFallback {
 public:
  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) override {
    return QdEmporiaAdmin::Instance().ProcessPacket(usType, kPacket);
  }
};

// The battle's time is the player's guild's when it fights in it; a
// player without a guild has no part in any.
void KeepEmporiaResult(int64_t i64BattleTime, const std::wstring& kFirst, const std::wstring& kSecond) {
  QdClientGuildMgr& kGuild = QdClientGuildMgr::Instance();
  const std::wstring& kOwn = kGuild.GetGuildName();
  // An empty own name would equal an empty side name, so emptiness is tested first. Without that
  // test a player without a guild could get a battle time stored.
  if (!kOwn.empty() && (kOwn == kFirst || kOwn == kSecond)) kGuild.GetEmporiaInfo().battleTime = i64BattleTime;
  // The time is stored before the timers run, so anything they start already finds the new value.
  // They run for each result, also when the player's guild is on neither side.
  for (const char* pcTimer : {"EVENT_EMPORIA_AD_MERCENARY", "EVENT_EMPORIA_START_JOIN"}) {
    QdEventTimer::Instance().RunTimerNow(pcTimer);
  }
  MToMEmporiaNotice::PostEmporiaBattleRemainTime(false);
}

// The weeks typed for a function the administrator offered.
void ConfirmEmporiaFunctionWeeks(const tagCalculatorInfo& kInfo, int32_t iWeeks) {
  // The function number travels in iExtra and the weeks come from the calculator. Both go out as
  // 16 bits, so only values from 0 to 65535 arrive unchanged.
  QdEmporiaAdmin::Instance().SendEmporiaFunctionRequest(static_cast<uint16_t>(kInfo.iExtra), kInfo.kFirstGuid,
                                                        static_cast<uint16_t>(iWeeks));
}

void InstallEmporiaScripts() {
  // Static because the slot receives its address; a local object would be gone when this function
  // returns.
  static EmporiaAdminFallback kFallback;
  QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::EmporiaAdmin, &kFallback);
  // The kind ties the calculator to its handler: the administrator has to open it with this same
  // kind for the weeks to reach ConfirmEmporiaFunctionWeeks.
  SetCalculatorAction(QdEmporiaAdmin::kCalculatorKind, &ConfirmEmporiaFunctionWeeks);
  AddScriptRegistration(&RegisterEmporiaAdminScript);
  AddScriptRegistration(&RegisterGuildEntranceScripts);
  AddScriptRegistration(&RegisterEmporiaGuildScripts);
  Ports().Install(EPacketReceiver::EmporiaState, [](uint16_t usType, Kt::Stream& kPacket) {
    QdEmporiaStateUI::Instance().ProcessPacket(usType, kPacket);
  });
  ChatSeams::Get().mercenaryNotice = [](Kt::Stream& kNotice) {
    return QdEmporiaStateUI::Instance().RequestMercenaryJoin(kNotice);
  };
  ChatSeams::Get().emporiaResult = &KeepEmporiaResult;
  // The guild's own emporia data changed: the board; the guild window's
  // refresh: the board's withdraw button.
  // The guild war notice's button opens the board on its notice state.
  QdMToMChatWindows::SetGuildWarBoard([] { QdEmporiaStateUI::Instance().SetMode(2); });
  // Each map move starts without the emporia's bought functions.
  ManagerGlobals::SetMapMoveClear([] { QdEmporiaStateUI::Instance().ClearFunctions(); });
  // The seam's argument is ignored: the board is updated with the same fixed arguments whatever
  // the guild side passes.
  GuildSeams::Get().refreshEmporiaBoard = [](uint8_t) { QdEmporiaStateUI::Instance().UpdateUI(0, nullptr); };
  GuildSeams::Get().setThrowButton = [](uint8_t byRelation) {
    QdEmporiaStateUI::Instance().SetThrowButton(byRelation);
  };
}

void InstallBattleSquare() {
  static PvPPort kPort;
  Ports().pvp = &kPort;
  Ports().Install(EPacketReceiver::BattleSquare, [](uint16_t usType, Kt::Stream& kPacket) {
    QdBattleSquare::Instance().ProcessPacket(usType, kPacket);
  });
  AddScriptRegistration(&RegisterBattleSquareScripts);
  // Without this pointer QdBattleSquare leaves its observer target updates out altogether, as both
  // methods that make them return early on null.
  QdBattleSquare::Instance().SetObserverTargets(&QdObserverMode::Instance());
  MiniMapBattleSquareSource& kMiniMap = MiniMapBattleSquareSource::Get();
  // The three sources ask the battle square when the minimap needs them, so after a Reset they
  // give the emptied lists and not an old copy.
  kMiniMap.marks = [] { return QdBattleSquare::Instance().GetMapMarks(); };
  kMiniMap.members = [] { return QdBattleSquare::Instance().GetMemberPositions(); };
  kMiniMap.points = [] { return QdBattleSquare::Instance().GetPointMarks(); };
  ActorServices::Get().battleSquareTeam = [](const Kt::GUID& kUnit) {
    return QdBattleSquare::Instance().TeamOf(kUnit);
  };
  // Reduces the team number to yes or no: TeamOf gives 0 for a unit in neither team, so red and
  // blue both count as being in the battle square.
  QdClientWorldServices::InstallBattleSquareQuery(
      [](const Kt::GUID& kPlayer) { return QdBattleSquare::Instance().TeamOf(kPlayer) != 0; });
  QdBattleSquare::Instance().SetVoicePlayer([](const std::string& kVoice) {
    // The voice is played at the player's own actor. Without one the answer is a null pointer,
    // which whoever plays the voice must expect.
    QdIWorldObject* pkActor = QdPilotMan::Get().GetPlayerActor();
    if (pkActor == nullptr) return NiPointer<NiAudioSource>();
    return NiPointer<NiAudioSource>(
        QdSoundMan::Instance().PlayAudioSourceByID(0, kVoice, 0.0f, 0.0f, 0.0f, pkActor, nullptr, 1));
  });
  // Both frame times are dropped, as Update reads the accumulated time itself. It also checks the
  // ground, so the step can stay registered everywhere.
  QdFrameRegistry::Instance().Add(QdFrameRegistry::BATTLE_SQUARE,
                                  [](float, float) { QdBattleSquare::Instance().Update(); });
  QdResetRegistry::Instance().Add(QdResetRegistry::BATTLE_SQUARE, [] {
    QdBattleSquare& kSquare = QdBattleSquare::Instance();
    // Reset leaves the channel list alone, because PvPPort also calls it to clear just the battle
    // state. A reset of the client must drop the channels too, hence the second call.
    kSquare.Reset();
    kSquare.ClearChannels();
  });
}

void DeleteContent() {
  // Deleting null does nothing, so this may run with no content. Clearing the pointer keeps the
  // frame step and the queries below from touching a freed object, and makes a second call
  // harmless.
  delete g_pkContents;
  g_pkContents = nullptr;
}

// The spectator mode and then the content run each world frame, the
// content until it tells it has finished; the lost connection ends it.
void InstallContentMode() {
  QdClientWorldServices::InstallFrameStep(QdWorldServices::EFrameStep::ContentMode, [](float fTime, float fFrameTime) {
    QdObserverMode::Instance().Update();
    // An Update that returns false means finished. The content is deleted here, after its Update
    // has returned, so it must not delete itself from within.
    if (g_pkContents != nullptr && !g_pkContents->Update(fTime, fFrameTime)) DeleteContent();
  });
  QdResetRegistry::Instance().Add(QdResetRegistry::CONTENT_MODE, [] {
    DeleteContent();
    // Needs no game object, so it can follow the delete and also runs when no content was active.
    QdPvPGame::GiveBackFieldChat();
  });
  QdClientUIScriptServices::InstallPvPGameMode([] {
    // A dynamic_cast of null gives null, so having no content and having one that is no QdPvPGame
    // both answer 0.
    const auto* pkGame = dynamic_cast<const QdPvPGame*>(g_pkContents);
    return pkGame != nullptr ? static_cast<int32_t>(pkGame->GetPvPType()) : 0;
  });
  // The minimap's hills: how far the game has built each, and the team the
  // game gave the stronghold of its name.
  MiniMapHillSource& kHills = MiniMapHillSource::Get();
  kHills.levelSum = [](const std::string& kTriggerID) {
    const auto* pkGame = dynamic_cast<const QdPvPGame*>(g_pkContents);
    // Level and link are added into one number: level 2 with link 1 gives 3. Without a PvP game
    // each hill stands at 0.
    return pkGame != nullptr ? pkGame->GetEntityLevel(kTriggerID) + pkGame->GetEntityLink(kTriggerID) : 0;
  };
  kHills.team = [](const std::string& kTriggerID) {
    int32_t iTeam = 0;
    // The team counts only when the world knows the stronghold; otherwise the answer is 0,
    // whatever was left in iTeam.
    return IPvPWorld::Current().GetStrongholdState(kTriggerID, iTeam) ? iTeam : 0;
  };
}

}  // namespace

void InstallPvP() {
  ActorServices::Get().openDeadDialog = &OpenDeathDialog;
  ChatSeams::Get().requestDuel = &RequestDuel;
  InstallContentMode();
  AddScriptRegistration(&RegisterPvPGameScripts);
  AddScriptRegistration(&RegisterContentsScripts);
  AddScriptRegistration(&RegisterEmporiaBattleScripts);
  InstallBattleSquare();
  InstallEmporiaScripts();
}
