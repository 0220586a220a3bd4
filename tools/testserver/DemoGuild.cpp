/*
 * Serves guild requests by laying changes made at run time over the accounts' records, which it
 * reads but does not write. OnGuild reads the command byte and passes the rest of the body to a
 * handler, which checks it, changes the sets and maps and sends packets to the requester and to
 * fellow members on the map. GuildOf combines those changes with the account record into a
 * character's present guild, and callers rely on a guild it returns having a leader. The member
 * list that Answer keeps for a session is what OnTick later compares with who is online.
 */
#include "tools/testserver/DemoGuild.h"

#include "base/text/TextConvert.h"
#include "tools/testserver/EmporiaBattle.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint8_t kMemberList = 2;
constexpr uint8_t kGuildInfo = 3;
constexpr uint8_t kInviteByGuid = 4;
constexpr uint8_t kInviteByName = 5;
constexpr uint8_t kInviteAnswer = 6;
constexpr uint8_t kLeave = 7;
constexpr uint8_t kKick = 13;
constexpr uint8_t kDestroy = 14;
constexpr uint8_t kGuildBrief = 22;
constexpr uint8_t kApplicantList = 43;
constexpr uint8_t kGuildMoney = 54;
constexpr uint8_t kNotFound = 0;
constexpr uint8_t kLeaderGrade = 0;
constexpr uint8_t kMemberGrade = 2;
// The demo map's ground, where the members on it are.
constexpr int32_t kDemoGround = 1;
constexpr int16_t kDemoChannel = 1;
// Listed in grade order, so the grade byte is an index: kLeaderGrade 0 falls on Leader and
// kMemberGrade 2 on Member. The member list sends all five in one record.
constexpr const wchar_t* kGradeNames[] = {L"Leader", L"Officer", L"Member", L"Novice", L"Recruit"};
constexpr size_t kSkillBlockBytes = 200;
constexpr size_t kInventoryTypes = 20;
constexpr size_t kMercenaryBytes = 16;

// These commands share one body, a single guild GUID, and are answered by Answer. A command added
// here without its own branch there would be sent the short record of the last else.
bool IsAskedOfTheGuild(uint8_t command) {
  switch (command) {
    case kMemberList: case kGuildInfo: case kGuildBrief: case kApplicantList: case kGuildMoney:
      return true;
    default:
      return false;
  }
}

void PushZeros(Kt::Stream& packet, size_t count) {
  const std::vector<uint8_t> zeros(count, 0);
  packet.Push(zeros.data(), zeros.size());
}

// Each inventory type, 1 to 20, with the count: a guild without its
// inventory has no slots.
void PushInventoryTable(Kt::Stream& packet, uint8_t count) {
  for (size_t type = 1; type <= kInventoryTypes; ++type) {
    packet.Push(static_cast<uint8_t>(type));
    packet.Push(count);
  }
}

// The order and the integer type of each push are the packet's layout, hence the typed zeros: a
// plain 0 would be pushed as an int and could shift the fields after it.
void PushGuildInfo(Kt::Stream& packet, const Kt::GUID& guild, const DemoCharacter& leader) {
  packet.Push(guild);
  packet.Push(leader.guid);
  packet.Push(leader.guild);
  packet.Push(uint16_t{0});
  packet.Push(uint16_t{1});  // level
  packet.Push(int64_t{0});   // experience
  packet.Push(uint8_t{0});   // mark
  packet.Push(uint32_t{0});  // founded
  PushZeros(packet, kSkillBlockBytes);
  packet.Push(int64_t{0});
  PushInventoryTable(packet, 0);
  PushInventoryTable(packet, 0);
  PushZeros(packet, 4);  // authority
  PushZeros(packet, kMercenaryBytes);
  // Entrance settings: closed, no level, classes or fee, no text.
  packet.Push(uint8_t{0});
  packet.Push(uint16_t{0});
  packet.Push(uint64_t{0});
  packet.Push(int64_t{0});
  packet.Push(std::wstring());
  packet.Push(L"Welcome to " + leader.guild + L".");
  EmporiaBattle::WriteGuildRecord(packet, EmporiaBattle::kJoinable);
}

// A member as the guild's member record holds it: its character, name,
// grade, level and class, where it is (the demo map's ground, or offline),
// its channel and no house.
void PushMemberRecord(Kt::Stream& packet, const DemoCharacter& member, uint8_t grade, bool online) {
  packet.Push(member.guid);
  packet.Push(member.name);
  packet.Push(grade);
  packet.Push(static_cast<uint16_t>(member.level));
  packet.Push(static_cast<uint8_t>(member.classNo));
  packet.Push(online ? kDemoGround : int32_t{0});
  packet.Push(Kt::GUID::NullData());
  // Both arms are int16_t so that the result stays 16 bits wide; with a plain 0 the expression
  // would become an int.
  packet.Push(online ? kDemoChannel : int16_t{0});
  packet.Push(int16_t{0});
  packet.Push(int32_t{0});
}

}  // namespace

// The handlers capture this, so the object has to outlive the table's use of them. A leaving
// session loses just what is keyed by session, its pending invitation and its list; departures,
// joins and ended guilds are keyed by character or guild and stay.
void DemoGuild::Register(WorldPacketTable& table) {
  table.Add(kGuildCommand, [this](WorldStep& step, Kt::Stream& body) { return OnGuild(step, body); });
  table.AddTick([this](WorldStep& step) { OnTick(step); });
  table.AddLeave([this](const Kt::GUID& session) {
    m_kInvitations.erase(session);
    m_kListed.erase(session);
  });
}

// Malformed is returned for a body that is too short or has bytes left over. A well-formed request
// that is refused still counts as Taken.
WorldAnswer DemoGuild::OnGuild(WorldStep& step, Kt::Stream& body) {
  uint8_t command = 0;
  if (!ReadClientValue(body, command)) return WorldAnswer::Malformed;
  if (command == kLeave) return OnLeave(step, body);
  if (command == kKick) return OnKick(step, body);
  if (command == kDestroy) return OnDestroy(step, body);
  if (command == kInviteByGuid || command == kInviteByName) return OnInvite(step, body, command);
  if (command == kInviteAnswer) return OnInviteAnswer(step, body);
  if (!IsAskedOfTheGuild(command)) {
    step.Log("guild command " + std::to_string(command) + " not served on the demo map");
    return WorldAnswer::Taken;
  }
  Kt::GUID guild;
  if (!ReadClientValue(body, guild) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const std::string what = "guild command " + std::to_string(command) + " for " + MB(guild.str());
  // The null test comes first because GuildOf gives a null GUID for a player in no guild, and a
  // null request would otherwise compare equal and reach Answer, which needs a real guild.
  if (guild.IsNull() || guild != GuildOf(step.character)) {
    step.Log(what + " refused: not the player's guild");
    // Of the commands that reach this point, the short record alone has a not-found answer; the
    // others are refused in the log and nothing is sent.
    if (command == kGuildBrief) {
      Kt::Stream answer(kGuildAnswer);
      answer.Push(command);
      answer.Push(kNotFound);
      answer.Push(guild);
      step.Send(std::move(answer));
    }
    return WorldAnswer::Taken;
  }
  step.Log(what);
  Answer(step, command);
  return WorldAnswer::Taken;
}

WorldAnswer DemoGuild::OnLeave(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  const DemoCharacter& player = step.character;
  const Kt::GUID guild = GuildOf(player);
  const std::string who = "guild leave of " + MB(player.name);
  // The null test has to come before Leader is dereferenced. With a guild from GuildOf that is not
  // null, Leader finds a character.
  if (guild.IsNull() || Leader(guild)->guid == player.guid) {
    step.Log(who + " refused: " + (guild.IsNull() ? "in no guild" : "the leader stays"));
    Exit(step, kLeave, kNoRight, player.guid, nullptr);
    return WorldAnswer::Taken;
  }
  // Taking the player out first does not disturb the rest: guild was read before, OthersOnTheMap
  // skips this session anyway, and Leader goes by the account records, so the log can still name
  // the guild.
  TakeOut(player.guid);
  Exit(step, kLeave, kOwnExit, player.guid, nullptr);
  const std::vector<const MapPlayer*> told = OthersOnTheMap(step, guild);
  for (const MapPlayer* member : told) {
    WorldStep to = MapPlayers::StepOf(*member, step);
    Exit(to, kLeave, kMemberExit, player.guid, &player.name);
  }
  step.Log(who + " from " + MB(Leader(guild)->guild) + " (50102 7 1" + SessionNames(told) + ")");
  return WorldAnswer::Taken;
}

WorldAnswer DemoGuild::OnKick(WorldStep& step, Kt::Stream& body) {
  Kt::GUID target;
  if (!ReadClientValue(body, target) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const DemoCharacter& player = step.character;
  const Kt::GUID guild = GuildOf(player);
  if (guild.IsNull() || Leader(guild)->guid != player.guid) {
    step.Log("guild kick of " + MB(target.str()) + " refused: " + MB(player.name) + " leads no guild");
    Exit(step, kKick, kNoRight, target, nullptr);
    return WorldAnswer::Taken;
  }
  if (target == player.guid) {
    step.Log("guild kick of " + MB(player.name) + " refused: the leader stays");
    Exit(step, kKick, kNotYourself, target, nullptr);
    return WorldAnswer::Taken;
  }
  for (const DemoCharacter* member : Members(guild)) {
    if (member->guid != target) continue;
    const std::wstring name = member->name;
    // The list is taken before TakeOut. Afterwards GuildOf would no longer place the target in
    // this guild, and an expelled player on the map would not hear of its own exit.
    const std::vector<const MapPlayer*> told = OthersOnTheMap(step, guild);
    TakeOut(target);
    Exit(step, kKick, kMemberExit, target, &name);
    for (const MapPlayer* other : told) {
      WorldStep to = MapPlayers::StepOf(*other, step);
      // The expelled player gets its exit without a name, the remaining members get the same GUID
      // with the name.
      if (other->character.guid == target) {
        Exit(to, kKick, kOwnExit, target, nullptr);
      } else {
        Exit(to, kKick, kMemberExit, target, &name);
      }
    }
    step.Log("guild kick of " + MB(name) + " by " + MB(player.name) + " (50102 13 3" + SessionNames(told) + ")");
    return WorldAnswer::Taken;
  }
  // A target that is not in the guild is logged only; the leader's client gets no packet for it.
  step.Log("guild kick of " + MB(target.str()) + " refused: no member of " + MB(player.guild));
  return WorldAnswer::Taken;
}

WorldAnswer DemoGuild::OnDestroy(WorldStep& step, Kt::Stream& body) {
  Kt::GUID guild;
  if (!ReadClientValue(body, guild) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const DemoCharacter& player = step.character;
  if (guild.IsNull() || guild != GuildOf(player) || Leader(guild)->guid != player.guid) {
    step.Log("guild destruction of " + MB(guild.str()) + " refused: not led by " + MB(player.name));
    Exit(step, kDestroy, kNoRight, player.guid, nullptr);
    return WorldAnswer::Taken;
  }
  // Collected before the guild goes into m_kEnded, since from then on GuildOf gives null for its
  // members and nobody would be found to tell.
  const std::vector<const MapPlayer*> told = OthersOnTheMap(step, guild);
  m_kEnded.insert(guild);
  Exit(step, kDestroy, kOwnExit, player.guid, nullptr);
  // Each member's client is told the end as its own exit.
  for (const MapPlayer* member : told) {
    WorldStep to = MapPlayers::StepOf(*member, step);
    Exit(to, kDestroy, kOwnExit, member->character.guid, nullptr);
  }
  step.Log("guild " + MB(player.guild) + " destroyed by " + MB(player.name) + " (50102 14 1" + SessionNames(told) +
           ")");
  return WorldAnswer::Taken;
}

// A null name leaves the string out altogether, so the packet ends after the GUID. The handlers
// pass a name only with kMemberExit.
void DemoGuild::Exit(WorldStep& step, uint8_t command, uint8_t result, const Kt::GUID& character,
                     const std::wstring* name) {
  Kt::Stream answer(kGuildAnswer);
  answer.Push(command);
  answer.Push(result);
  answer.Push(character);
  if (name != nullptr) answer.Push(*name);
  step.Send(std::move(answer));
}

std::string DemoGuild::SessionNames(const std::vector<const MapPlayer*>& players) {
  std::string names;
  // The first name brings the opening words and later ones a comma: sessions A and B give "; told
  // to A, B". With no players the result is empty and the log line simply closes.
  for (const MapPlayer* player : players) names += (names.empty() ? "; told to " : ", ") + player->sessionName;
  return names;
}

// Needs a requester who is in a guild, which OnGuild has checked; otherwise Leader could give null
// here and be dereferenced.
void DemoGuild::Answer(WorldStep& step, uint8_t command) {
  const Kt::GUID guild = GuildOf(step.character);
  const std::vector<const DemoCharacter*> members = Members(guild);
  const DemoCharacter& leader = *Leader(guild);
  Kt::Stream answer(kGuildAnswer);
  answer.Push(command);
  answer.Push(kDone);
  if (command == kGuildInfo) {
    PushGuildInfo(answer, guild, leader);
  } else if (command == kMemberList) {
    answer.Push(uint8_t{1});  // one record of grade names
    answer.Push(guild);
    answer.Push(uint8_t{0});
    for (const wchar_t* name : kGradeNames) answer.Push(std::wstring(name));
    answer.Push(uint32_t{0});
    answer.Push(static_cast<int32_t>(members.size()));
    // Asking for the list again starts the record afresh, so it holds exactly the members and
    // online states written into this packet.
    std::map<Kt::GUID, bool>& listed = m_kListed[step.key.SessionGuid];
    listed.clear();
    for (const DemoCharacter* member : members) {
      const bool online = Online(*member);
      answer.Push(member->guid);
      // Comparing addresses works because Members and Leader both point into m_kAccounts rather
      // than to copies.
      PushMemberRecord(answer, *member, member == &leader ? kLeaderGrade : kMemberGrade, online);
      listed[member->guid] = online;
    }
  } else if (command == kApplicantList) {
    answer.Push(int32_t{0});
  } else if (command == kGuildMoney) {
    answer.Push(int64_t{0});  // the demo guild's inventory holds no gold
  } else {
    answer.Push(guild);
    answer.Push(leader.guild);
    answer.Push(uint8_t{0});  // mark
    answer.Push(uint8_t{0});
  }
  step.Send(std::move(answer));
}

// Does nothing for a session until it has asked for the member list. Once its player is in no
// guild the record is dropped, and updates start again only with a new list request.
void DemoGuild::OnTick(WorldStep& step) {
  const auto found = m_kListed.find(step.key.SessionGuid);
  if (found == m_kListed.end()) return;
  const Kt::GUID guild = GuildOf(step.character);
  if (guild.IsNull()) {
    m_kListed.erase(found);
    return;
  }
  const DemoCharacter& leader = *Leader(guild);
  std::map<Kt::GUID, bool>& listed = found->second;
  for (const DemoCharacter* member : Members(guild)) {
    const auto told = listed.find(member->guid);
    const bool online = Online(*member);
    // Members missing from the record are passed over, because their client has not been given
    // them; Join adds newcomers to it. An unchanged state sends nothing, so a member who comes
    // online causes one update, not one each tick.
    if (told == listed.end() || told->second == online) continue;
    told->second = online;
    Kt::Stream update(kGuildAnswer);
    update.Push(kMemberList);
    update.Push(kListUpdate);
    // One record follows, as each changed member gets a packet of its own.
    update.Push(int32_t{1});
    update.Push(member->guid);
    PushMemberRecord(update, *member, member == &leader ? kLeaderGrade : kMemberGrade, online);
    step.Send(std::move(update));
    step.Log("guild member " + MB(member->name) + " told " + (online ? "online" : "offline") + " (50102 2 18)");
  }
}

// Goes through the accounts twice, with joined false and then true, and keeps account order within
// each pass. A character who leaves its account's guild and is invited back is in m_kJoined and so
// moves to the second group. The pointers reach into m_kAccounts and hold only while its vectors
// are not changed.
std::vector<const DemoCharacter*> DemoGuild::Members(const Kt::GUID& guild) const {
  std::vector<const DemoCharacter*> members;
  if (guild.IsNull() || m_kEnded.count(guild) != 0) return members;
  // Those of the accounts' guild first, then those who joined it on the map.
  for (const bool joined : {false, true}) {
    for (const DemoAccount& account : m_kAccounts) {
      for (const DemoCharacter& character : account.characters) {
        if (GuildOf(character) == guild && (m_kJoined.count(character.guid) != 0) == joined) {
          members.push_back(&character);
        }
      }
    }
  }
  return members;
}

// A join on the map counts before a departure, and a departure before the account record. Someone
// of guild A who left it and joined B is in both m_kOut and m_kJoined, and the answer is B. The
// null test before Leader matters because a character without a guild would match a null GUID. A
// result that is not null therefore has a leader and has not ended, which callers use without
// checking again.
Kt::GUID DemoGuild::GuildOf(const DemoCharacter& character) const {
  const auto joined = m_kJoined.find(character.guid);
  const Kt::GUID guild = joined != m_kJoined.end() ? joined->second
                         : m_kOut.count(character.guid) != 0 ? Kt::GUID()
                                                              : character.guildGuid;
  // A guild whose leader's character was deleted is no more either.
  return m_kEnded.count(guild) != 0 || (!guild.IsNull() && Leader(guild) == nullptr) ? Kt::GUID() : guild;
}

std::vector<const MapPlayer*> DemoGuild::OthersOnTheMap(const WorldStep& step, const Kt::GUID& guild) const {
  std::vector<const MapPlayer*> others;
  for (const MapPlayer* player : m_kPlayers.All()) {
    // The step's own player is left out by session, not by character, so the list is the same
    // whether it is taken before or after that player's own guild changes.
    if (player->key.SessionGuid != step.key.SessionGuid && GuildOf(player->character) == guild) {
      others.push_back(player);
    }
  }
  return others;
}

// Both steps are needed. Erasing the join alone would drop a character back into its account's
// guild: one of guild A who joined B and now leaves B must end in none, not in A.
void DemoGuild::TakeOut(const Kt::GUID& character) {
  m_kJoined.erase(character);
  m_kOut.insert(character);
}

// Command 5 carries a name and command 4 a GUID; whichever was not sent stays empty and is not
// used for the lookup or the log.
WorldAnswer DemoGuild::OnInvite(WorldStep& step, Kt::Stream& body, uint8_t command) {
  Kt::GUID guid;
  std::wstring name;
  const bool read = command == kInviteByName ? ReadClientText(body, name) : ReadClientValue(body, guid);
  if (!read || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const MapPlayer* invited = command == kInviteByName ? m_kPlayers.Named(name) : m_kPlayers.OfCharacter(guid);
  const std::string who = "guild invitation of " + (command == kInviteByName ? MB(name) : MB(guid.str()));
  const Kt::GUID guild = GuildOf(step.character);
  uint8_t result = kInvited;
  // The order decides which result is sent when several apply: a player in no guild who names
  // somebody absent gets 12, not 2. Inviting oneself counts as nobody there.
  if (guild.IsNull()) {
    result = kNotAMember;
  } else if (invited == nullptr || invited->character.guid == step.character.guid) {
    result = kNobodyThere;
  } else if (!GuildOf(invited->character).IsNull()) {
    result = kInAGuild;
  }
  if (result != kInvited) {
    step.Log(who + " refused with result " + std::to_string(result));
    Kt::Stream refused(kGuildAnswer);
    refused.Push(kInviteByGuid);  // both invitations are answered as command 4
    refused.Push(result);
    step.Send(std::move(refused));
    return WorldAnswer::Taken;
  }
  // A session holds one invitation at a time. A second one replaces the first, and an answer that
  // names the first inviter is then turned away in OnInviteAnswer. The guild is stored as it is
  // now, so the invitation stays for that guild even if the inviter leaves it.
  m_kInvitations[invited->key.SessionGuid] = Invitation{step.character.guid, step.key.SessionGuid, guild};
  Kt::Stream asked(kGuildAnswer);
  asked.Push(kInviteByGuid);
  asked.Push(kInvited);
  asked.Push(step.character.name);
  asked.Push(step.character.guid);
  asked.Push(Leader(guild)->guild);
  MapPlayers::StepOf(*invited, step).Send(std::move(asked));
  step.Log(who + " sent to " + invited->sessionName + " (50102 4)");
  return WorldAnswer::Taken;
}

WorldAnswer DemoGuild::OnInviteAnswer(WorldStep& step, Kt::Stream& body) {
  Kt::GUID inviter;
  uint8_t answer = 0;
  if (!ReadClientValue(body, inviter) || !ReadClientValue(body, answer) || !AtBodyEnd(body) || answer > 1) {
    return WorldAnswer::Malformed;
  }
  const std::string what = std::string("guild invitation answered ") + (answer != 0 ? "yes" : "no");
  const auto invitation = m_kInvitations.find(step.key.SessionGuid);
  // The client's answer has to name the inviter on record, so a late answer to a replaced
  // invitation cannot accept the newer one.
  if (invitation == m_kInvitations.end() || invitation->second.inviter != inviter) {
    step.Log(what + ": no invitation of " + MB(inviter.str()));
    return WorldAnswer::Taken;
  }
  // Copied because erasing ends the iterator. The invitation is used up by this answer whether it
  // leads to a join or not.
  const Invitation asked = invitation->second;
  m_kInvitations.erase(invitation);
  if (answer == 0) {
    const MapPlayer* from = m_kPlayers.OfSession(asked.inviterSession);
    // The inviter may have left the map in the meantime; then there is no session to send the
    // refusal to.
    if (from != nullptr) {
      Kt::Stream declined(kGuildAnswer);
      declined.Push(kInviteAnswer);
      declined.Push(kDeclined);
      MapPlayers::StepOf(*from, step).Send(std::move(declined));
    }
    step.Log(what + ": the inviter told (50102 6 2)");
    return WorldAnswer::Taken;
  }
  // Time passes between invitation and answer, so what OnInvite checked is checked again: the
  // player may have joined elsewhere, and the guild may have ended or lost its last account
  // character.
  if (!GuildOf(step.character).IsNull()) {
    step.Log(what + " refused: in a guild already");
    return WorldAnswer::Taken;
  }
  if (m_kEnded.count(asked.guild) != 0 || Leader(asked.guild) == nullptr) {
    step.Log(what + " refused: the guild is no more");
    return WorldAnswer::Taken;
  }
  Join(step, asked.guild);
  return WorldAnswer::Taken;
}

// The joiner is told its guild's short record; the other members on the
// map, the new member, whom their lists hold from then on.
void DemoGuild::Join(WorldStep& step, const Kt::GUID& guild) {
  // Join relies on OnInviteAnswer having found a leader and a player without a guild; it checks
  // neither itself.
  const DemoCharacter& leader = *Leader(guild);
  const std::vector<const MapPlayer*> told = OthersOnTheMap(step, guild);
  m_kJoined[step.character.guid] = guild;
  Kt::Stream joined(kGuildAnswer);
  joined.Push(kInviteAnswer);
  joined.Push(kDone);
  joined.Push(step.character.guid);
  joined.Push(guild);
  joined.Push(leader.guild);
  joined.Push(uint8_t{0});  // mark
  joined.Push(uint8_t{0});
  step.Send(std::move(joined));
  for (const MapPlayer* member : told) {
    Kt::Stream added(kGuildAnswer);
    added.Push(kInviteAnswer);
    added.Push(kNewMember);
    PushMemberRecord(added, step.character, kMemberGrade, true);
    MapPlayers::StepOf(*member, step).Send(std::move(added));
    const auto listed = m_kListed.find(member->key.SessionGuid);
    // Only sessions that asked for the list have a record. The newcomer goes in as online,
    // matching the packet just sent, so OnTick stays quiet until that player leaves the map.
    if (listed != m_kListed.end()) listed->second[step.character.guid] = true;
  }
  step.Log("guild " + MB(leader.guild) + " joined by " + MB(step.character.name) + " (50102 6 1, 6 3" +
           SessionNames(told) + ")");
}

// Works on a copy, so the account record keeps its first guild. GUID and name are set together,
// which keeps the name from outliving a guild that was left.
DemoCharacter DemoGuild::Entering(const DemoCharacter& character) const {
  DemoCharacter entering = character;
  entering.guildGuid = GuildOf(character);
  entering.guild = entering.guildGuid.IsNull() ? std::wstring() : Leader(entering.guildGuid)->guild;
  return entering;
}

// Goes by the account records alone and ignores m_kOut and m_kJoined, so the first character in
// account order with this guildGuid leads it, and somebody who joined on the map does not. Callers
// rule out a null GUID first, as it would match a character without a guild.
const DemoCharacter* DemoGuild::Leader(const Kt::GUID& guild) const {
  for (const DemoAccount& account : m_kAccounts) {
    for (const DemoCharacter& character : account.characters) {
      if (character.guildGuid == guild) return &character;
    }
  }
  return nullptr;
}

}  // namespace testserver
