/*
 * Plays an expedition's end for one player, driven by a stage kept for each session in m_kStages.
 * The bonus display's end creates the entry, a mission restart moves it to Shown and queues the
 * result and the bidding, and one bid or pass moves it to Decided. Information and leaving are
 * served only from Shown on. Leaving erases the entry and calls the MoveBack given to the
 * constructor, and so does the session's end, without the call.
 */
#include "tools/testserver/DemoExpedition.h"

#include <string>
#include <utility>

#include "rules/items/QdBase_Item.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint16_t kBonusShown = 13464;
constexpr uint8_t kSuccess = 1;
constexpr int32_t kBestTeam = 1;
constexpr uint16_t kTeam = 1;
constexpr uint16_t kFullRate = 10000;
constexpr int32_t kRewardEntry = 1;
// The expedition's damage: the team's is the player's, ten per normal blow.
constexpr uint32_t kDamagePerBlow = 10;
constexpr uint8_t kMaxMembers = 16;
const wchar_t* const kExpeditionName = L"Meadow raid";

// The one expedition there is: every session is told this GUID, and OnInfo accepts no other.
Kt::GUID ExpeditionGuid() { return Kt::GUID(L"6A1D0E00-0000-4000-8000-0000000000E1"); }

// Experience 3, item 0x30000, public 0x1000000; level range 1, map 0,
// value 0, byte 1.
void PushOption(Kt::Stream& packet) {
  // The three parts are joined in one value: 0x3 + 0x30000 + 0x1000000 = 0x1030003.
  packet.Push(uint32_t{0x01030003});
  packet.Push(uint32_t{1});
  packet.Push(uint32_t{0});
  packet.Push(uint32_t{0});
  packet.Push(uint8_t{1});
}

QdBase_Item OneOf(int32_t itemNo) {
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(1);
  return item;
}

}  // namespace

DemoExpedition::DemoExpedition(const DemoResultFile& file, MoveBack moveBack)
    : m_kFile(file), m_kMoveBack(std::move(moveBack)) {}

void DemoExpedition::Register(WorldPacketTable& table) {
  // The body is neither read nor checked here, because the module that takes this packet after us
  // still needs it.
  table.Add(kBonusShown, [this](WorldStep& step, Kt::Stream&) { return OnBonusShown(step); });
  table.Add(kMissionRestart, [this](WorldStep& step, Kt::Stream& body) { return OnRestart(step, body); });
  table.Add(kBid, [this](WorldStep& step, Kt::Stream& body) { return OnTender(step, body, true); });
  table.Add(kPass, [this](WorldStep& step, Kt::Stream& body) { return OnTender(step, body, false); });
  table.Add(kInfoRequest, [this](WorldStep& step, Kt::Stream& body) { return OnInfo(step, body); });
  table.Add(kLeave, [this](WorldStep& step, Kt::Stream& body) { return OnLeave(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kStages.erase(session); });
}

// Only noted: the mission result's module serves the end of its display.
WorldAnswer DemoExpedition::OnBonusShown(WorldStep& step) {
  // emplace leaves an existing entry alone, so a repeated packet cannot put a session that is
  // already Shown or Decided back to MissionShown.
  m_kStages.emplace(step.key.SessionGuid, Stage::MissionShown);
  return WorldAnswer::NotTaken;
}

// Before a mission result was shown the other result modules serve it.
WorldAnswer DemoExpedition::OnRestart(WorldStep& step, Kt::Stream& body) {
  const auto stage = m_kStages.find(step.key.SessionGuid);
  // This test comes before the body check: a session without an entry is passed on with its body
  // unread.
  if (stage == m_kStages.end()) return WorldAnswer::NotTaken;
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  // Only one restart is played for each entry; a second would queue the result and the bidding
  // again.
  if (stage->second != Stage::MissionShown) {
    step.Log("mission restart refused: an expedition result is shown");
    return WorldAnswer::Taken;
  }
  stage->second = Stage::Shown;
  step.Send(MyExpedition(step.character));
  step.Send(Result(step.character), m_kFile.atMs);
  // Both delays count from now, so the bidding's has to include the result's. With atMs 2000 the
  // result comes at 2000 ms and the bidding opens at 17000 ms.
  step.Send(Kt::Stream(kNextItem), m_kFile.atMs + kBiddingAfterMs);
  step.Log("mission restart: the expedition (15601), its result in " + std::to_string(m_kFile.atMs) +
           " ms (30300), the bidding in " + std::to_string(m_kFile.atMs + kBiddingAfterMs) + " ms (30308)");
  return WorldAnswer::Taken;
}

// Bid and pass share the body and all the checks; the flag only picks the winner's GUID and the
// log's words.
WorldAnswer DemoExpedition::OnTender(WorldStep& step, Kt::Stream& body, bool bid) {
  Kt::GUID pilot;
  if (!ReadClientValue(body, pilot) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const char* what = bid ? "bid" : "pass";
  const auto stage = m_kStages.find(step.key.SessionGuid);
  // The test for end() has to stay first, since the next one reads through the iterator.
  if (stage == m_kStages.end() || stage->second == Stage::MissionShown || pilot != step.character.guid) {
    // If both the pilot and the stage are wrong, the log names the pilot.
    step.Log(std::string(what) + " refused: " +
             (pilot != step.character.guid ? "not the player's pilot" : "no expedition result is shown"));
    return WorldAnswer::Taken;
  }
  if (stage->second == Stage::Decided) {
    step.Log(std::string(what) + " refused: the item has gone");
    return WorldAnswer::Taken;
  }
  // Set before the winner is sent: the first decision is final, and a later bid or pass is refused
  // above.
  stage->second = Stage::Decided;
  Kt::Stream winner(kWinner);
  // A null GUID tells the client that nobody won.
  winner.Push(bid ? step.character.guid : Kt::GUID());
  step.Send(std::move(winner));
  step.Log(std::string(what) + ": item " + std::to_string(m_kFile.bonusItem) +
           (bid ? " goes to the player (30309)" : " goes to nobody (30309)"));
  return WorldAnswer::Taken;
}

bool DemoExpedition::InExpedition(const WorldStep& step) const {
  const auto stage = m_kStages.find(step.key.SessionGuid);
  // MissionShown does not count: the entry exists by then, but the player has not been told of an
  // expedition.
  return stage != m_kStages.end() && stage->second != Stage::MissionShown;
}

WorldAnswer DemoExpedition::OnInfo(WorldStep& step, Kt::Stream& body) {
  Kt::GUID expedition;
  if (!ReadClientValue(body, expedition) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  if (expedition != ExpeditionGuid() || !InExpedition(step)) {
    step.Log("expedition information refused: not the player's expedition");
    return WorldAnswer::Taken;
  }
  step.Send(Info(step.character));
  step.Log("the expedition's information (15625)");
  return WorldAnswer::Taken;
}

WorldAnswer DemoExpedition::OnLeave(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  if (!InExpedition(step)) {
    step.Log("leave refused: no expedition result is shown");
    return WorldAnswer::Taken;
  }
  // With the entry gone, a second leave is refused, and the next restart goes to the other modules
  // until a bonus display has ended again.
  m_kStages.erase(step.key.SessionGuid);
  step.Send(Kt::Stream(kExpeditionEnded));
  step.Log("the expedition ends (15609)");
  // Last, so the client hears that the expedition has ended before it is moved.
  m_kMoveBack(step);
  return WorldAnswer::Taken;
}

// Needs no session state, only the player, who is written twice: as the master and as the single
// entry of the member list.
Kt::Stream DemoExpedition::MyExpedition(const DemoCharacter& player) {
  Kt::Stream packet(kMyExpedition);
  packet.Push(ExpeditionGuid());
  packet.Push(player.guid);  // the master
  PushOption(packet);
  packet.Push(std::wstring(kExpeditionName));
  packet.Push(uint32_t{1});
  packet.Push(player.guid);
  packet.Push(player.name);
  packet.Push(static_cast<uint16_t>(player.level));
  packet.Push(player.classNo);
  packet.Push(uint8_t{1});  // active
  packet.Push(kTeam);
  packet.Push(kFullRate);
  packet.Push(kFullRate);
  packet.Push(Kt::GUID());  // no expedition NPC
  return packet;
}

Kt::Stream DemoExpedition::Info(const DemoCharacter& player) {
  Kt::Stream packet(kInfo);
  packet.Push(ExpeditionGuid());
  packet.Push(std::wstring(kExpeditionName));
  packet.Push(uint8_t{1});
  packet.Push(kMaxMembers);
  packet.Push(player.guid);
  // The same option block as in MyExpedition, so both packets describe the expedition alike.
  PushOption(packet);
  packet.Push(uint32_t{0});  // every member holds the key item
  return packet;
}

Kt::Stream DemoExpedition::Result(const DemoCharacter& player) const {
  // With 12 normal blows in the file the damage is 120. It is written twice below, for the team
  // and for the player, as the team has no other member.
  const uint32_t damage = static_cast<uint32_t>(m_kFile.normal) * kDamagePerBlow;
  Kt::Stream packet(kResult);
  packet.Push(kSuccess);
  packet.Push(kBestTeam);
  packet.Push(damage);
  packet.Push(player.guid);
  packet.Push(damage);
  packet.Push(Kt::GUID());  // no supporter
  packet.Push(uint32_t{0});
  packet.Push(int32_t{1});
  packet.Push(player.guid);
  packet.Push(int32_t{1});
  packet.Push(uint32_t{1});
  // The file's item appears twice in this packet: here as the player's bonus and further down as
  // the item up for bidding.
  OneOf(m_kFile.bonusItem).WriteToPacket(packet);
  packet.Push(int32_t{1});  // one item up for bidding
  packet.Push(uint32_t{1});
  // The entry number goes ahead of the item it stands for.
  packet.Push(kRewardEntry);
  OneOf(m_kFile.bonusItem).WriteToPacket(packet);
  return packet;
}

}  // namespace testserver
