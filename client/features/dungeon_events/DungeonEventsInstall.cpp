/*
 * Connects the dungeon and event features to the rest of the client: packet receivers go into the
 * ports, script registrations are added, and the party manager and item-use rules are given
 * functions to call. It only hands over function pointers and one port object.
 */
#include "client/features/dungeon_events/DungeonEventsInstall.h"

#include "client/features/dungeon_events/ElementDungeon.h"
#include "client/features/dungeon_events/EventView.h"
#include "client/features/dungeon_events/HardCoreFrames.h"
#include "client/features/dungeon_events/DungeonPartyPort.h"
#include "client/features/dungeon_events/HardCoreVote.h"
#include "client/features/dungeon_events/LuckyStar.h"
#include "client/features/dungeon_events/OXQuiz.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/EPacketReceiver.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/icon/UIItemUseRules.h"

void InstallDungeonEvents() {
  Ports().Install(EPacketReceiver::OXQuiz, &OXQuiz::RecvOXQuizPacket);
  AddScriptRegistration(&OXQuiz::RegisterScripts);
  AddScriptRegistration(&ElementDungeon::RegisterScripts);
  Ports().Install(EPacketReceiver::HardCoreVote, &HardCoreVote::ShowHardCoreDungeonVote);
  // These two setters let the party and item-use code reach the vote through plain function
  // pointers.
  QdClientPartyMgr::SetVoteSlotClearer(&HardCoreVote::ClearHardCoreDungeonVoteSlot);
  UIItemUseRules::SetHardCoreVotingCheck(&HardCoreVote::IsHardCoreDungeonVoting);
  AddScriptRegistration(&HardCoreFrames::RegisterScripts);
  // The lucky-star code takes the packets of the PartyListUpdate receiver.
  Ports().Install(EPacketReceiver::PartyListUpdate, &LuckyStar::LuckyStarProcessPacket);
  AddScriptRegistration(&LuckyStar::RegisterLuckyStarEvent);
  Ports().Install(EPacketReceiver::EventPacket, &EventView::ProcessEventViewPacket);
  AddScriptRegistration(&EventView::RegisterScripts);
  // Takes the place of the party's port, so it is installed after the party.
  static DungeonPartyPort s_kPort;
  Ports().party = &s_kPort;
}
