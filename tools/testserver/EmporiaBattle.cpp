/*
 * Plays out a whole battle from a single join request. OnJoin checks the request, notes when the
 * battle is over and calls SendBattle, which hands every packet to the step at once, the later
 * ones with a delay in milliseconds. The course is therefore fixed at the join, and nothing in
 * this class alters it afterwards. What is kept between requests is the end time per session in
 * m_kBattleEnds, which holds off a second join until the first battle has been left.
 */
#include "tools/testserver/EmporiaBattle.h"

#include <string>

#include "base/text/TextConvert.h"
#include "tools/testserver/CharacterList.h"
#include "tools/testserver/EmporiaBoard.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"
#include "tools/testserver/UnitNotices.h"

namespace testserver {

namespace {

constexpr int32_t kAttack = 1;
constexpr int32_t kDefence = 2;
constexpr uint8_t kEmporiaRecordCommand = 29;
constexpr uint8_t kDone = 1;
constexpr int32_t kArea = 1;
constexpr uint32_t kMaxTeamUsers = 10;

// The made-up defending guild, its one member and its core.
const char* const kDefenceGuildGuid = "6B2F1D40-3C5A-4E9B-8D12-7A4E3F2C1D02";
const wchar_t* const kDefenceGuildName = L"Reed Wardens";
const char* const kDefenderGuid = "6B2F1D40-3C5A-4E9B-8D12-7A4E3F2C1D03";
const wchar_t* const kDefenderName = L"Tarsin";
constexpr int32_t kDefenderClass = 2;
const char* const kCoreGuid = "6B2F1D40-3C5A-4E9B-8D12-7A4E3F2C1D04";
constexpr uint16_t kCoreNo = 1;
constexpr uint8_t kCoreStanding = 5;
constexpr int32_t kCoreHP = 1000;
// The waiting window's span, in 100-nanosecond units.
constexpr int64_t kWaitTicks = EmporiaBattle::kCountDownAt * 10000LL;

struct Fighter {
  Kt::GUID guid;
  std::wstring name;
  int32_t classNo;
  int32_t side;
};

void WriteGuild(Kt::Stream& packet, const Kt::GUID& guild, const std::wstring& name, uint16_t point) {
  packet.Push(guild);
  packet.Push(name);
  packet.Push(point);
  packet.Push(uint16_t{0});  // core points
}

void WriteGuilds(Kt::Stream& packet, const DemoCharacter& player, uint16_t attackPoint) {
  // Defence first, then attack, in the ready and the start packet alike.
  WriteGuild(packet, Kt::GUID(std::string(kDefenceGuildGuid)), kDefenceGuildName, 0);
  WriteGuild(packet, player.guildGuid, player.guild, attackPoint);
}

// Kills, deaths, points, bonus points.
void WriteUser(Kt::Stream& packet, const Fighter& fighter, uint16_t kills, uint16_t deaths, int32_t points) {
  // The GUID goes out twice, as two fields of their own; leaving one out would shift all that
  // follows.
  packet.Push(fighter.guid);
  packet.Push(fighter.guid);
  packet.Push(fighter.name);
  packet.Push(fighter.classNo);
  packet.Push(fighter.side);
  packet.Push(uint8_t{0});
  packet.Push(kills);
  packet.Push(deaths);
  packet.Push(points);
  packet.Push(int32_t{0});
}

Fighter Defender() { return {Kt::GUID(std::string(kDefenderGuid)), kDefenderName, kDefenderClass, kDefence}; }

Fighter Attacker(const DemoCharacter& player) { return {player.guid, player.name, player.classNo, kAttack}; }

}  // namespace

void EmporiaBattle::Register(WorldPacketTable& table) {
  table.Add(kEmporiaJoin, [this](WorldStep& step, Kt::Stream& body) { return OnJoin(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kBattleEnds.erase(session); });
}

void EmporiaBattle::WriteGuildRecord(Kt::Stream& packet, uint8_t state) {
  // The widths add up to 16 + 1 + 1 + 1 + 8 = 27 bytes.
  packet.Push(Kt::GUID(std::string(EmporiaBoard::kEmporiaGuid)));
  packet.Push(uint8_t{0});
  packet.Push(state);
  packet.Push(uint8_t{0});
  packet.Push(int64_t{0});
}

WorldAnswer EmporiaBattle::OnJoin(WorldStep& step, Kt::Stream& body) {
  Kt::GUID emporia;
  uint8_t joinValue = 0;
  if (!ReadClientValue(body, emporia) || !ReadClientValue(body, joinValue) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const std::string what = "emporia join " + MB(emporia.str());
  if (step.character.guildGuid.IsNull() || emporia != Kt::GUID(std::string(EmporiaBoard::kEmporiaGuid))) {
    step.Log(what + " refused: " + (step.character.guildGuid.IsNull() ? "the player has no guild" : "not the Reed Keep"));
    return WorldAnswer::Taken;
  }
  const uint64_t now = m_kClock();
  // A session's first join creates its entry as 0, which no clock value is below, so the join
  // passes.
  uint64_t& battleEnd = m_kBattleEnds[step.key.SessionGuid];
  if (now < battleEnd) {
    step.Log(what + " refused: the player's battle runs");
    return WorldAnswer::Taken;
  }
  // A join at 5000 sets 34000: another at 33999 is refused, one at 34000 starts a new battle.
  battleEnd = now + kLeaveAt;
  // Every join value other than 1 gives the ordinary battle.
  const bool dragon = joinValue == kDragonJoinValue;
  SendBattle(step, dragon ? kDragonKind : kContentKind);
  step.Log(what + ": " + MB(step.character.guild) + " attacks the Reed Wardens" + (dragon ? " and their dragon" : ""));
  return WorldAnswer::Taken;
}

void EmporiaBattle::SendBattle(WorldStep& step, uint16_t kind) const {
  const DemoCharacter& player = step.character;
  const Fighter attacker = Attacker(player);
  const Fighter defender = Defender();

  Kt::Stream ready(kContentReady, kind);
  WriteGuilds(ready, player, 0);
  ready.Push(int64_t{0});
  ready.Push(kWaitTicks);
  step.Send(std::move(ready));

  Kt::Stream countDown(kContentCountDown, kind);
  // Told at 1000 and 3000 long, the count-down runs out at 4000, which is kStartAt.
  countDown.Push(kCountDownMs);
  step.Send(std::move(countDown), kCountDownAt);

  Kt::Stream start(kContentStart, kind);
  start.Push(kBattleMs);
  WriteGuilds(start, player, 0);
  // A count goes ahead of each list and must match the entries pushed after it: one core here, two
  // users further down.
  start.Push(uint32_t{1});
  start.Push(Kt::GUID(std::string(kCoreGuid)));
  start.Push(kCoreNo);
  start.Push(kCoreStanding);
  start.Push(kCoreHP);
  start.Push(kDefence);
  start.Push(kArea);
  start.Push(uint32_t{2});
  WriteUser(start, attacker, 0, 0, 0);
  WriteUser(start, defender, 0, 0, 0);
  start.Push(uint32_t{0});  // rebirth base
  start.Push(kMaxTeamUsers);
  start.Push(uint32_t{1});
  start.Push(kArea);
  start.Push(uint32_t{2});
  start.Push(attacker.guid);
  start.Push(attacker.side);
  start.Push(defender.guid);
  start.Push(defender.side);
  // The two kinds end differently: the dragon's start has a single 16-bit maximum, the other a
  // 16-bit maximum and one byte more.
  if (kind == kDragonKind) {
    start.Push(kDragonMaxPoint);
  } else {
    start.Push(kMaxAttackPoint);
    start.Push(uint8_t{0});  // no balance notice
  }
  step.Send(std::move(start), kStartAt);

  Kt::Stream kill(kEmbattleKill);
  kill.Push(uint8_t{0});
  kill.Push(uint16_t{0});
  // The points go out twice, here as 16 bits and below as 32; 20 fits both.
  kill.Push(static_cast<uint16_t>(kKillPoint));
  kill.Push(defender.guid);
  kill.Push(attacker.guid);
  kill.Push(kKillPoint);
  kill.Push(uint8_t{0});
  step.Send(std::move(kill), kKillAt);

  step.Send(MakeAbilityChanges(player.guid, {{kHitPoints, 0}}), kFallAt);
  step.Send(MakeRevival(player.guid, FullHitPoints(player, m_kLevels), 0), kRebirthAt);

  Kt::Stream end(kPvPRoundEnd);
  end.Push(uint8_t{0});  // not by time
  end.Push(static_cast<uint32_t>(kAttack));
  end.Push(uint8_t{0});
  end.Push(uint32_t{2});
  // These totals have to agree with the kill sent at 5500: one kill and 20 points for the
  // attacker, one death for the defender.
  WriteUser(end, attacker, 1, 0, static_cast<int32_t>(kKillPoint));
  WriteUser(end, defender, 0, 1, 0);
  step.Send(std::move(end), kEndAt);

  // With no battle left in the guild's record the client leaves the ground.
  Kt::Stream record(kGuildAnswer, kEmporiaRecordCommand);
  record.Push(kDone);
  WriteGuildRecord(record, kNoBattle);
  // Sent at 28500, half a second ahead of the leave packet, so that the record is there first.
  step.Send(std::move(record), kLeaveAt - 500);
  // The same delay OnJoin added to the clock, so a new join is accepted from about this moment.
  step.Send(Kt::Stream(kEmbattleLeave), kLeaveAt);
}

}  // namespace testserver
