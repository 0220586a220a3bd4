// The log-in window's clean-up request and a lost connection reach the
// network's clean-up through the frame; with the program's own
// installation every reset slot makes its owner forget what the lost
// session held.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdResetRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/enhance/common/QdUIDataMgr.h"
#include "client/features/enhance/unlock/QdUIData_UseUnlockItem.h"
#include "client/features/eventquest/QdEventQuestMan.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/gamewindows/lwNet.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/missionresult/QdBossComplete.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/features/sysinven/QdSystemInventoryMgr.h"
#include "client/features/trade/QdMToMChatMgr.h"
#include "client/join/ClientJoin.h"
#include "client/join/tests/UISceneShutDown.h"
#include "client/net/SDispatchRecord.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/net/state/PetInventory.h"
#include "client/net/state/QdCharacterCardMgr.h"
#include "client/ui/QdChainAttack.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "rules/items/QdCompInventory.h"
#include "testing/Fixture.h"

namespace {

Kt::GUID FlushGuid(char cDigit) { return Kt::GUID(std::wstring(8, cDigit) + L"-1111-1111-1111-111111111111"); }

// One system inventory of one item (GUID A1..., item 1001) as the server
// lists it (202): the count, then the item.
void ReceiveOneSystemInventory() {
  const vtest::Bytes kBytes = vtest::HexBytes(
      "01 00 00 00 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 E9 03 00 00 01 00 00 00 00 00 00 00");
  Kt::Stream kPacket;
  kPacket.Push(kBytes.data(), kBytes.size());
  Ports().Receiver(EPacketReceiver::SystemInventoryList)(202, kPacket);
}

void HoldOnePetInventory() { CreatePetInven(); }

void ReserveOneStatusEffect() {
  SStatusEffectAddInfo kEffect;
  kEffect.kTargetGuid = FlushGuid('4');
  kEffect.iEffectID = 100;
  QdStatusEffectMan::Instance().ReserveAddEffect(kEffect);
}

bool NoStatusEffectWaits() { return QdStatusEffectMan::Instance().ReservedCount() == 0; }

void HoldOneGuildApplicant() {
  SGuildApplicant kApplicant;
  kApplicant.character = FlushGuid('5');
  kApplicant.name = L"Bo";
  QdClientGuildMgr::Instance().AddApplicant(kApplicant);
}

// What a slot's owner holds before the loss and whether it is gone after.
// A case without them names the owner's test that shows its reset.
struct SFlushResetCase {
  QdResetRegistry::Slot eSlot;
  std::function<void()> kHold;
  std::function<bool()> kForgotten;
  const char* pcShownBy;
};

std::vector<SFlushResetCase> FlushResetCases() {
  using R = QdResetRegistry;
  return {
      {R::SCRIPTED_EVENTS, nullptr, nullptr, "EventScriptSystemTest: the queued events are withdrawn"},
      {R::PERSON_CHAT, [] { QdMToMChatMgr::Instance().CreateChat(FlushGuid('1'), L"Bo", 0); },
       [] {
         std::vector<std::pair<Kt::GUID, uint8_t>> kChats;
         QdMToMChatMgr::Instance().GetChatList(kChats);
         return kChats.empty();
       },
       nullptr},
      {R::MONSTER_KILL_COUNTER, nullptr, nullptr, "MonsterKillCounterTest: a count needs the reward rows"},
      {R::BALLOON_EMOTICONS, nullptr, nullptr, "BalloonEmoticonTest: the animations over actors go"},
      {R::CHARACTER_CARD, [] { QdCharacterCardMgr::Instance().Card().TotalPopular = 7; },
       [] { return QdCharacterCardMgr::Instance().Card().TotalPopular == 0; }, nullptr},
      {R::PARTY,
       [] {
         tagPartyMember kMember;
         kMember.CharGuid = FlushGuid('2');
         QdClientPartyMgr::Instance().AddMember(kMember);
       },
       [] { return QdClientPartyMgr::Instance().GetMemberCount() == 0; }, nullptr},
      {R::EXPEDITION,
       [] {
         tagExpeditionMember kMember;
         kMember.CharGuid = FlushGuid('3');
         QdClientExpeditionMgr::Instance().AddMember(kMember);
       },
       [] { return QdClientExpeditionMgr::Instance().GetMemberCount() == 0; }, nullptr},
      {R::STATUS_EFFECTS, &ReserveOneStatusEffect, &NoStatusEffectWaits, nullptr},
      {R::RESULT_SCREENS,
       [] {
         QdMissionComplete::Instance().SetState(12);
         QdBossComplete::Instance().SetState(5);
       },
       [] { return QdMissionComplete::Instance().GetState() == 0 && QdBossComplete::Instance().GetState() == 0; },
       nullptr},
      {R::MOVIE, nullptr, nullptr, "MovieManagerTest: the session's movie ends at once, without its callback"},
      {R::DEFENCE_MODE, [] { QdMissionMgr::Instance().SetDefenceStage(4); },
       [] { return QdMissionMgr::Instance().GetDefenceStage() == 0; }, nullptr},
      {R::WORKER_QUEUES,
       [] { QdClientWorkerThread::Group(QdClientWorkerThread::EQUIPMENT).DoEquipItem(FlushGuid('6'), 1, 0, 1, 1, 0); },
       [] { return QdClientWorkerThread::Group(QdClientWorkerThread::EQUIPMENT).WorksWaiting() == 0; }, nullptr},
      {R::SCRIPT_FILE_CACHE, nullptr, nullptr, "nothing: the file cache belongs to the file-optimise switch, off"},
      {R::CONTENT_MODE,
       [] {
         new QdPvPGame;
         QdChatMgrClient::Instance().SetChatStation(1);
       },
       [] { return g_pkContents == nullptr && QdChatMgrClient::Instance().GetChatStation() == 0; }, nullptr},
      {R::PET_INVENTORIES, &HoldOnePetInventory, [] { return GetPetInven() == nullptr; }, nullptr},
      {R::CHAT, [] { QdChatMgrClient::Instance().AddUserInfo(2, L"bob", FlushGuid('7')); },
       [] {
         std::wstring kName;
         return !QdChatMgrClient::Instance().GuidToName(FlushGuid('7'), kName);
       },
       nullptr},
      {R::GUILD, &HoldOneGuildApplicant, [] { return QdClientGuildMgr::Instance().GetApplicantMap().empty(); },
       nullptr},
      {R::COUPLE, nullptr, nullptr, "CoupleRecordTest: the partner is forgotten"},
      {R::CHAT_WINDOW, nullptr, nullptr, "QdChatWindowTest: the separate window's native window goes"},
      {R::QUEST_MANAGER, nullptr, nullptr, "QuestManTest: the session's quest states go, the quests stay"},
      {R::EVENT_QUEST_WINDOWS, [] { QdEventQuestMan::Instance().CompleteEventQuest(); },
       [] { return !QdEventQuestMan::Instance().IsComplete(); }, nullptr},
      {R::SYSTEM_INVENTORY, &ReceiveOneSystemInventory,
       [] { return QdSystemInventoryMgr::Instance().GetInventories().empty(); }, nullptr},
      {R::ITEM_WINDOW_DATA,
       [] {
         QdUIData_Base* pkHolder = new lwUseUnlockItem::QdUIData_UseUnlockItem;
         QdUIDataMgr::Instance().Add(pkHolder);
       },
       [] {
         lwUseUnlockItem::QdUIData_UseUnlockItem* pkHeld = nullptr;
         return !QdUIDataMgr::Instance().Get(QdUIData_Base::USE_UNLOCK_ITEM, pkHeld);
       },
       nullptr},
      {R::SCENES, nullptr, nullptr, "the render manager's tests: every scene is removed"},
      {R::LOCAL_PLAYER, [] { QdPilotMan::Get().SetPlayerPilot(FlushGuid('8')); },
       [] { return !QdPilotMan::Get().IsMyPlayer(FlushGuid('8')); }, nullptr},
      {R::JOB_SKILL_GATHER, nullptr, nullptr, "JobSkillSpotTest: the gathering spots are forgotten"},
      {R::HELP_PLAYER, [] { g_kHelpSystem.SetLoadedPlayerGuid(FlushGuid('9')); },
       [] { return g_kHelpSystem.GetLoadedPlayerGuid().IsNull(); }, nullptr},
      {R::BATTLE_SQUARE, nullptr, nullptr, "BattleSquareTest: the teams are emptied"},
      {R::CHAIN_ATTACK, [] { g_kChainAttack.SetCombo(5); }, [] { return g_kChainAttack.GetCombo() == 0; }, nullptr},
      {R::DISPATCH_RECORD, [] { SDispatchRecord::Get().byFlag = 0; }, [] { return SDispatchRecord::Get().byFlag == 1; },
       nullptr},
      {R::LOGIN_SCENE, nullptr, nullptr, "the demo's lost-connection run: the log-in scene is added"},
      {R::FIRE_LOVE, nullptr, nullptr, "FireLoveTest: the queue empties and its window closes"},
      {R::INVENTORY_UTILITIES,
       [] {
         QdBase_Item kPotion;
         kPotion.SetItemNo(5001);
         kPotion.SetCount(3);
         QdCompInventory::Instance().SetItemDirect(kPotion, SItemPos(2, 1));
       },
       [] {
         QdBase_Item kCopy;
         QdCompInventory::Instance().GetItem(SItemPos(2, 1), kCopy);
         return kCopy.IsEmpty();
       },
       nullptr},
      {R::REALM_LIST,
       [] {
         CONT_REALM_ROW kRows;
         kRows[1] = SRealmRow{1, L"Demo"};
         QdLoginRoad::Instance().RealmManager().Init(kRows, CONT_SERVER_LIST());
       },
       [] {
         QdRealm kRealm(0, L"");
         return QdLoginRoad::Instance().RealmManager().GetRealm(1, kRealm) != 0;
       },
       nullptr},
  };
}

TEST(DisconnectFlushJoinTest, TheLoginWindowsRequestCleansUpAtTheFramesEnd) {
  JoinClientParts();
  g_kNowGroundKey.Set(7, Kt::GUID::Create());
  HoldOneGuildApplicant();
  HoldOnePetInventory();
  ReceiveOneSystemInventory();
  ReserveOneStatusEffect();
  ASSERT_FALSE(QdSystemInventoryMgr::Instance().GetInventories().empty());
  QdLoginRoad::Instance().SetDisConnectFlush();
  EXPECT_TRUE(g_bSwitchDisconnected);
  QdFrameRegistry::Instance().Run(QdFrameRegistry::DISCONNECT_FLUSH, 0.0f, 0.02f);
  EXPECT_FALSE(g_bSwitchDisconnected);
  EXPECT_EQ(g_kNowGroundKey.iIndex, 0);
  EXPECT_TRUE(QdFrameRegistry::Instance().IsFilled(QdFrameRegistry::DELAYED_LOGIN));
  // What the next log-in must not find of this one.
  EXPECT_TRUE(QdClientGuildMgr::Instance().GetApplicantMap().empty());
  EXPECT_EQ(GetPetInven(), nullptr);
  EXPECT_TRUE(QdSystemInventoryMgr::Instance().GetInventories().empty());
  EXPECT_TRUE(NoStatusEffectWaits());
}

// Every slot has its case, in slot order; each slot is filled and, run
// alone, makes its owner forget what it held (the dispatch record's flag is
// raised).
TEST(DisconnectFlushJoinTest, EverySlotOfTheProgramsInstallationResetsItsOwner) {
  JoinClientParts();
  ASSERT_TRUE(QdStartUpRegistry::Instance().Run(QdStartUpRegistry::UI_SCENE, "DisconnectFlushJoinTest"));
  const std::vector<SFlushResetCase> kCases = FlushResetCases();
  ASSERT_EQ(kCases.size(), static_cast<size_t>(QdResetRegistry::SLOT_COUNT));
  QdResetRegistry& kResets = QdResetRegistry::Instance();
  EXPECT_TRUE(kResets.NeutralSlots().empty());
  for (int32_t i = 0; i < QdResetRegistry::SLOT_COUNT; ++i) {
    const SFlushResetCase& kCase = kCases[static_cast<size_t>(i)];
    const char* pcSlot = QdResetRegistry::NameOf(kCase.eSlot);
    ASSERT_EQ(kCase.eSlot, i) << "the case of " << QdResetRegistry::NameOf(static_cast<QdResetRegistry::Slot>(i));
    if (!kCase.kHold) {
      ASSERT_NE(kCase.pcShownBy, nullptr) << pcSlot;
      continue;
    }
    kCase.kHold();
    EXPECT_FALSE(kCase.kForgotten()) << pcSlot << " holds nothing to forget";
    kResets.Run(kCase.eSlot);
    EXPECT_TRUE(kCase.kForgotten()) << pcSlot << " did not reset its owner";
  }
  RunUISceneShutDown();
}

}  // namespace
