/*
 * Runs a scripted battle for a session, with every delayed packet built when the player joins and
 * sent later. OnJoinChannel checks the channel and the session's lock in m_kGameEnds, then
 * SendGame sends the map move and fills a list of timed packets that waits in m_kArriving.
 * OnMapReady hands that list to the step's delayed sends and sets the true end of the lock, so it
 * does nothing unless a join came first. The write helpers at the top hold the shared layouts,
 * which keeps teams and scores alike in every packet that carries them.
 */
#include "tools/testserver/BattleSquare.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tools/testserver/MapEntry.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr int32_t kRedTeam = 1;
constexpr int32_t kBlueTeam = 2;
constexpr int32_t kJoined = 0;
constexpr int32_t kNoSuchChannel = 1;
// The client shows this refusal as it shows the unknown channel's.
constexpr int32_t kGameRuns = 3;
constexpr uint32_t kSquareMinLevel = 1;
constexpr uint32_t kSquareMaxLevel = 99;
// Only told to the client, in OnChannelList and WriteState; the scripted game itself ends by
// kGameEndAt, 6000 ms after the map is ready.
constexpr int64_t kChannelSeconds = 300;
constexpr uint32_t kBattleRunning = 1;
constexpr uint32_t kBattleOver = 0;
// Points a reward tier needs: the team's and the player's own.
constexpr int32_t kTeamTierPoints = 100;
constexpr int32_t kPersonalTierPoints = 50;

// The made-up red player.
const char* const kEnemyGuid = "5A1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0C01";
const wchar_t* const kEnemyName = L"Morwen";
constexpr uint16_t kEnemyLevel = 4;
constexpr uint16_t kEnemyClass = 1;

// A team member's points, its two tallies (kills, deaths) and medals.
struct MemberScore {
  int32_t points;
  uint16_t kills;
  uint16_t deaths;
  uint16_t medals;
};
constexpr MemberScore kStart = {0, 0, 0, 0};
// The two end scores mirror each other: red's one kill is blue's one death, and blue's two kills
// are red's two deaths. Nothing computes them, so a change to one needs the matching change in the
// other.
constexpr MemberScore kRedEnd = {BattleSquare::kRedPoints, 1, 2, 0};
// Blue's 100 points equal kTeamTierPoints and red's 80 stay below it, but the reward is fixed in
// SendGame and not worked out from these numbers.
constexpr MemberScore kBlueEnd = {BattleSquare::kBluePoints, 2, 1, 1};

struct TeamMember {
  Kt::GUID guid;
  std::wstring name;
  uint16_t level;
  uint16_t classNo;
};

TeamMember SquareEnemy() { return {Kt::GUID(std::string(kEnemyGuid)), kEnemyName, kEnemyLevel, kEnemyClass}; }

TeamMember SquarePlayer(const WorldStep& step) {
  // The team record holds level and class in 16 bits, so both are narrowed here; a value above
  // 65535 would wrap.
  return {step.character.guid, step.character.name, static_cast<uint16_t>(step.character.level),
          static_cast<uint16_t>(step.character.classNo)};
}

// Ground, flag, name text, levels, seats, then values the client keeps unread.
void WriteGroundHeader(Kt::Stream& packet) {
  packet.Push(BattleSquare::kGround);
  packet.Push(uint8_t{0});
  packet.Push(BattleSquare::kNameText);
  packet.Push(kSquareMinLevel);
  packet.Push(kSquareMaxLevel);
  packet.Push(BattleSquare::kMaxMembers);
  packet.Push(uint32_t{0});
  packet.Push(uint32_t{0});  // packed time
  packet.Push(int64_t{0});
  packet.Push(uint32_t{0});
  packet.Push(int64_t{0});
  for (int i = 0; i < 3; ++i) packet.Push(uint32_t{0});
}

// One 20-byte tier: points, item, count, eight unused bytes.
void WriteTiers(Kt::Stream& packet, int32_t points, int32_t itemNo) {
  // The number of tiers goes first, then 4 + 4 + 4 + 8 = 20 bytes for the tier itself. WriteGround
  // writes a bare 0 in this place for a table without tiers.
  packet.Push(uint32_t{1});
  packet.Push(points);
  packet.Push(itemNo);
  packet.Push(int32_t{1});
  packet.Push(int64_t{0});
}

// The header, no keyed records, and the four reward tables: personal,
// unused, team, unused.
void WriteGround(Kt::Stream& packet) {
  WriteGroundHeader(packet);
  packet.Push(uint32_t{0});
  WriteTiers(packet, kPersonalTierPoints, BattleSquare::kPersonalReward);
  packet.Push(uint32_t{0});
  WriteTiers(packet, kTeamTierPoints, BattleSquare::kTeamReward);
  packet.Push(uint32_t{0});
}

void WriteMemberScore(Kt::Stream& packet, const MemberScore& score) {
  packet.Push(score.points);
  packet.Push(score.kills);
  packet.Push(score.deaths);
  packet.Push(score.medals);
}

// Team, points, medals, its one member under its GUID, no others.
void WriteTeam(Kt::Stream& packet, int32_t team, const TeamMember& member, const MemberScore& score) {
  packet.Push(team);
  packet.Push(score.points);
  packet.Push(int32_t{score.medals});
  packet.Push(uint32_t{1});
  // The GUID goes twice, first as the key of the member's entry and then as the first field of its
  // record. WritePoints sends the key alone.
  packet.Push(member.guid);
  packet.Push(member.guid);
  packet.Push(member.name);
  packet.Push(member.level);
  packet.Push(member.classNo);
  WriteMemberScore(packet, score);
  packet.Push(uint32_t{0});
}

// A team's points update: points, medals, its one member's values.
void WritePoints(Kt::Stream& packet, const TeamMember& member, const MemberScore& score) {
  packet.Push(score.points);
  packet.Push(int32_t{score.medals});
  packet.Push(uint32_t{1});
  packet.Push(member.guid);
  WriteMemberScore(packet, score);
}

// Nobody waits; the battle runs for the channel's seconds; both teams at
// their start.
void WriteState(Kt::Stream& packet, const TeamMember& player, const TeamMember& enemy) {
  packet.Push(int64_t{0});
  packet.Push(kChannelSeconds);
  WriteGround(packet);
  WriteTeam(packet, kRedTeam, enemy, kStart);
  WriteTeam(packet, kBlueTeam, player, kStart);
}

}  // namespace

void BattleSquare::Register(WorldPacketTable& table) {
  table.Add(kBSChannelListRequest, [this](WorldStep& step, Kt::Stream& body) { return OnChannelList(step, body); });
  table.Add(kBSJoinChannel, [this](WorldStep& step, Kt::Stream& body) { return OnJoinChannel(step, body); });
  // A session that leaves drops both its lock and its waiting packets, so neither stays behind in
  // the maps.
  table.AddLeave([this](const Kt::GUID& session) {
    m_kGameEnds.erase(session);
    m_kArriving.erase(session);
  });
}

// The waiting list is used once and erased, so the map ready that follows the move back finds no
// entry and returns at once.
void BattleSquare::OnMapReady(WorldStep& step) {
  const auto arriving = m_kArriving.find(step.key.SessionGuid);
  if (arriving == m_kArriving.end()) return;
  for (TimedPacket& timed : arriving->second) step.Send(std::move(timed.packet), timed.atMs);
  m_kArriving.erase(arriving);
  // Replaces the open-ended lock from OnJoinChannel. With the clock at 50000 the lock ends at
  // 62000: a join at 61999 is refused, one at 62000 goes through.
  m_kGameEnds[step.key.SessionGuid] = m_kClock() + BattleSquare::kMoveBackAt;
  step.Log("the battle square's game runs");
}

WorldAnswer BattleSquare::OnChannelList(WorldStep& step, Kt::Stream& body) const {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  Kt::Stream state(kBSChannelState, uint32_t{1});
  state.Push(BattleSquare::kChannel);
  state.Push(BattleSquare::kJoinable);
  state.Push(static_cast<int32_t>(BattleSquare::kNameText));
  state.Push(static_cast<int32_t>(kSquareMinLevel));
  state.Push(static_cast<int32_t>(kSquareMaxLevel));
  state.Push(kChannelSeconds);
  state.Push(uint8_t{0});  // not announced in the chat
  step.Send(std::move(state));
  Kt::Stream list(kBSChannelList, uint32_t{1});
  list.Push(BattleSquare::kJoinable);
  list.Push(uint32_t{1});  // one player waits in it
  WriteGroundHeader(list);
  step.Send(std::move(list));
  step.Log("the battle square's channel " + std::to_string(BattleSquare::kChannel) + " listed");
  return WorldAnswer::Taken;
}

// A refusal is answered, logged and still counts as Taken; Malformed is kept for a body that
// cannot be read or has bytes left over.
WorldAnswer BattleSquare::OnJoinChannel(WorldStep& step, Kt::Stream& body) {
  int32_t channel = 0;
  if (!ReadClientValue(body, channel) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  if (channel != BattleSquare::kChannel) {
    step.Log("channel " + std::to_string(channel) + " refused: the battle square has only channel " +
             std::to_string(BattleSquare::kChannel));
    step.Send(Kt::Stream(kBSJoinChannelAnswer, kNoSuchChannel));
    return WorldAnswer::Taken;
  }
  const uint64_t now = m_kClock();
  // A session without an entry gets 0 here, and no clock value is below 0, so its first join
  // passes. The reference stays valid to the end of the method, as nothing erases from this map
  // meanwhile.
  uint64_t& gameEnd = m_kGameEnds[step.key.SessionGuid];
  if (now < gameEnd) {
    step.Log("channel " + std::to_string(channel) + " refused: the player's game runs");
    step.Send(Kt::Stream(kBSJoinChannelAnswer, kGameRuns));
    return WorldAnswer::Taken;
  }
  // Goes out ahead of the packets that SendGame sends at once. When SendGame fails, the client has
  // already been told it joined, but gameEnd keeps its old value and a new join is let in.
  step.Send(Kt::Stream(kBSJoinChannelAnswer, kJoined));
  std::vector<TimedPacket> timed;
  if (!SendGame(step, timed)) {
    step.Log("channel " + std::to_string(channel) + " joined, no game: the unit factory makes no player units");
    return WorldAnswer::Taken;
  }
  // A client slow to load the square would see the game pass unseen: its
  // clock waits for the map.
  m_kArriving[step.key.SessionGuid] = std::move(timed);
  // Refuses further joins however long the client takes to load; OnMapReady later puts the real
  // end here.
  gameEnd = std::numeric_limits<uint64_t>::max();
  step.Log("channel " + std::to_string(channel) + " joined: the player in the blue team, Morwen in the red");
  step.Log(std::string("into ") + BattleSquare::kSquareMap + " (13010, 13011), back to " + kDemoMap + " " +
           std::to_string(BattleSquare::kMoveBackAt) + " ms after its map is ready");
  return WorldAnswer::Taken;
}

bool BattleSquare::SendGame(WorldStep& step, std::vector<TimedPacket>& timed) const {
  const TeamMember player = SquarePlayer(step);
  const TeamMember enemy = SquareEnemy();
  const POINT3 spawn(kDemoSpawn[0], kDemoSpawn[1], kDemoSpawn[2]);
  Kt::Stream entry;
  Kt::Stream back;
  const CharacterHoldings held = m_kHoldings(step.character);
  // Both map-entry notices, for the square and for the way back, are built before the first send.
  // If either fails, nothing has been sent from here and timed is still empty. The holdings are
  // looked up once, so both notices carry the same ones.
  if (!MakeMapLoaded(step.character, m_kLevels, spawn, 0, [](Kt::Stream&) { return true; },
                     [&player, &enemy](Kt::Stream& packet) { WriteState(packet, player, enemy); }, entry, held) ||
      !MakeMapLoaded(step.character, m_kLevels, m_pkMonster, back, held)) {
    return false;
  }
  step.Send(MakeMapMove(step.character, BattleSquare::kSquareMap));
  step.Send(std::move(entry));
  Kt::Stream state(kWorldState, kBattleRunning);
  WriteState(state, player, enemy);
  step.Send(std::move(state));
  Kt::Stream points(kBSPoints);
  WritePoints(points, enemy, kRedEnd);
  WritePoints(points, player, kBlueEnd);
  // The delays count from the map ready and not from one another: scores at 1500, the result at
  // 6000 and the way back at 12000, which leaves 6000 ms to look at the result.
  timed.push_back({std::move(points), BattleSquare::kPointsAt});
  // The rosters with the new scores, for the team lists.
  Kt::Stream rosters(kBSRosters);
  WriteTeam(rosters, kRedTeam, enemy, kRedEnd);
  WriteTeam(rosters, kBlueTeam, player, kBlueEnd);
  timed.push_back({std::move(rosters), BattleSquare::kPointsAt});
  Kt::Stream end(kBSGameEnd);
  WriteTeam(end, kRedTeam, enemy, kRedEnd);
  WriteTeam(end, kBlueTeam, player, kBlueEnd);
  end.Push(uint32_t{1});
  end.Push(BattleSquare::kTeamReward);
  end.Push(int32_t{1});
  end.Push(uint32_t{0});  // no player's item list
  timed.push_back({std::move(end), BattleSquare::kGameEndAt});
  timed.push_back({Kt::Stream(kWorldState, kBattleOver), BattleSquare::kGameEndAt});
  // kMoveBackAt is also the moment at which OnMapReady lets the lock run out, so moving it shifts
  // both the return and the next possible join.
  timed.push_back({MakeMapMove(step.character), BattleSquare::kMoveBackAt});
  timed.push_back({std::move(back), BattleSquare::kMoveBackAt});
  return true;
}

}  // namespace testserver
