/*
 * Keeps the one table of ports and packet receivers that the packet cases use, hands packets to
 * receivers, and lists the slots still empty. Parts fill the table through Ports(), by setting a
 * field or calling Install. ForwardPacket and NeutralEntries both index the receiver array by
 * EPacketReceiver, and the name list follows the same order.
 */
#include "client/net/ports/DispatchPorts.h"

#include <iterator>

#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

namespace {

// The receivers by name, in the order of EPacketReceiver.
const char* const kReceiverNames[] = {
    "EmporiaState", "BattleSquare", "HardCoreVote", "ChatBalloon", "Chat", "Notice", "FriendCommand", "GuildCommand",
    "GuildEntranceOpenList", "CouplePacket", "CoupleCommand", "PartyListUpdate", "GambleResult", "EventBoxResult",
    "IGGacha", "CSGacha", "GambleMachine", "ChestOpenResult", "ChestKeyResult", "MemTransCard", "SocketCreate",
    "SocketMonsterCard", "SocketRemove", "SocketReset", "SocketExtract", "GemStoreList", "GemStoreBuy",
    "GemStorePageList", "GemStorePageResult", "EnchantShiftError", "JewelBox", "ItemMakingResult", "ExpCard",
    "MixCreator", "EnchantShift", "EnchantInfo", "Redice", "RarityBuildUp", "Amplify", "MonsterCard",
    "SpecialUnlock", "SoulAbilTransfer", "SealProcess", "RarityUpgrade", "PlusUpgrade", "MakingResult", "TradeItem", "TradeReady",
    "TradeResult", "Bind", "Unbind", "JobSkillGatherTimer", "JobSkillWindowUpdate", "JobSkillItemResult",
    "HomeEditResult", "HouseEditResult", "ActiveStatus", "ServerOptions", "MissionResult", "BossSelect", "BossOpen",
    "ScenarioTimer", "MissionScore", "CoinReward", "BonusFailed", "AntiqueDefence", "QuestUpdate", "QuestState",
    "RankingBook", "CallOrder", "CharacterCard", "EventPacket", "OXQuiz", "AchievementNews", "ResultNotice", "Mail",
    "Market", "Vendor", "CashShop", "MinimapAlarm", "SystemInventoryList", "SystemInventoryGet",
    "SystemInventoryDrop", "EmotionResult", "SuperGroundBoss", "TriggerObjectInfo",
};
// This checks the count only: two names in swapped places still compile, and NeutralEntries would
// then report the wrong receiver.
static_assert(std::size(kReceiverNames) == static_cast<size_t>(EPacketReceiver::Count), "every receiver is named");

}  // namespace

// The table is built on the first call, so code running during static initialisation can already
// install into it.
DispatchPorts& Ports() {
  static DispatchPorts ports;
  return ports;
}

// The id must be below Count, as it indexes the array directly. True means the receiver was
// called, not that it accepted the packet, because receivers return nothing.
bool ForwardPacket(EPacketReceiver id, uint16_t type, Kt::Stream& packet) {
  PacketReceiver receiver = Ports().Receiver(id);
  if (receiver == nullptr) return false;
  receiver(type, packet);
  return true;
}

std::vector<std::string> DispatchPorts::NeutralEntries() const {
  // The port fields are listed by hand, so a new port must be added here to be reported.
  std::vector<std::string> kNames = NEUTRAL_ENTRIES(report, session, registry, player, pvp, party, chat, community, quest,
                                                    itemWindow, mission, clientState, loginRoad, windows, skillTree,
                                                    statusEffects, worldEvents, petDefs, loginSelection, superGround);
  for (size_t i = 0; i < receivers.size(); ++i) {
    // An empty slot 0, for example, is listed as "receiver.EmporiaState".
    if (receivers[i] == nullptr) kNames.push_back(std::string("receiver.") + kReceiverNames[i]);
  }
  return kNames;
}

// The lambda asks Ports() each time it is called, so it reflects what is installed at that moment.
NEUTRAL_TABLE(DispatchPorts, "Ports", [] { return Ports().NeutralEntries(); });
