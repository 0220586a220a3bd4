#pragma once
// The log-in road as the test server answers it: the log-in session takes
// the account and leads through realms and channels to the hand-over, the
// switch session takes the switch key and serves the character selection.
// Every body is read strictly; a malformed packet, or one the session does
// not expect at its step, closes that session alone with a log line. What
// the road answers comes back as outgoing packets and closes for the caller
// to carry out, so no session call runs under the road's lock. On the demo
// map the packets go through the table the feature modules register into
// (the fight, PlayerFight, and its projectiles' hits, ProjectileHits, its drops, MonsterDrop, the second player,
// WalkingPlayer, then movement, PlayerMoves); a packet no module takes
// closes the session as any unexpected one. A monster, when the map has
// one, stands on it with the character. Every body the switch session receives after its
// log-in is logged in hex. Sessions are held within the server's limits:
// a connection past the cap is closed at once, a silent one at its time.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/net/tagAddress.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "net/core/SESSION_KEY.h"
#include "rules/realm/QdRealmManager.h"
#include "rules/realm/SClientTryLogin.h"
#include "tools/testserver/CashShop.h"
#include "tools/testserver/CashShopGacha.h"
#include "tools/testserver/CashShopRoulette.h"
#include "tools/testserver/DemoPetition.h"
#include "tools/testserver/InGameGacha.h"
#include "tools/testserver/ChannelMove.h"
#include "tools/testserver/CostumeMix.h"
#include "tools/testserver/CharacterList.h"
#include "tools/testserver/ChatRoom.h"
#include "tools/testserver/CoinChanger.h"
#include "tools/testserver/Community.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/DemoBook.h"
#include "tools/testserver/DemoGuild.h"
#include "tools/testserver/DemoInventory.h"
#include "tools/testserver/DemoMaking.h"
#include "tools/testserver/DemoMiniMap.h"
#include "tools/testserver/DemoConstellation.h"
#include "tools/testserver/DemoEventQuest.h"
#include "tools/testserver/DemoPartyFinder.h"
#include "tools/testserver/DemoConstellationResult.h"
#include "tools/testserver/DemoMission.h"
#include "tools/testserver/PartyDefence.h"
#include "tools/testserver/PointCopyMachine.h"
#include "tools/testserver/DemoMap.h"
#include "tools/testserver/DemoPet.h"
#include "tools/testserver/Emotions.h"
#include "tools/testserver/Enchant.h"
#include "tools/testserver/EventView.h"
#include "tools/testserver/Gathering.h"
#include "tools/testserver/JobSkillCrafting.h"
#include "tools/testserver/ExpCard.h"
#include "tools/testserver/SoulTransfer.h"
#include "tools/testserver/Housing.h"
#include "tools/testserver/DemoCards.h"
#include "tools/testserver/DemoParty.h"
#include "tools/testserver/DemoExpedition.h"
#include "tools/testserver/DemoMissionRank.h"
#include "tools/testserver/DemoMissionResult.h"
#include "tools/testserver/DemoResult.h"
#include "tools/testserver/DemoQuickSlots.h"
#include "tools/testserver/DemoSkills.h"
#include "tools/testserver/DemoTrade.h"
#include "tools/testserver/ItemMoves.h"
#include "tools/testserver/EventQuestEffect.h"
#include "tools/testserver/AntiqueChange.h"
#include "tools/testserver/ItemConvert.h"
#include "tools/testserver/ItemExchange.h"
#include "tools/testserver/ItemEventBox.h"
#include "tools/testserver/ItemJewelBox.h"
#include "tools/testserver/ItemMemoryCard.h"
#include "tools/testserver/ItemManufacture.h"
#include "tools/testserver/ItemRepair.h"
#include "tools/testserver/ItemSeal.h"
#include "tools/testserver/ItemTreasureChest.h"
#include "tools/testserver/ItemUnbind.h"
#include "tools/testserver/RealmQuestInfo.h"
#include "tools/testserver/SmallAreas.h"
#include "tools/testserver/ItemWork.h"
#include "tools/testserver/Mailbox.h"
#include "tools/testserver/MapPlayers.h"
#include "tools/testserver/MixerMaking.h"
#include "tools/testserver/MarketHall.h"
#include "tools/testserver/MonsterDrop.h"
#include "tools/testserver/Outgoing.h"
#include "tools/testserver/PetRedice.h"
#include "tools/testserver/PetManaItem.h"
#include "tools/testserver/PetRename.h"
#include "tools/testserver/PetUpgrade.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/PlayerFight.h"
#include "tools/testserver/PlayerMoves.h"
#include "tools/testserver/PlayerSight.h"
#include "tools/testserver/PlayerTrade.h"
#include "tools/testserver/ProjectileHits.h"
#include "tools/testserver/PvPLobby.h"
#include "tools/testserver/RarityAmplify.h"
#include "tools/testserver/RarityBuildUp.h"
#include "tools/testserver/RarityUpgrade.h"
#include "tools/testserver/CardFit.h"
#include "tools/testserver/SocketCreate.h"
#include "tools/testserver/SocketExtract.h"
#include "tools/testserver/SocketRemove.h"
#include "tools/testserver/SocketReset.h"
#include "tools/testserver/BagExtension.h"
#include "tools/testserver/BattleSquare.h"
#include "tools/testserver/EmporiaBattle.h"
#include "tools/testserver/EmporiaBoard.h"
#include "tools/testserver/KeySetSave.h"
#include "tools/testserver/NpcTalk.h"
#include "tools/testserver/Quests.h"
#include "tools/testserver/ServerLimits.h"
#include "tools/testserver/StyleChange.h"
#include "tools/testserver/WalkingPlayer.h"
#include "tools/testserver/WalkerVendor.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class RoadLog;

enum class SessionKind { Login, Switch };

// Codes of the refusals, shown by the client from its text tables.
constexpr uint32_t kWrongLoginCode = 12;      // 23: account or password wrong
constexpr uint32_t kClosedChannelCode = 103;  // 23: the channel is not open
constexpr uint32_t kSwitchRefusedCode = 102;  // 12: the switch key is not valid
constexpr uint32_t kSwitchAccepted = 1;
constexpr int32_t kNoWorldYet = 1;  // 4131: the world cannot be entered
constexpr uint8_t kDeleted = 1;     // 4116
constexpr uint8_t kNotDeleted = 2;
constexpr int32_t kNameFree = 1;  // 4123
constexpr int32_t kNameRefused = 3;
// Refusals a session may collect; it is closed at the packet after them.
constexpr int kMaxFailures = 3;

class LoginRoad {
 public:
  LoginRoad(std::vector<DemoAccount> accounts, const QdRealmManager& realms, RoadLog& log,
            DemoMap map = DemoMap(), const ServerLimits& limits = ServerLimits(),
            RoadClock clock = &SteadyMilliseconds);

  // The milliseconds the road goes by, which its later sends go by too.
  const RoadClock& Clock() const { return m_kClock; }
  // Where clients are sent after the log-in session.
  void SetSwitchAddress(const Tesk::tagAddress& address);

  // A new session: the key block goes out first, in plain; past the cap of
  // sessions the connection is closed instead.
  Outgoings Connected(SessionKind kind, const Tesk::SESSION_KEY& key, const Tesk::tagAddress& peer,
                      const std::vector<uint8_t>& keyBlock);
  Outgoings Received(const Tesk::SESSION_KEY& key, Kt::Stream& packet);
  void Disconnected(const Tesk::SESSION_KEY& key);
  // Closes the sessions whose handshake or idle time ran out by the clock.
  Outgoings Expire();
  // The feature modules' timed work for every session on the map.
  Outgoings Tick();

 private:
  enum class Stage { AwaitLogin, OnRealms, AwaitSwitchLogin, OnSwitch, InWorld };

  struct Session {
    SessionKind kind = SessionKind::Login;
    Tesk::SESSION_KEY key;
    std::string name;  // "login#1", "switch#2": the session in the log
    Tesk::tagAddress peer;
    Stage stage = Stage::AwaitLogin;
    size_t account = 0;
    int failures = 0;
    SClientTryLogin record;  // the accepted log-in, its password wiped
    DemoCharacter character;  // on the map: the one who entered
    uint64_t lastHeardMs = 0;  // connected, or the last whole packet
    bool heard = false;        // a whole packet came
    bool expired = false;      // closed for its silence, not yet gone
  };

  // A hand-over waiting for its switch log-in: one per account.
  struct SwitchTicket {
    Kt::GUID key;
    Kt::GUID loginSession;
  };

  // What one received packet makes: the replies and closes, and the log.
  struct Step {
    Session& session;
    uint16_t type;
    Outgoings& out;

    void Send(Kt::Stream&& packet, uint32_t delayMs = 0) {
      out.push_back({session.key, std::move(packet), false, delayMs});
    }
    void Close(const Tesk::SESSION_KEY& key) { out.push_back({key, Kt::Stream(), true}); }
  };
  using Handler = bool (LoginRoad::*)(Step& step, Kt::Stream& body);

  Handler HandlerOf(const Session& session, uint16_t type) const;
  // A packet of the road's steps before the map.
  void OnRoadPacket(Step& step, Kt::Stream& body);
  // A packet on the map, through the modules' table.
  void OnWorldPacket(Step& step, Kt::Stream& body);
  // The map moves among the outgoing packets from the index: the walker
  // leaves the world of a client sent to a map.
  void NoteMapMoves(Outgoings& out, size_t from);
  void Log(const Step& step, const std::string& what);
  // The body's bytes after the type, on the switch session once logged in.
  void RecordBody(const Step& step, const Kt::Stream& packet);
  // A refusal that counts toward closing the session.
  void Refuse(Step& step, Kt::Stream&& answer, const std::string& why);

  // Log-in session.
  bool OnTryLogin(Step& step, Kt::Stream& body);
  // Back from a channel move: the move key in place of the account.
  bool OnChannelRelogin(Step& step, Kt::Stream& body);
  bool OnRealmListAgain(Step& step, Kt::Stream& body);
  bool OnChannelRequest(Step& step, Kt::Stream& body);
  bool OnConnectChannel(Step& step, Kt::Stream& body);
  // Switch session.
  bool OnSwitchLogin(Step& step, Kt::Stream& body);
  bool OnCharacterListRequest(Step& step, Kt::Stream& body);
  bool OnCreateCharacter(Step& step, Kt::Stream& body);
  bool OnDeleteCharacter(Step& step, Kt::Stream& body);
  bool OnCheckName(Step& step, Kt::Stream& body);
  bool OnRenameCombine(Step& step, Kt::Stream& body);
  bool OnSlotAssignment(Step& step, Kt::Stream& body);
  bool OnSelectCharacter(Step& step, Kt::Stream& body);
  // What the server keeps of the character, for its record at the entry.
  CharacterHoldings HoldingsOf(const DemoCharacter& character) const;
  // The same, for the modules that move a character to another map.
  HoldingsLookup Holdings() const {
    return [this](const DemoCharacter& character) { return HoldingsOf(character); };
  }
  // On the demo map: the client has applied the map-entry notice.
  WorldAnswer OnMapReady(WorldStep& step, Kt::Stream& body);

  void SendRealmList(Step& step, uint16_t type, int16_t realmNo);
  void SendHandOver(Step& step, int16_t realmNo, int16_t channelNo, const Kt::GUID& switchKey);
  void SendCharacterList(Step& step);
  // The account's index, or the count when there is none.
  size_t FindAccount(const std::wstring& id) const;
  // The index of the account holding the character, or the count.
  size_t FindAccountOf(const Kt::GUID& character) const;
  // Why the character cannot be created; empty when it can.
  std::string CreationRefusal(const DemoCharacter& character) const;
  // The lowest free slot of the stage, 0 when every one is taken.
  static int32_t FreeSlot(const DemoAccount& account);
  bool IsNameTaken(const std::wstring& name) const;
  DemoCharacter* FindCharacter(size_t account, const Kt::GUID& guid);

  std::vector<DemoAccount> m_kAccounts;
  const QdRealmManager m_kRealms;
  RoadLog& m_kLog;
  const DemoMap m_kMap;
  const ServerLimits m_kLimits;
  const RoadClock m_kClock;
  // Before the modules that reach other players through it.
  MapPlayers m_kPlayers;
  PlayerFight m_kFight;
  ProjectileHits m_kProjectileHits{m_kFight};
  PlayerBags m_kBags{&m_kPlayers};
  ItemMoves m_kItemMoves{m_kBags, m_kMap.itemAmounts};
  ItemWork m_kItemWork;
  ItemRepair m_kItemRepair{m_kBags, m_kMap.itemAmounts};
  ItemUnbind m_kItemUnbind{m_kBags};
  ItemSeal m_kItemSeal{m_kBags};
  ItemConvert m_kItemConvert{m_kBags, m_kMap.conversions, m_kMap.itemAmounts};
  AntiqueChange m_kAntiqueChange{m_kBags, m_kMap.itemAmounts};
  ItemExchange m_kItemExchange{m_kBags, m_kMap.itemAmounts};
  ItemJewelBox m_kItemJewelBox{m_kBags, m_kMap.itemAmounts};
  ItemEventBox m_kItemEventBox{m_kBags, m_kMap.itemAmounts};
  ItemTreasureChest m_kItemTreasureChest{m_kBags, m_kMap.itemAmounts};
  ItemMemoryCard m_kItemMemoryCard{m_kBags, m_kPlayers};
  RarityUpgrade m_kRarityUpgrade{m_kBags};
  RarityBuildUp m_kRarityBuildUp{m_kBags};
  RarityAmplify m_kRarityAmplify{m_kBags, m_kMap.amplifyCosts};
  SocketCreate m_kSocketCreate{m_kBags};
  SocketRemove m_kSocketRemove{m_kBags};
  SocketReset m_kSocketReset{m_kBags};
  SocketExtract m_kSocketExtract{m_kBags, m_kMap.socketCards};
  CardFit m_kCardFit{m_kBags, m_kMap.socketCards};
  ItemManufacture m_kItemManufacture{m_kBags, m_kMap.itemAmounts};
  MixerMaking m_kMixerMaking{m_kBags, m_kMap.itemAmounts};
  std::optional<MonsterDrop> m_kDrops;    // with a monster
  std::optional<WalkingPlayer> m_kWalker;  // with a walker
  PlayerSight m_kSight{m_kPlayers, m_kMap.levels,
                       m_kMap.walker && m_kMap.walkerCharacter ? m_kMap.walkerCharacter->guid : Kt::GUID()};
  PlayerPurse m_kPurse{m_kPlayers};
  std::optional<WalkerVendor> m_kVendor;  // with a walker keeping a shop
  PlayerMoves m_kMoves;
  ChatRoom m_kChat{m_kPlayers};
  Quests m_kQuests;
  NpcTalk m_kNpcTalk;
  CoinChanger m_kCoinChanger{m_kBags, m_kMap.itemAmounts};
  KeySetSave m_kKeySets;
  std::optional<DemoInventory> m_kInventory;  // with inventory.xml
  Community m_kCommunity{m_kAccounts, m_kPlayers};
  DemoGuild m_kGuild{m_kAccounts, m_kPlayers};
  DemoTrade m_kTrade{m_kMap.walker ? m_kMap.walkerCharacter : std::nullopt, m_kBags, m_kPurse};
  PlayerTrade m_kPlayerTrade{m_kPlayers, m_kTrade, m_kBags, m_kPurse};
  DemoCards m_kCards{m_kMap.walker ? m_kMap.walkerCharacter : std::nullopt};
  PvPLobby m_kPvPLobby{m_kClock};
  Emotions m_kEmotions;
  DemoPet m_kPet;
  PetRedice m_kPetRedice{m_kBags, m_kPet};
  PetUpgrade m_kPetUpgrade{m_kBags};
  PetRename m_kPetRename{m_kPet};
  PetManaItem m_kPetManaItem;
  DemoMiniMap m_kMiniMap;
  DemoParty m_kParty{m_kAccounts, m_kPlayers};
  Mailbox m_kMailbox{m_kPurse, m_kAccounts, m_kPlayers};
  MarketHall m_kMarket;
  DemoMaking m_kMaking{m_kBags};
  BagExtension m_kBagExtension{m_kBags};
  StyleChange m_kStyleChange{m_kBags};
  DemoPetition m_kPetition;
  RealmQuestInfo m_kRealmQuestInfo;
  SmallAreas m_kSmallAreas{m_kMap.smallAreas};
  EventQuestEffect m_kEventQuestEffect;
  Housing m_kHousing{m_kMap.levels, Holdings()};
  std::optional<DemoExpedition> m_kExpedition;  // with result.xml, before the mission result
  std::optional<DemoMissionResult> m_kMissionResult;  // with result.xml, before the boss result
  std::optional<DemoResult> m_kResult;  // with result.xml
  std::optional<DemoMissionRank> m_kMissionRank;  // with result.xml
  BattleSquare m_kBattleSquare{m_kClock, m_kMap.levels, m_kMap.monster ? &*m_kMap.monster : nullptr, Holdings()};
  EmporiaBattle m_kEmporiaBattle{m_kClock, m_kMap.levels};
  EmporiaBoard m_kEmporiaBoard;
  DemoEventQuest m_kEventQuest{m_kBags};
  DemoBook m_kBook{m_kEventQuest};
  Enchant m_kEnchant{m_kBags};
  ExpCard m_kExpCard{m_kBags};
  EventView m_kEventView;
  Gathering m_kGathering{m_kEventQuest};
  JobSkillCrafting m_kCrafting;
  SoulTransfer m_kSoulTransfer;
  DemoSkills m_kSkills;
  DemoQuickSlots m_kQuickSlots;
  std::optional<CashShop> m_kCashShop;  // over inventory.xml's catalogue
  std::optional<CashShopGacha> m_kShopGacha;  // over the same
  std::optional<InGameGacha> m_kGacha;  // over the same, selling through the shop
  std::optional<CashShopRoulette> m_kShopRoulette;  // rolls of the shop's gacha
  PointCopyMachine m_kCopyMachine;
  DemoMission m_kMission{m_kCopyMachine};
  PartyDefence m_kPartyDefence{m_kBags};
  DemoConstellation m_kConstellation;
  DemoPartyFinder m_kPartyFinder;
  DemoConstellationResult m_kConstellationResult;
  ChannelMove m_kChannelMove{m_kRealms, m_kClock};
  CostumeMix m_kCostumeMix{m_kBags};
  WorldPacketTable m_kWorld;
  Tesk::tagAddress m_kSwitchAddress;
  std::map<Kt::GUID, Session> m_kSessions;    // by session GUID
  std::map<size_t, SwitchTicket> m_kTickets;  // by account
  int m_aiSessionCount[2] = {0, 0};
  std::mutex m_kLock;
};

}  // namespace testserver
