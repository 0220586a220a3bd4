/*
 * Publishes the summoner menu through the installed port and the actor service hooks. The port is
 * static, so its pointer outlives this call, and the summon list hook looks the port up at each
 * call and thus follows a replacement.
 */
#include "client/features/summoner/SummonerInstall.h"

#include "client/actor/ActorServices.h"
#include "client/features/summoner/QdCustomUISummoner.h"
#include "client/features/summoner/SummonerPort.h"

void InstallSummoner() {
  static SummonerPort s_kPort;
  InstalledSummonerPort() = &s_kPort;
  ActorServices& kServices = ActorServices::Get();
  kServices.summonerOpen = [] { return QdCustomUISummoner::Instance().GetWindow() != nullptr; };
  kServices.summonerResetSelection = [] { QdCustomUISummoner::Instance().CloseSelection(); };
  kServices.summonerSelectNext = [] { return QdCustomUISummoner::Instance().SelectNext(); };
  kServices.summonerSelect = [](int32_t iCommand) { QdCustomUISummoner::Instance().SendCommand(iCommand); };
  kServices.showSummonList = [] { InstalledSummonerPort()->ShowSummonList(); };
}
