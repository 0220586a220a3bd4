/*
 * Plays the PvP lobby for one player with a fixed waiting room, two made-up guests and a match
 * whose course and outcome are set beforehand. Selecting the contents sends the lobby, creating a
 * room echoes the client's own record back with the player as master, and starting the game queues
 * the whole match at once. Two maps by session carry state between requests: the title of the room
 * the player made, and the time before which no new match may start. The packet bodies are put
 * together from shared writers, so a change in one of those reaches several packets.
 */
#include "tools/testserver/PvPLobby.h"

#include <cstdio>

#include "base/text/TextConvert.h"
#include "rules/player/PvPLobbyUser.h"
#include "rules/player/SPvPRoomInfo.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint32_t kMaxPasswordBytes = 4;
constexpr uint8_t kUserAdded = 1;
constexpr uint8_t kMaster = 0x04;
constexpr uint8_t kFirstTeam = 1;
constexpr int32_t kJoined = 0;
constexpr uint16_t kNoPaidItem = 0;

// The two made-up players of the lobby, beside the player.
struct LobbyGuest {
  const char* guid;
  const wchar_t* name;
  uint16_t level;
  int32_t classNo;
};
constexpr LobbyGuest kGuests[] = {{"5A1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0B01", L"Brenna", 12, 1},
                                  {"5A1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0B02", L"Corvin", 8, 2}};

// The options: a narrow password of at most four bytes, rounds and bits.
// The password is only walked over: it is neither kept nor logged.
bool SkipOptions(Kt::Stream& body, uint8_t& rounds, uint8_t& bits) {
  uint32_t bytes = 0;
  // The length is checked against what is left as well as against the limit, because the next line
  // moves the cursor without reading: a length of 4 with 3 bytes left must fail here.
  if (!ReadClientValue(body, bytes) || bytes > kMaxPasswordBytes || bytes > body.RemainSize()) return false;
  body.RdPos(body.RdPos() + bytes);
  return ReadClientValue(body, rounds) && ReadClientValue(body, bits);
}

// The bounds are signed 16-bit: shown as numbers and as their bytes.
std::string LevelText(uint16_t lo, uint16_t hi) {
  char text[48];
  // The casts bring out negative bounds, and the bytes are shown low one first: 10 and 0xFFFF give
  // "10 to -1 (0A 00 FF FF)". The longest text is 30 characters, well within the buffer.
  std::snprintf(text, sizeof(text), "%d to %d (%02X %02X %02X %02X)", static_cast<int16_t>(lo), static_cast<int16_t>(hi),
                lo & 0xFF, lo >> 8, hi & 0xFF, hi >> 8);
  return text;
}

SPvPLobbyUser LobbyUser(const Kt::GUID& guid, const std::wstring& name, uint16_t level, int32_t classNo) {
  SPvPLobbyUser user;
  user.iAbil65500 = -1;  // no place in a ranking
  user.kGuid = guid;
  user.wLevel = level;
  user.iClass = classNo;
  user.kName = name;
  return user;
}

SPvPLobbyUser PlayerOf(const WorldStep& step) {
  return LobbyUser(step.character.guid, step.character.name, static_cast<uint16_t>(step.character.level),
                   step.character.classNo);
}

// The player as the room's master in the first team.
void WriteMaster(const WorldStep& step, Kt::Stream& packet) {
  packet.Push(uint32_t{1});
  packet.Push(step.character.guid);
  PlayerOf(step).WriteToPacket(packet);
  for (int i = 0; i < 4; ++i) packet.Push(uint32_t{0});
  packet.Push(Kt::GUID());
  // The values are typed as bytes on purpose: a plain 0 would be an int and be pushed as one.
  for (uint8_t value : {uint8_t{0}, kFirstTeam, uint8_t{0}, kMaster, uint8_t{0}}) packet.Push(value);
}

// Kills, deaths, points and bonus.
void WriteScore(Kt::Stream& packet, uint16_t kills, int32_t points) {
  packet.Push(kills);
  packet.Push(uint16_t{0});
  packet.Push(points);
  packet.Push(int32_t{0});
}

// The room record of a request, read strictly: every field there, the
// title within its limit.
bool ReadRoom(Kt::Stream& body, SPvPRoomInfo& room) {
  // The chain reads in the order of the record's fields and stops at the first failure, so no line
  // may be moved for looks. The title's limit counts characters, not bytes.
  return ReadClientValue(body, room.status) && ReadClientText(body, room.title) &&
         room.title.size() <= SPvPRoomInfo::kMaxTitle && ReadClientValue(body, room.users) &&
         ReadClientValue(body, room.maxUsers) && ReadClientValue(body, room.gameTime) &&
         ReadClientValue(body, room.gamePoint) && ReadClientValue(body, room.kind) &&
         ReadClientValue(body, room.pvpType) && ReadClientValue(body, room.ground) &&
         ReadClientValue(body, room.locked) && ReadClientValue(body, room.minLevel) &&
         ReadClientValue(body, room.maxLevel) && ReadClientValue(body, room.joinKey) &&
         ReadClientValue(body, room.matchId);
}

}  // namespace

void PvPLobby::Register(WorldPacketTable& table) {
  table.Add(kSelectContents, [this](WorldStep& step, Kt::Stream& body) { return OnSelectContents(step, body); });
  table.Add(kPvPLeaveLobby, [this](WorldStep& step, Kt::Stream& body) { return OnLeaveLobby(step, body); });
  table.Add(kPvPCreateRoom, [this](WorldStep& step, Kt::Stream& body) { return OnCreateRoom(step, body); });
  table.Add(kPvPGameStart, [this](WorldStep& step, Kt::Stream& body) { return OnGameStart(step, body); });
  // Drops what both maps hold for a session that leaves, so neither keeps entries of players who
  // are gone.
  table.AddLeave([this](const Kt::GUID& session) {
    m_kMatchEnds.erase(session);
    m_kRooms.erase(session);
  });
}

WorldAnswer PvPLobby::OnSelectContents(WorldStep& step, Kt::Stream& body) {
  uint32_t contents = 0;
  uint16_t paidItem = 0;
  if (!ReadClientValue(body, contents) || !ReadClientValue(body, paidItem) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  // Another choice is well formed but not offered: it is logged and taken without an answer, and a
  // room the player has stays as it is.
  if (contents != kPvPContents || paidItem != kNoPaidItem) {
    step.Log("contents " + std::to_string(contents) + " refused: the demo map has only the PvP lobby");
    return WorldAnswer::Taken;
  }
  // Coming back to the lobby gives up the player's room. The match end is left standing, so a
  // match already started still holds back the next start.
  if (const auto room = m_kRooms.find(step.key.SessionGuid); room != m_kRooms.end()) {
    step.Log("room \"" + MB(room->second) + "\" left for the lobby");
    m_kRooms.erase(room);
  }
  SPvPRoomInfo waiting;
  waiting.status = 1;
  waiting.title = L"Meadow duel";
  waiting.users = 1;
  waiting.maxUsers = 2;
  waiting.gameTime = 3;
  waiting.pvpType = 1;
  waiting.minLevel = 0;  // no level limit
  waiting.maxLevel = 0;
  waiting.joinKey = kWaitingRoom;
  Kt::Stream enter(kPvPLobbyEnter);
  enter.Push(uint32_t{0});  // unranked
  enter.Push(kExerciseLobby);
  enter.Push(uint8_t{0});
  enter.Push(uint32_t{1});
  // The same key is written ahead of the record and inside it as joinKey; the two have to agree.
  enter.Push(kWaitingRoom);
  waiting.WriteToPacket(enter);
  step.Send(std::move(enter));
  Kt::Stream users(kPvPLobbyUsers);
  WriteLobbyUsers(step, users);
  step.Send(std::move(users));
  step.Log("the PvP lobby " + std::to_string(kExerciseLobby) + " entered: 1 room, " +
           std::to_string(1 + std::size(kGuests)) + " users");
  return WorldAnswer::Taken;
}

// The client leaves the lobby on its own and waits for no answer.
WorldAnswer PvPLobby::OnLeaveLobby(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  // Erasing by key does nothing when the player made no room, so leaving straight from the lobby
  // is fine.
  m_kRooms.erase(step.key.SessionGuid);
  step.Log("the PvP lobby left");
  return WorldAnswer::Taken;
}

// The body of 30746, which also ends 30713.
void PvPLobby::WriteLobbyUsers(const WorldStep& step, Kt::Stream& users) const {
  // The count has to match the entries written below: the player and two guests make 3. It follows
  // the guest table, so a guest added there needs no change here.
  users.Push(static_cast<uint32_t>(1 + std::size(kGuests)));
  users.Push(kUserAdded);
  PlayerOf(step).WriteToPacket(users);
  for (const LobbyGuest& guest : kGuests) {
    users.Push(kUserAdded);
    LobbyUser(Kt::GUID(std::string(guest.guid)), guest.name, guest.level, guest.classNo).WriteToPacket(users);
  }
}

WorldAnswer PvPLobby::OnCreateRoom(WorldStep& step, Kt::Stream& body) {
  SPvPRoomInfo room;
  uint8_t rounds = 0;
  uint8_t bits = 0;
  if (!ReadRoom(body, room)) return WorldAnswer::Malformed;
  // Remembers where the options begin, since SkipOptions moves the cursor past them and the answer
  // needs those bytes again.
  const uint32_t optionsAt = body.RdPos();
  if (!SkipOptions(body, rounds, bits) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("room \"" + MB(room.title) + "\" asked: type " + std::to_string(room.pvpType) + ", levels " +
           LevelText(room.minLevel, room.maxLevel) + ", " + (room.locked != 0 ? "locked" : "open") + ", " +
           std::to_string(rounds) + " rounds, options " + std::to_string(bits));
  // These two fields are the server's to set, whatever the client sent; the rest of the record
  // goes back as it was read.
  room.users = 1;
  room.joinKey = kAskedRoom;
  Kt::Stream joined(kPvPJoinResult);
  joined.Push(kAskedRoom);
  joined.Push(kJoined);
  joined.Push(uint8_t{0});
  room.WriteToPacket(joined);
  // The options as they came, the password with them.
  joined.Push(body.Data().data() + optionsAt, body.RdPos() - optionsAt);
  WriteMaster(step, joined);
  joined.Push(uint32_t{0});  // no open seats
  step.Send(std::move(joined));
  // Assignment replaces an earlier title, so a session has at most one room here.
  m_kRooms[step.key.SessionGuid] = room.title;
  return WorldAnswer::Taken;
}

WorldAnswer PvPLobby::OnGameStart(WorldStep& step, Kt::Stream& body) {
  SPvPRoomInfo room;
  if (!ReadRoom(body, room) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const uint64_t now = m_kClock();
  // A session without an entry gets one holding 0, and no clock value is below 0, so its first
  // match always starts. Later starts are refused until the clock reaches the stored end; at
  // exactly that time they pass.
  uint64_t& matchEnd = m_kMatchEnds[step.key.SessionGuid];
  if (now < matchEnd) {
    step.Log("room \"" + MB(room.title) + "\" start refused: its match runs");
    return WorldAnswer::Taken;
  }
  matchEnd = now + kGameEndAt;
  step.Log("room \"" + MB(room.title) + "\" started: type " + std::to_string(room.pvpType));
  SendMatch(step, room.pvpType);
  return WorldAnswer::Taken;
}

// Queues the match in one go: the first packet has no delay, and each later one is handed to Send
// with its own offset. No later request steers the match, and the first team, the player's, wins
// it every time.
void PvPLobby::SendMatch(WorldStep& step, uint16_t kind) const {
  step.Send(Kt::Stream(kContentReady, kind));
  Kt::Stream countDown(kContentCountDown, kind);
  countDown.Push(kCountDownMs);
  step.Send(std::move(countDown), kCountDownAt);
  Kt::Stream start(kContentStart, kind);
  start.Push(kGameMs);
  start.Push(uint8_t{1});
  step.Send(std::move(start), kStartAt);
  Kt::Stream points(kPvPMemberPoints, uint32_t{1});
  points.Push(step.character.guid);
  // The same score goes into the game's end below, so the final result agrees with the points
  // shown during the match.
  WriteScore(points, 1, kPlayerPoints);
  step.Send(std::move(points), kPointsAt);
  Kt::Stream roundEnd(kPvPRoundEnd, uint8_t{0});
  // The team is a byte in the member record but a 32-bit value here and in the game's end, hence
  // the widening.
  roundEnd.Push(int32_t{kFirstTeam});
  roundEnd.Push(uint8_t{1});  // the game ends with it
  step.Send(std::move(roundEnd), kRoundEndAt);
  Kt::Stream gameEnd(kPvPGameEnd, int32_t{kFirstTeam});
  gameEnd.Push(uint32_t{1});
  gameEnd.Push(step.character.guid);
  WriteScore(gameEnd, 1, kPlayerPoints);
  gameEnd.Push(uint8_t{1});  // won
  gameEnd.Push(uint8_t{0});
  for (uint16_t point : {uint16_t{4}, uint16_t{20}, uint16_t{30}}) gameEnd.Push(point);  // special, rank, win
  gameEnd.Push(int32_t{7});                                                                 // CP
  gameEnd.Push(uint32_t{0});                                                                // no rewards
  step.Send(std::move(gameEnd), kGameEndAt);
  Kt::Stream back(kPvPBackToRoom);
  // The room and the lobby's users are written afresh from the step, with the writers that served
  // the earlier packets, so the client gets the same master and the same three users again.
  WriteMaster(step, back);
  back.Push(uint32_t{0});  // no open seats
  WriteLobbyUsers(step, back);
  step.Send(std::move(back), kBackToRoomAt);
}

}  // namespace testserver
