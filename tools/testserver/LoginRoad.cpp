/*
 * Turns each session's events (connected, packet received, silence, tick, disconnected) into a
 * list of outgoing packets and closes, and sends nothing itself. A session's stage decides who
 * reads its packets: before the map a handler method chosen by stage and type, on the map the
 * modules registered in m_kWorld. The log-in session leaves a ticket under its account index; the
 * switch session redeems it and works on that account's characters until one of them enters the
 * map. Sessions, tickets, accounts and modules are shared under m_kLock, which the public methods
 * that touch them take and the private ones expect to be held. A close is only queued: the session
 * stays in m_kSessions until Disconnected erases it.
 */
#include "tools/testserver/LoginRoad.h"

#include <algorithm>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/HexText.h"
#include "base/text/TextConvert.h"
#include "base/util/ClockService.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/SBlock8.h"
#include "tools/testserver/CharacterList.h"
#include "tools/testserver/MapEntry.h"
#include "tools/testserver/RealmCombine.h"
#include "tools/testserver/RoadLog.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

// The PvP room requests: creating, joining and editing a room.
bool CarriesRoomPassword(uint16_t type) {
  // RecordBody logs only the size of these bodies. A new request that carries a password has to
  // join this list, or its bytes go into the log in hex.
  return type == kPvPCreateRoom || type == kPvPJoinRoom || type == kPvPEditRoom;
}

// The realm list's flag: realm records carry their channels.
constexpr uint8_t kRealmsWithChannels = 0x01;

#pragma pack(push, 1)
// The creation request: a fixed 64-byte record.
struct SCreateCharacterRecord {
  char16_t name[kMaxNameUnits];
  uint8_t gender;
  int32_t classNo;
  uint8_t element;
  int32_t items[7];
  int32_t eventValues[2];
};
#pragma pack(pop)
// The parts are 11 name units (22 bytes) + 1 + 4 + 1 + 28 + 8 = 64. Without the packing, padding
// after gender and element would make it 68, and the exact size check in OnCreateCharacter would
// turn a 64-byte request away.
static_assert(sizeof(SCreateCharacterRecord) == 64);

// A name that fills all the units has no terminating zero, so the loop is bounded by the array and
// must not be replaced by a C string copy. An all-zero field gives an empty name, which
// CreationRefusal then judges.
std::wstring NameOf(const SCreateCharacterRecord& record) {
  std::wstring name;
  for (char16_t unit : record.name) {
    if (unit == 0) break;
    name += static_cast<wchar_t>(unit);
  }
  return name;
}

// The trailing texts of a log-in request: the launcher key and the log-in
// token, each optional.
bool SkipLoginTexts(Kt::Stream& body) {
  // Takes none, one or two texts. Whatever follows the second one makes the end check fail, so the
  // caller treats the body as malformed.
  for (int i = 0; i < 2 && !AtBodyEnd(body); ++i) {
    if (!SkipClientText(body)) return false;
  }
  return AtBodyEnd(body);
}

// The refusal of an account, a password or a move key that is not known.
Kt::Stream WrongLoginAnswer() {
  // An unknown account, an account that is not playable and a wrong password all get this same
  // answer, so the client cannot tell which it was.
  Kt::Stream answer(kRefusal);
  answer.Push(kWrongLoginCode);
  answer.Push(std::wstring());
  return answer;
}

}  // namespace

// Members are built in the order the header declares them, not in the order of this list: the map,
// the clock and the players have to stay declared ahead of the modules that take them. The monster
// pointers lead into m_kMap, not into the parameter, which has been moved from by then.
LoginRoad::LoginRoad(std::vector<DemoAccount> accounts, const QdRealmManager& realms, RoadLog& log,
                     DemoMap map, const ServerLimits& limits, RoadClock clock)
    : m_kAccounts(std::move(accounts)),
      m_kRealms(realms),
      m_kLog(log),
      m_kMap(std::move(map)),
      m_kLimits(limits),
      m_kClock(std::move(clock)),
      m_kFight(m_kMap.monster ? &*m_kMap.monster : nullptr, m_kMap.levels, m_kClock),
      m_kItemWork(m_kBags, m_kMap.bag),
      m_kMoves(m_kMap.monster ? &*m_kMap.monster : nullptr, m_kPlayers) {
  // As a game server starts: the rules' clock runs from the machine's local
  // time, and the dates of the items the road makes (a timed good's use
  // time counts from its sale) and the house tax's today come from it.
  const win32::SYSTEMTIME now = Kt::ClockService::Current().LocalTime();
  Kt::TSingleton<QdGameClock>::Instance().Begin(&now, &now);
  // Handlers in this table run from Received or Tick with m_kLock already held. They may use the
  // sessions directly, but must not call a public method that locks, since std::mutex is not
  // recursive.
  m_kWorld.Add(kMapReady, [this](WorldStep& step, Kt::Stream& body) { return OnMapReady(step, body); });
  // The fight first: the moves take every action request it leaves.
  m_kFight.Register(m_kWorld);
  // What the player gained on the map stays his for the session's later
  // map entries and results.
  m_kFight.OnProgress([this](const Kt::GUID& session, int32_t level, int64_t experience) {
    // Progress for a session that is gone is dropped. Only the session's own copy of the character
    // changes here; the record in m_kAccounts keeps its level and experience.
    const auto found = m_kSessions.find(session);
    if (found == m_kSessions.end()) return;
    found->second.character.level = level;
    found->second.character.experience = experience;
  });
  m_kProjectileHits.Register(m_kWorld);
  // The kill callback is set only in this branch, so m_kDrops is filled whenever it runs. Without
  // a monster there is neither.
  if (m_kMap.monster) {
    m_kDrops.emplace(m_kMap.monster->dropItem, m_kBags);
    m_kDrops->Register(m_kWorld);
    m_kFight.OnKill([this](WorldStep& step, const POINT3& fell, const POINT3& striker) {
      m_kDrops->Drop(step, fell, striker);
    });
  }
  if (m_kMap.walker) {
    m_kWalker.emplace(*m_kMap.walker, m_kMap.walkerCharacter, m_kMap.levels, m_kClock);
    m_kWalker->Register(m_kWorld);
  }
  m_kSight.Register(m_kWorld);
  // After the walker, whose first tick adds her beside the player.
  if (m_kMap.walker && m_kMap.walker->shop && m_kMap.walkerCharacter) {
    m_kVendor.emplace(*m_kMap.walker->shop, *m_kMap.walkerCharacter, m_kMap.itemAmounts, m_kBags, m_kPurse);
    m_kVendor->Register(m_kWorld);
  }
  m_kMoves.Register(m_kWorld);
  m_kItemMoves.Register(m_kWorld);
  m_kChat.Register(m_kWorld);
  if (m_kMap.walker && m_kMap.walkerCharacter) m_kChat.AnswerAs(m_kMap.walkerCharacter->guid, m_kMap.walkerCharacter->name);
  if (m_kMap.notice) m_kChat.SetNotice(*m_kMap.notice);
  m_kQuests.Register(m_kWorld);
  m_kCoinChanger.Register(m_kWorld, m_kNpcTalk);
  m_kNpcTalk.Register(m_kWorld);
  m_kKeySets.Register(m_kWorld);
  if (m_kMap.inventory) {
    m_kInventory.emplace(*m_kMap.inventory, m_kBags);
    m_kInventory->Register(m_kWorld);
  }
  m_kItemWork.Register(m_kWorld);
  m_kItemRepair.Register(m_kWorld);
  m_kItemUnbind.Register(m_kWorld);
  m_kItemSeal.Register(m_kWorld);
  m_kItemConvert.Register(m_kWorld);
  m_kAntiqueChange.Register(m_kWorld);
  m_kItemExchange.Register(m_kWorld);
  m_kItemJewelBox.Register(m_kWorld);
  m_kItemEventBox.Register(m_kWorld);
  m_kItemTreasureChest.Register(m_kWorld);
  m_kItemMemoryCard.Register(m_kWorld);
  m_kRarityUpgrade.Register(m_kWorld);
  m_kRarityBuildUp.Register(m_kWorld);
  m_kRarityAmplify.Register(m_kWorld);
  m_kSocketCreate.Register(m_kWorld);
  m_kSocketRemove.Register(m_kWorld);
  m_kSocketReset.Register(m_kWorld);
  m_kSocketExtract.Register(m_kWorld);
  m_kCardFit.Register(m_kWorld);
  m_kItemManufacture.Register(m_kWorld);
  m_kMixerMaking.Register(m_kWorld);
  if (m_kMap.walker && m_kMap.walkerCharacter) m_kCommunity.SetWalker(m_kMap.walkerCharacter->guid);
  m_kCommunity.Register(m_kWorld);
  m_kGuild.Register(m_kWorld);
  // A player named on the map trades with the player; anybody else is the walker's.
  m_kPlayerTrade.Register(m_kWorld);
  m_kTrade.Register(m_kWorld);
  m_kCards.Register(m_kWorld);
  m_kPvPLobby.Register(m_kWorld);
  m_kEmotions.Register(m_kWorld);
  m_kPet.Register(m_kWorld);
  m_kPetRedice.Register(m_kWorld);
  m_kPetUpgrade.Register(m_kWorld);
  m_kPetRename.Register(m_kWorld);
  m_kPetManaItem.Register(m_kWorld);
  m_kMiniMap.Register(m_kWorld);
  m_kParty.Register(m_kWorld);
  m_kMailbox.Register(m_kWorld);
  m_kMarket.Register(m_kWorld);
  m_kMaking.Register(m_kWorld);
  m_kBagExtension.Register(m_kWorld);
  m_kStyleChange.Register(m_kWorld);
  m_kPetition.Register(m_kWorld);
  m_kRealmQuestInfo.Register(m_kWorld);
  m_kSmallAreas.Register(m_kWorld);
  m_kEventQuestEffect.Register(m_kWorld);
  m_kHousing.Register(m_kWorld);
  // The expedition's callback reaches m_kResult through this, because m_kResult is still empty
  // when the callback is made. It is filled a few lines on, and the callback must not run before
  // that.
  if (m_kMap.result) {
    m_kExpedition.emplace(*m_kMap.result, [this](WorldStep& step) { m_kResult->MoveBack(step); });
    m_kExpedition->Register(m_kWorld);
    m_kMissionResult.emplace(*m_kMap.result);
    m_kMissionResult->Register(m_kWorld);
    m_kResult.emplace(*m_kMap.result, m_kMap.monster ? &*m_kMap.monster : nullptr, m_kMap.levels, m_kQuests,
                      Holdings());
    m_kResult->Register(m_kWorld);
    m_kMissionRank.emplace(m_kMap.result->ranks);
    m_kMissionRank->Register(m_kWorld);
  }
  m_kBattleSquare.Register(m_kWorld);
  m_kEmporiaBoard.Register(m_kWorld);
  m_kEmporiaBattle.Register(m_kWorld);
  m_kEventQuest.Register(m_kWorld);
  m_kBook.Register(m_kWorld);
  m_kEnchant.Register(m_kWorld);
  m_kExpCard.Register(m_kWorld);
  m_kEventView.Register(m_kWorld);
  m_kGathering.Register(m_kWorld);
  m_kCrafting.Register(m_kWorld);
  m_kSoulTransfer.Register(m_kWorld);
  m_kSkills.Register(m_kWorld);
  m_kQuickSlots.Register(m_kWorld);
  // The in-game gacha holds on to the shop and the shop's gacha, and the roulette to the shop's
  // gacha, so those two have to be emplaced first. The costume mix exists without an inventory
  // too, but its requests are registered only with one.
  if (m_kInventory) {
    m_kCashShop.emplace(m_kInventory->File(), m_kAccounts, m_kBags);
    m_kCashShop->Register(m_kWorld);
    m_kShopGacha.emplace(m_kInventory->File());
    m_kGacha.emplace(m_kInventory->File(), *m_kCashShop, *m_kShopGacha);
    m_kGacha->Register(m_kWorld);
    m_kCostumeMix.Register(m_kWorld);
    m_kShopRoulette.emplace(*m_kShopGacha, m_kBags);
    m_kShopRoulette->Register(m_kWorld);
  }
  m_kMission.Register(m_kWorld);
  m_kCopyMachine.Register(m_kWorld);
  m_kPartyDefence.Register(m_kWorld);
  m_kConstellation.Register(m_kWorld);
  m_kPartyFinder.Register(m_kWorld);
  m_kConstellationResult.Register(m_kWorld);
  m_kChannelMove.Register(m_kWorld);
}

// Each hand-over carries the address held at that moment. Until this is called it is a
// default-built one, so call it before a client can choose a channel.
void LoginRoad::SetSwitchAddress(const Tesk::tagAddress& address) {
  std::lock_guard<std::mutex> guard(m_kLock);
  m_kSwitchAddress = address;
}

Outgoings LoginRoad::Connected(SessionKind kind, const Tesk::SESSION_KEY& key, const Tesk::tagAddress& peer,
                               const std::vector<uint8_t>& keyBlock) {
  std::lock_guard<std::mutex> guard(m_kLock);
  Outgoings out;
  // Sessions that were told to close but have not yet disconnected still count. With a cap of 2
  // and two entries held, the third connection is closed and gets no entry, so later calls with
  // its key find nothing and do nothing.
  if (m_kSessions.size() >= m_kLimits.maxConnections) {
    m_kLog.Line("a connection from " + peer.Text() + " closed: " + std::to_string(m_kSessions.size()) +
                " sessions are open, the most the server holds");
    out.push_back({key, Kt::Stream(), true});
    return out;
  }
  // Expects a GUID not yet in the map: an entry already there would keep its failures, its heard
  // flag and its account.
  Session& session = m_kSessions[key.SessionGuid];
  session.kind = kind;
  session.key = key;
  session.peer = peer;
  session.stage = kind == SessionKind::Login ? Stage::AwaitLogin : Stage::AwaitSwitchLogin;
  // The handshake time runs from here, until the first packet sets the heard flag.
  session.lastHeardMs = m_kClock();
  // The counters only go up, so a name in the log is not used twice: after login#1 and login#2
  // have gone, the next one is login#3.
  const int number = ++m_aiSessionCount[kind == SessionKind::Login ? 0 : 1];
  session.name = (kind == SessionKind::Login ? "login#" : "switch#") + std::to_string(number);
  m_kLog.Line(session.name + " connected from " + peer.Text() + "; key block sent (70)");
  Kt::Stream packet(kKeyBlock);
  packet.Push(keyBlock);
  out.push_back({key, std::move(packet), false});
  return out;
}

// The one place a session is erased. An unknown key is normal, for instance from a connection
// refused at the cap. The account's ticket is left alone on purpose of the hand-over: the log-in
// connection may drop before the switch session redeems it.
void LoginRoad::Disconnected(const Tesk::SESSION_KEY& key) {
  std::lock_guard<std::mutex> guard(m_kLock);
  const auto found = m_kSessions.find(key.SessionGuid);
  if (found == m_kSessions.end()) return;
  m_kLog.Line(found->second.name + " disconnected");
  // Only a session that got through OnSelectCharacter was entered among the players, so earlier
  // stages have nothing to take back here.
  if (found->second.stage == Stage::InWorld) {
    m_kWorld.Leave(key.SessionGuid);
    m_kPlayers.Leave(key.SessionGuid);
  }
  m_kSessions.erase(found);
}

Outgoings LoginRoad::Received(const Tesk::SESSION_KEY& key, Kt::Stream& packet) {
  std::lock_guard<std::mutex> guard(m_kLock);
  Outgoings out;
  const auto found = m_kSessions.find(key.SessionGuid);
  if (found == m_kSessions.end()) return out;
  Session& session = found->second;
  // Counted before the packet is looked at, so even a malformed one ends the handshake time and
  // restarts the idle time.
  session.lastHeardMs = m_kClock();
  session.heard = true;
  uint16_t type = 0;
  if (!ReadClientValue(packet, type)) {
    m_kLog.Line(session.name + " closed: a packet without a type");
    out.push_back({key, Kt::Stream(), true});
    return out;
  }
  Step step{session, type, out};
  // Has to come before the handlers: it logs from the read position on, and they move that
  // position. The stage is also still the one the packet arrived in.
  RecordBody(step, packet);
  // With a limit of 3, the third refusal is still answered, and the fourth packet closes the
  // session unread, even if it holds a correct log-in. An accepted log-in before that sets the
  // count back to 0.
  if (session.failures >= kMaxFailures) {
    // Closed at the next packet, so that the last refusal is not cut off.
    Log(step, "closed after " + std::to_string(kMaxFailures) + " refusals");
    step.Close(key);
  } else if (session.stage == Stage::InWorld) {
    OnWorldPacket(step, packet);
  } else {
    OnRoadPacket(step, packet);
  }
  return out;
}

// Only queues the closes and leaves the entries in place, so the map does not change under the
// loop.
Outgoings LoginRoad::Expire() {
  std::lock_guard<std::mutex> guard(m_kLock);
  const uint64_t now = m_kClock();
  Outgoings out;
  for (auto& entry : m_kSessions) {
    Session& session = entry.second;
    // A session that has sent nothing is measured from its connection against the handshake limit,
    // any other from its last packet against the idle limit.
    const uint64_t limit = session.heard ? m_kLimits.idleMs : m_kLimits.handshakeMs;
    // The flag keeps a session from being closed and logged again at every call until its
    // disconnect arrives. The limit itself is already too late: last heard at 1000 with a limit of
    // 5000, it stays at 5999 and is closed at 6000.
    if (session.expired || now < session.lastHeardMs + limit) continue;
    session.expired = true;
    m_kLog.Line(session.name + " closed: silent for " + std::to_string(now - session.lastHeardMs) + " ms " +
                (session.heard ? "since its last packet" : "since it connected"));
    out.push_back({session.key, Kt::Stream(), true});
  }
  return out;
}

Outgoings LoginRoad::Tick() {
  std::lock_guard<std::mutex> guard(m_kLock);
  Outgoings out;
  for (auto& entry : m_kSessions) {
    Session& session = entry.second;
    if (session.stage != Stage::InWorld || session.expired) continue;
    // The type is 0 because no packet stands behind a tick. The modules' packets for all sessions
    // gather in the one list.
    WorldStep step{session.key, session.name, session.character, 0, out, m_kLog};
    m_kWorld.Tick(step);
  }
  NoteMapMoves(out, 0);
  return out;
}

// A handler returns false only to have its session closed. A request it understood but turned down
// is answered or logged by the handler itself, which then returns true and leaves the session
// open.
void LoginRoad::OnRoadPacket(Step& step, Kt::Stream& body) {
  const Handler handler = HandlerOf(step.session, step.type);
  if (handler == nullptr) {
    Log(step, "closed: not expected at this step");
    step.Close(step.session.key);
  } else if (!(this->*handler)(step, body)) {
    Log(step, "closed: malformed body");
    step.Close(step.session.key);
  }
}

void LoginRoad::OnWorldPacket(Step& step, Kt::Stream& body) {
  Session& session = step.session;
  WorldStep world{session.key, session.name, session.character, step.type, step.out, m_kLog};
  // Marks where this packet's replies begin, so that NoteMapMoves looks at those alone.
  const size_t before = step.out.size();
  switch (m_kWorld.Dispatch(world, body)) {
    case WorldAnswer::Taken:
      NoteMapMoves(step.out, before);
      return;
    case WorldAnswer::NotTaken:
      Log(step, "closed: not expected at this step");
      break;
    case WorldAnswer::Malformed:
      Log(step, "closed: malformed body");
      break;
  }
  // Reached for a packet no module took and for a malformed one. Replies a module had already
  // queued stay in the list ahead of the close.
  step.Close(session.key);
}

// The full list of what is accepted before the map. A request that comes at the wrong stage, such
// as a creation while still on the realms, yields null and closes the session, so a new handler
// works only once it is entered here under its stage.
LoginRoad::Handler LoginRoad::HandlerOf(const Session& session, uint16_t type) const {
  switch (session.stage) {
    case Stage::AwaitLogin:
      if (type == kChannelRelogin) return &LoginRoad::OnChannelRelogin;
      return type == kTryLogin ? &LoginRoad::OnTryLogin : nullptr;
    case Stage::OnRealms:
      switch (type) {
        case kRealmListAgain:
          return &LoginRoad::OnRealmListAgain;
        case kChannelRequest:
          return &LoginRoad::OnChannelRequest;
        case kConnectChannel:
          return &LoginRoad::OnConnectChannel;
        default:
          return nullptr;
      }
    case Stage::AwaitSwitchLogin:
      return type == kSwitchLogin ? &LoginRoad::OnSwitchLogin : nullptr;
    case Stage::OnSwitch:
      switch (type) {
        case kCharacterListRequest:
          return &LoginRoad::OnCharacterListRequest;
        case kCreateCharacter:
          return &LoginRoad::OnCreateCharacter;
        case kDeleteCharacter:
          return &LoginRoad::OnDeleteCharacter;
        case kCheckName:
          return &LoginRoad::OnCheckName;
        case kRenameCombine:
          return &LoginRoad::OnRenameCombine;
        case kSlotAssignment:
          return &LoginRoad::OnSlotAssignment;
        case kSelectCharacter:
          return &LoginRoad::OnSelectCharacter;
        default:
          return nullptr;
      }
    // Received sends packets of this stage to OnWorldPacket, so no road handler belongs here.
    case Stage::InWorld:
      break;
  }
  return nullptr;
}

void LoginRoad::Log(const Step& step, const std::string& what) {
  m_kLog.Line(step.session.name + " " + std::to_string(step.type) + ": " + what);
}

void LoginRoad::RecordBody(const Step& step, const Kt::Stream& packet) {
  // The earlier stages are left out because their bodies carry passwords and keys. That covers the
  // switch log-in as well: its session moves to OnSwitch only inside the handler, after this has
  // run.
  if (step.session.stage != Stage::OnSwitch && step.session.stage != Stage::InWorld) return;
  // The type is read already, so the bytes after it lie inside the data.
  const size_t size = packet.Data().size() - packet.RdPos();
  if (CarriesRoomPassword(step.type)) {
    Log(step, "body withheld: it carries a room password (" + std::to_string(size) + " bytes)");
    return;
  }
  Log(step, "body " + MB(Kt::HexDump(packet.Data().data() + packet.RdPos(), size, size, false)));
}

// The count kept here is what Received checks against kMaxFailures. Character requests that are
// turned down do not pass through here and may be repeated without limit.
void LoginRoad::Refuse(Step& step, Kt::Stream&& answer, const std::string& why) {
  step.Send(std::move(answer));
  ++step.session.failures;
  Log(step, why);
}

bool LoginRoad::OnTryLogin(Step& step, Kt::Stream& body) {
  SClientTryLogin record;
  if (!ReadTryLogin(body, record) || !SkipLoginTexts(body)) return false;
  // Over-long IDs and passwords come back as "too_long", which names no account's.
  record.Normalize();
  const size_t account = FindAccount(record.GetID());
  // FindAccount returns the number of accounts when the ID is unknown, so the range test has to
  // stay in front of the two lookups by index.
  const bool accepted = account < m_kAccounts.size() && m_kAccounts[account].playable &&
                        m_kAccounts[account].password == record.GetPassword();
  // After the comparison, which needs the password, and before the record is stored in the
  // session, from where SendHandOver echoes it to the client.
  record.WipePassword();
  if (!accepted) {
    Refuse(step, WrongLoginAnswer(), "account " + MB(record.GetID()) + " refused (wrong account or password); 23 sent");
    return true;
  }
  step.session.stage = Stage::OnRealms;
  step.session.account = account;
  step.session.record = record;
  step.session.failures = 0;
  SendRealmList(step, kRealmList, 0);
  Log(step, "account " + MB(m_kAccounts[account].id) + " logged in; realm list sent (13901)");
  return true;
}

bool LoginRoad::OnChannelRelogin(Step& step, Kt::Stream& body) {
  Kt::GUID moveKey;
  if (!ReadClientValue(body, moveKey) || !AtBodyEnd(body)) return false;
  const std::optional<Kt::GUID> character = m_kChannelMove.Redeem(moveKey);
  // A key that is not redeemed and a character no account holds both end as the count, so the one
  // test below covers both.
  const size_t account = character ? FindAccountOf(*character) : m_kAccounts.size();
  if (account == m_kAccounts.size()) {
    Refuse(step, WrongLoginAnswer(), "refused (no such move key); 23 sent");
    return true;
  }
  step.session.stage = Stage::OnRealms;
  step.session.account = account;
  // The client sent a move key and no account ID. The record is rebuilt from the account because
  // SendHandOver echoes it.
  step.session.record.Clear();
  step.session.record.SetID(m_kAccounts[account].id);
  step.session.failures = 0;
  SendRealmList(step, kRealmList, 0);
  Log(step, "account " + MB(m_kAccounts[account].id) + " back from a channel move; realm list sent (13901)");
  return true;
}

bool LoginRoad::OnRealmListAgain(Step& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return false;
  SendRealmList(step, kRealmList, 0);
  Log(step, "realm list sent (13901)");
  return true;
}

bool LoginRoad::OnChannelRequest(Step& step, Kt::Stream& body) {
  int16_t realmNo = 0;
  if (!ReadClientValue(body, realmNo) || !AtBodyEnd(body)) return false;
  QdRealm realm(0, L"");
  // A realm that does not exist counts as a malformed body and closes the session; it is not a
  // refusal the client may retry. OnConnectChannel treats an unknown channel the same way.
  if (m_kRealms.GetRealm(realmNo, realm) != 0) return false;
  SendRealmList(step, kChannelList, realmNo);
  Log(step, "realm " + std::to_string(realmNo) + "; channel list sent (13902)");
  return true;
}

bool LoginRoad::OnConnectChannel(Step& step, Kt::Stream& body) {
  int16_t realmNo = 0, channelNo = 0;
  if (!ReadClientValue(body, realmNo) || !ReadClientValue(body, channelNo) || !AtBodyEnd(body)) return false;
  QdChannel channel;
  if (m_kRealms.GetChannel(realmNo, channelNo, channel) != 0) return false;
  const std::string where = "realm " + std::to_string(realmNo) + " channel " + std::to_string(channelNo);
  // A channel that exists but is closed is answered and counted, and the session stays on the
  // realms to choose another.
  if (!channel.IsAlive()) {
    Kt::Stream answer(kRefusal);
    answer.Push(kClosedChannelCode);
    answer.Push(std::wstring());
    Refuse(step, std::move(answer), where + " is not open; 23 sent");
    return true;
  }
  // A new hand-over replaces the account's earlier one.
  SwitchTicket& ticket = m_kTickets[step.session.account];
  ticket.key.Generate();
  ticket.loginSession = step.session.key.SessionGuid;
  SendHandOver(step, realmNo, channelNo, ticket.key);
  Log(step, where + "; hand-over to " + m_kSwitchAddress.Text() + " sent (10)");
  return true;
}

bool LoginRoad::OnSwitchLogin(Step& step, Kt::Stream& body) {
  SClientTryLogin record;
  Kt::GUID switchKey;
  if (!ReadTryLogin(body, record) || !ReadClientValue(body, switchKey) || !AtBodyEnd(body)) return false;
  // The password is not checked on this session. The switch key, handed out after an accepted
  // log-in or a redeemed move key, takes its place.
  record.WipePassword();
  record.Normalize();
  const size_t account = FindAccount(record.GetID());
  const auto ticket = m_kTickets.find(account);
  // The end test must precede the key comparison, which reads the ticket. A wrong key leaves the
  // ticket waiting, so the right one can still be sent.
  if (account == m_kAccounts.size() || ticket == m_kTickets.end() || ticket->second.key != switchKey) {
    Kt::Stream answer(kSwitchLoginResult);
    answer.Push(kSwitchRefusedCode);
    Refuse(step, std::move(answer), "account " + MB(record.GetID()) + " refused (no such switch key); 12 sent");
    return true;
  }
  // Copied out first, since the erase invalidates the iterator. With the ticket gone, the same key
  // is refused a second time.
  const Kt::GUID loginSession = ticket->second.loginSession;
  m_kTickets.erase(ticket);
  step.session.stage = Stage::OnSwitch;
  step.session.account = account;
  step.session.failures = 0;
  step.Send(Kt::Stream(kSwitchLoginResult, kSwitchAccepted));
  if (m_kInventory) step.Send(m_kInventory->Catalogue());
  std::string closed;
  // The log-in session is kept until the switch session is accepted and is closed only now. It may
  // have disconnected already, and then there is nothing to close.
  const auto login = m_kSessions.find(loginSession);
  if (login != m_kSessions.end()) {
    step.Close(login->second.key);
    closed = "; " + login->second.name + " closed";
  }
  Log(step, "account " + MB(m_kAccounts[account].id) + " accepted; 12 sent" + closed);
  return true;
}

bool LoginRoad::OnCharacterListRequest(Step& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return false;
  SendCharacterList(step);
  return true;
}

bool LoginRoad::OnCreateCharacter(Step& step, Kt::Stream& body) {
  SCreateCharacterRecord record;
  // The size must match exactly, so trailing bytes are refused as well as a short record.
  if (body.RemainSize() != sizeof(record) || !body.Pop(record)) return false;
  DemoAccount& account = m_kAccounts[step.session.account];
  DemoCharacter character;
  character.name = NameOf(record);
  character.classNo = record.classNo;
  character.gender = record.gender;
  character.element = record.element;
  character.slot = FreeSlot(account);
  // Needs the slot filled in already, since 0 from FreeSlot is one of the reasons it gives. The
  // GUID is generated only for a character that is accepted.
  const std::string refusal = CreationRefusal(character);
  if (refusal.empty()) {
    character.guid.Generate();
    // The vector may reallocate here, so no pointer or iterator to one of the account's characters
    // may be held across this step.
    account.characters.push_back(character);
    Log(step, "character " + MB(character.name) + " created in slot " + std::to_string(character.slot));
  } else {
    Log(step, "character refused: " + refusal);
  }
  // The list is the answer in both cases: after a refusal the client gets no code, just a list
  // without the new character.
  SendCharacterList(step);
  return true;
}

// The first reason found is returned, and it goes only to the log. Names are compared with the
// characters of all accounts, not just this one's.
std::string LoginRoad::CreationRefusal(const DemoCharacter& character) const {
  if (!IsUsableName(character.name)) return "the name is not 1 to 11 printable characters";
  if (IsNameTaken(character.name)) return "the name is taken";
  if (!IsCreatableClass(character.classNo) || !IsGender(character.gender) || !IsElement(character.element)) {
    return "class, gender or element out of range";
  }
  if (character.slot == 0) return "every slot is taken";
  return "";
}

// Slots count from 1, which leaves 0 free to mean none. With slots 1, 2 and 4 held the result is
// 3. Characters waiting after the realm combine count here too, unlike in OnSlotAssignment.
int32_t LoginRoad::FreeSlot(const DemoAccount& account) {
  for (int32_t slot = 1; slot <= kSlotCount; ++slot) {
    const bool taken = std::any_of(account.characters.begin(), account.characters.end(),
                                   [slot](const DemoCharacter& held) { return held.slot == slot; });
    if (!taken) return slot;
  }
  return 0;
}

bool LoginRoad::OnDeleteCharacter(Step& step, Kt::Stream& body) {
  Kt::GUID guid;
  if (!ReadClientValue(body, guid) || !AtBodyEnd(body)) return false;
  std::vector<DemoCharacter>& characters = m_kAccounts[step.session.account].characters;
  // Only this account's characters are searched, so the GUID of another account's character is
  // answered as not deleted.
  const auto found = std::find_if(characters.begin(), characters.end(),
                                  [&guid](const DemoCharacter& held) { return held.guid == guid; });
  const uint8_t result = found == characters.end() ? kNotDeleted : kDeleted;
  if (found != characters.end()) {
    // The name is logged before the erase, after which the iterator no longer points to this
    // character.
    Log(step, "character " + MB(found->name) + " deleted; 4116 sent");
    characters.erase(found);
  } else {
    Log(step, "no such character; 4116 sent");
  }
  Kt::Stream answer(kDeleteResult);
  answer.Push(result);
  answer.Push(guid);
  step.Send(std::move(answer));
  return true;
}

bool LoginRoad::OnCheckName(Step& step, Kt::Stream& body) {
  std::wstring name;
  if (!ReadClientText(body, name) || !AtBodyEnd(body)) return false;
  // Nothing is reserved by this check. Another session may take the name in between, so
  // CreationRefusal tests it again.
  const bool free = IsUsableName(name) && !IsNameTaken(name);
  Kt::Stream answer(kCheckNameResult);
  answer.Push(free ? kNameFree : kNameRefused);
  answer.Push(name);
  step.Send(std::move(answer));
  Log(step, std::string(free ? "name free" : "name refused") + "; 4123 sent");
  return true;
}

bool LoginRoad::OnRenameCombine(Step& step, Kt::Stream& body) {
  Kt::Stream answer;
  std::string what;
  if (!RealmCombine::Answer(body, m_kAccounts, step.session.account, answer, what)) return false;
  step.Send(std::move(answer));
  Log(step, what);
  return true;
}

bool LoginRoad::OnSlotAssignment(Step& step, Kt::Stream& body) {
  Kt::GUID guid;
  int32_t slot = 0;
  if (!ReadClientValue(body, guid) || !ReadClientValue(body, slot) || !AtBodyEnd(body)) return false;
  DemoCharacter* character = FindCharacter(step.session.account, guid);
  const std::vector<DemoCharacter>& characters = m_kAccounts[step.session.account].characters;
  // A character waiting after the realm combine stands on no slot of the stage.
  const bool taken = std::any_of(characters.begin(), characters.end(), [slot, guid](const DemoCharacter& held) {
    // The character itself is left out, so a move to the slot it already has succeeds. Two
    // characters cannot be swapped in one request, because the target slot is still held.
    return held.slot == slot && held.guid != guid && held.stateFlags == 0;
  });
  // A refused move is only logged; the client gets no answer to it, nor to an accepted one.
  if (character == nullptr || slot < 1 || slot > kSlotCount || taken) {
    Log(step, "slot " + std::to_string(slot) + " refused");
    return true;
  }
  character->slot = slot;
  Log(step, "character " + MB(character->name) + " moved to slot " + std::to_string(slot));
  return true;
}

bool LoginRoad::OnSelectCharacter(Step& step, Kt::Stream& body) {
  Kt::GUID guid;
  uint8_t skipTutorial = 0;
  if (!ReadClientValue(body, guid) || !ReadClientValue(body, skipTutorial) || !AtBodyEnd(body) || skipTutorial > 1) {
    return false;
  }
  const DemoCharacter* found = FindCharacter(step.session.account, guid);
  if (found == nullptr) {
    // The stage does not change and no failure is counted, so the client can go on to select
    // another character.
    step.Send(Kt::Stream(kStartRefused, kNoWorldYet));
    Log(step, "no such character; start refused, there is no world to enter (4131)");
    return true;
  }
  // As the server keeps it: in the guild it is in now, holding what it held.
  const DemoCharacter character = m_kGuild.Entering(*found);
  const CharacterHoldings held = HoldingsOf(character);
  Kt::Stream loaded;
  // Built before anything is sent, so that a failure here can still be answered with the refusal
  // alone.
  if (!MakeMapLoaded(character, m_kMap.levels, m_kMap.monster ? &*m_kMap.monster : nullptr, loaded, held)) {
    step.Send(Kt::Stream(kStartRefused, kNoWorldYet));
    Log(step, "character " + MB(character.name) + "; start refused, there is no world to enter (4131)");
    return true;
  }
  Kt::Stream move = MakeMapMove(character);
  // The replies of this stage do not pass through NoteMapMoves, so the grid is added here by hand.
  m_kSmallAreas.AddGrid(move);
  step.Send(std::move(move));
  step.Send(std::move(loaded));
  step.Send(m_kQuests.GuideNotice(true));
  // From the next packet on, the session belongs to the modules' table, and Disconnected will take
  // it off the map. The character is kept as a copy, so what happens on the map does not write to
  // the account's record.
  step.session.stage = Stage::InWorld;
  step.session.character = character;
  m_kPlayers.Enter(step.session.key, step.session.name, character);
  const std::string kept = held.items.empty() && held.money == 0
                               ? std::string()
                               : ", holding " + std::to_string(held.items.size()) + " items and " + Copper(held.money) +
                                     " from before";
  Log(step, "character " + MB(character.name) + " enters " + kDemoMap + " (13010, 13011)" + kept);
  return true;
}

// Everything is looked up by the character's GUID, not by session. Modules call this through
// Holdings(), so it takes no lock and relies on the caller's.
CharacterHoldings LoginRoad::HoldingsOf(const DemoCharacter& character) const {
  CharacterHoldings held;
  held.money = m_kPurse.OfCharacter(character.guid);
  held.items = m_kBags.HeldBy(character.guid);
  held.worn = m_kItemMoves.Seated(character.guid);
  return held;
}

// Nothing here remembers an earlier call: each map-ready packet runs all the steps again, so
// whatever is added has to bear being repeated.
WorldAnswer LoginRoad::OnMapReady(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("map ready");
  m_kPlayers.Stand(step.key.SessionGuid);
  if (m_kInventory) m_kInventory->HandOver(step);
  m_kItemWork.GiveStartingBag(step);
  m_kChat.Welcome(step);
  m_kBattleSquare.OnMapReady(step);
  if (m_kWalker) m_kWalker->OnMapReady(step);
  return WorldAnswer::Taken;
}

// Call it once for each outgoing packet, since AddGrid changes the packet in place; the start
// index is there for that. The walker is told by the packet's own key, because a module may send a
// different player to a map.
void LoginRoad::NoteMapMoves(Outgoings& out, size_t from) {
  std::string world;
  for (size_t i = from; i < out.size(); ++i) {
    // A close carries an empty packet, so it is passed over before the packet is read.
    if (out[i].close || !MapMoveWorld(out[i].packet, world)) continue;
    m_kSmallAreas.AddGrid(out[i].packet);
    if (m_kWalker) m_kWalker->MovedTo(out[i].key.SessionGuid, world);
  }
}

void LoginRoad::SendRealmList(Step& step, uint16_t type, int16_t realmNo) {
  Kt::Stream packet(type);
  m_kRealms.WriteToPacket(packet, realmNo, kRealmsWithChannels);
  step.Send(std::move(packet));
}

void LoginRoad::SendHandOver(Step& step, int16_t realmNo, int16_t channelNo, const Kt::GUID& switchKey) {
  Kt::Stream packet(kSwitchReserve);
  // A copy, so the realm and channel written into it do not stay in the session's record for a
  // later choice.
  SClientTryLogin echo = step.session.record;
  echo.nRealmNo = realmNo;
  echo.nChannelNo = channelNo;
  echo.WriteToPacket(packet);
  packet.Push(step.session.key);
  step.session.peer.WriteToPacket(packet);
  packet.Push(SBlock8());
  packet.Push(uint32_t{0});
  packet.Push(uint8_t{1});
  packet.Push(uint32_t{0});
  packet.Push(uint32_t{0});
  packet.Push(uint32_t{0});
  m_kSwitchAddress.WriteToPacket(packet);
  // The same key the ticket holds; OnSwitchLogin compares what the client brings back with it.
  packet.Push(switchKey);
  step.Send(std::move(packet));
}

void LoginRoad::SendCharacterList(Step& step) {
  const std::vector<DemoCharacter>& characters = m_kAccounts[step.session.account].characters;
  Kt::Stream packet(kCharacterList);
  // The count written may be lower than the number held, which is why the log line gives both.
  const uint32_t written = WriteCharacterList(characters, m_kMap.levels, packet);
  step.Send(std::move(packet));
  Log(step, "character list sent (4120): " + std::to_string(written) + " of " + std::to_string(characters.size()) +
                " characters");
}

// IDs match without regard to case, and with duplicates the first account wins. Sessions and
// tickets keep the returned index, so accounts must not be removed or reordered while the road
// runs.
size_t LoginRoad::FindAccount(const std::wstring& id) const {
  const std::wstring folded = FoldCase(id);
  for (size_t i = 0; i < m_kAccounts.size(); ++i) {
    if (FoldCase(m_kAccounts[i].id) == folded) return i;
  }
  return m_kAccounts.size();
}

size_t LoginRoad::FindAccountOf(const Kt::GUID& character) const {
  for (size_t i = 0; i < m_kAccounts.size(); ++i) {
    for (const DemoCharacter& held : m_kAccounts[i].characters) {
      if (held.guid == character) return i;
    }
  }
  return m_kAccounts.size();
}

bool LoginRoad::IsNameTaken(const std::wstring& name) const { return FindCharacterNamed(m_kAccounts, name) != nullptr; }

// The pointer leads into the account's vector and holds only until a character is added or erased,
// so use it within the same handler.
DemoCharacter* LoginRoad::FindCharacter(size_t account, const Kt::GUID& guid) {
  for (DemoCharacter& character : m_kAccounts[account].characters) {
    if (character.guid == guid) return &character;
  }
  return nullptr;
}

}  // namespace testserver
