#pragma once
// Puts back what the PvP installation sets: the actor hooks, the duel, the
// guild's emporia board hook, the dispatch ports, the packet fallbacks, the
// frame and reset slots and the frame step, the world services' battle-square answer, the battle
// square's spectator targets and voices, the map move's clear, the guild war
// notice's board, the script registrations, the calculator's emporia
// action and the content.
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/community/GuildSeams.h"
#include "client/features/gamewindows/QdMToMChatWindows.h"
#include "client/script/ScriptRegistrations.h"
#include "client/features/pvp/QdBattleSquare.h"
#include "client/features/pvp/QdEmporiaAdmin.h"
#include "client/features/trade/Calculator.h"
#include "client/net/PacketFallbackChain.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/script/feature/ManagerGlobals.h"

class PvPInstallScope {
 public:
  PvPInstallScope() = default;
  PvPInstallScope(const PvPInstallScope&) = delete;
  PvPInstallScope& operator=(const PvPInstallScope&) = delete;
  ~PvPInstallScope() {
    ActorServices::Get() = m_kActor;
    ChatSeams::Get().requestDuel = m_kChat.requestDuel;
    ChatSeams::Get().mercenaryNotice = m_kChat.mercenaryNotice;
    ChatSeams::Get().emporiaResult = m_kChat.emporiaResult;
    GuildSeams::Get().refreshEmporiaBoard = m_kGuild.refreshEmporiaBoard;
    Ports() = m_kPorts;
    QdPacketDispatcher::Instance().Fallbacks() = m_kFallbacks;
    QdFrameRegistry::Instance() = m_kFrame;
    QdResetRegistry::Instance() = m_kResets;
    QdClientWorldServices::InstallBattleSquareQuery(nullptr);
    QdClientWorldServices::InstallFrameStep(QdWorldServices::EFrameStep::ContentMode, nullptr);
    QdClientUIScriptServices::InstallPvPGameMode(nullptr);
    delete g_pkContents;
    QdBattleSquare::Instance().SetObserverTargets(nullptr);
    QdBattleSquare::Instance().SetVoicePlayer(nullptr);
    ManagerGlobals::SetMapMoveClear(nullptr);
    SetScriptRegistrations(m_kScripts);
    QdMToMChatWindows::SetGuildWarBoard(nullptr);
    SetCalculatorAction(QdEmporiaAdmin::kCalculatorKind, m_pfEmporiaWeeks);
  }

 private:
  ActorServices m_kActor = ActorServices::Get();
  ChatSeams m_kChat = ChatSeams::Get();
  GuildSeams m_kGuild = GuildSeams::Get();
  DispatchPorts m_kPorts = Ports();
  PacketFallbackChain m_kFallbacks = QdPacketDispatcher::Instance().Fallbacks();
  QdFrameRegistry m_kFrame = QdFrameRegistry::Instance();
  QdResetRegistry m_kResets = QdResetRegistry::Instance();
  std::vector<ScriptRegistrationFn> m_kScripts = ScriptRegistrationList();
  CalculatorAction m_pfEmporiaWeeks = CurrentEmporiaWeeksAction();

  static CalculatorAction CurrentEmporiaWeeksAction() {
    const CalculatorAction pfAction = SetCalculatorAction(QdEmporiaAdmin::kCalculatorKind, nullptr);
    SetCalculatorAction(QdEmporiaAdmin::kCalculatorKind, pfAction);
    return pfAction;
  }
};
