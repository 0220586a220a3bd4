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
constexpr const wchar_t* kGradeNames[] = {L"Leader", L"Officer", L"Member", L"Novice", L"Recruit"};
constexpr size_t kSkillBlockBytes = 200;
constexpr size_t kInventoryTypes = 20;
constexpr size_t kMercenaryBytes = 16;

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

void PushMember(Kt::Stream& packet, const DemoCharacter& member, uint8_t grade, bool online) {
  packet.Push(member.guid);
  packet.Push(member.guid);
  packet.Push(member.name);
  packet.Push(grade);
  packet.Push(static_cast<uint16_t>(member.level));
  packet.Push(static_cast<uint8_t>(member.classNo));
  packet.Push(online ? kDemoGround : int32_t{0});
  packet.Push(Kt::GUID::NullData());
  packet.Push(online ? kDemoChannel : int16_t{0});
  packet.Push(int16_t{0});
  packet.Push(int32_t{0});
}

}  // namespace

void DemoGuild::Register(WorldPacketTable& table) {
  table.Add(kGuildCommand, [this](WorldStep& step, Kt::Stream& body) { return OnGuild(step, body); });
  table.AddLeave([this](const Kt::GUID& session) {
    m_kChanges.erase(session);
    m_kInvitations.erase(session);
    m_kJoined.erase(session);
  });
}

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
  if (guild.IsNull() || guild != GuildOf(step) || Members(step).empty()) {
    step.Log(what + " refused: not the player's guild");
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
  const std::vector<const DemoCharacter*> members = Members(step);
  const std::string who = "guild leave of " + MB(player.name);
  if (members.empty() || members.front()->guid == player.guid) {
    step.Log(who + " refused: " + (members.empty() ? "in no guild" : "the leader stays"));
    Exit(step, kLeave, kNoRight, player.guid, nullptr);
    return WorldAnswer::Taken;
  }
  m_kChanges[step.key.SessionGuid].out.insert(player.guid);
  step.Log(who + " from " + MB(player.guild));
  Exit(step, kLeave, kOwnExit, player.guid, nullptr);
  return WorldAnswer::Taken;
}

WorldAnswer DemoGuild::OnKick(WorldStep& step, Kt::Stream& body) {
  Kt::GUID target;
  if (!ReadClientValue(body, target) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const DemoCharacter& player = step.character;
  const std::vector<const DemoCharacter*> members = Members(step);
  if (members.empty() || members.front()->guid != player.guid) {
    step.Log("guild kick of " + MB(target.str()) + " refused: " + MB(player.name) + " leads no guild");
    Exit(step, kKick, kNoRight, target, nullptr);
    return WorldAnswer::Taken;
  }
  if (target == player.guid) {
    step.Log("guild kick of " + MB(player.name) + " refused: the leader stays");
    Exit(step, kKick, kNotYourself, target, nullptr);
    return WorldAnswer::Taken;
  }
  for (const DemoCharacter* member : members) {
    if (member->guid != target) continue;
    m_kChanges[step.key.SessionGuid].out.insert(target);
    step.Log("guild kick of " + MB(member->name) + " by " + MB(player.name));
    Exit(step, kKick, kMemberExit, target, &member->name);
    return WorldAnswer::Taken;
  }
  step.Log("guild kick of " + MB(target.str()) + " refused: no member of " + MB(player.guild));
  return WorldAnswer::Taken;
}

WorldAnswer DemoGuild::OnDestroy(WorldStep& step, Kt::Stream& body) {
  Kt::GUID guild;
  if (!ReadClientValue(body, guild) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const DemoCharacter& player = step.character;
  const std::vector<const DemoCharacter*> members = Members(step);
  if (guild.IsNull() || guild != GuildOf(step) || members.empty() || members.front()->guid != player.guid) {
    step.Log("guild destruction of " + MB(guild.str()) + " refused: not led by " + MB(player.name));
    Exit(step, kDestroy, kNoRight, player.guid, nullptr);
    return WorldAnswer::Taken;
  }
  m_kChanges[step.key.SessionGuid].ended = true;
  step.Log("guild " + MB(player.guild) + " destroyed by " + MB(player.name));
  Exit(step, kDestroy, kOwnExit, player.guid, nullptr);
  return WorldAnswer::Taken;
}

void DemoGuild::Exit(WorldStep& step, uint8_t command, uint8_t result, const Kt::GUID& character,
                     const std::wstring* name) {
  Kt::Stream answer(kGuildAnswer);
  answer.Push(command);
  answer.Push(result);
  answer.Push(character);
  if (name != nullptr) answer.Push(*name);
  step.Send(std::move(answer));
}

void DemoGuild::Answer(WorldStep& step, uint8_t command) const {
  const Kt::GUID guild = GuildOf(step);
  const std::vector<const DemoCharacter*> members = Members(step);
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
    for (const DemoCharacter* member : members) {
      PushMember(answer, *member, member == &leader ? kLeaderGrade : kMemberGrade,
                 member->guid == step.character.guid);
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

std::vector<const DemoCharacter*> DemoGuild::Members(const WorldStep& step) const {
  const Kt::GUID guild = GuildOf(step);
  std::vector<const DemoCharacter*> members;
  if (guild.IsNull()) return members;
  const auto changed = m_kChanges.find(step.key.SessionGuid);
  const Changes none;
  const Changes& changes = changed != m_kChanges.end() ? changed->second : none;
  for (const DemoAccount& account : m_kAccounts) {
    for (const DemoCharacter& character : account.characters) {
      if (character.guildGuid == guild && changes.out.count(character.guid) == 0) members.push_back(&character);
    }
  }
  // Then those who joined it on the map.
  for (const auto& [session, joined] : m_kJoined) {
    const MapPlayer* player = m_kPlayers.OfSession(session);
    if (joined == guild && player != nullptr && changes.out.count(player->character.guid) == 0) {
      members.push_back(&player->character);
    }
  }
  return members;
}

Kt::GUID DemoGuild::GuildOf(const Kt::GUID& session, const DemoCharacter& character) const {
  const auto changed = m_kChanges.find(session);
  if (changed != m_kChanges.end() && (changed->second.ended || changed->second.out.count(character.guid) != 0)) {
    return Kt::GUID();
  }
  const auto joined = m_kJoined.find(session);
  return joined != m_kJoined.end() ? joined->second : character.guildGuid;
}

WorldAnswer DemoGuild::OnInvite(WorldStep& step, Kt::Stream& body, uint8_t command) {
  Kt::GUID guid;
  std::wstring name;
  const bool read = command == kInviteByName ? ReadClientText(body, name) : ReadClientValue(body, guid);
  if (!read || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const MapPlayer* invited = command == kInviteByName ? m_kPlayers.Named(name) : m_kPlayers.OfCharacter(guid);
  const std::string who = "guild invitation of " + (command == kInviteByName ? MB(name) : MB(guid.str()));
  const Kt::GUID guild = GuildOf(step);
  uint8_t result = kInvited;
  if (guild.IsNull() || Members(step).empty()) {
    result = kNotAMember;
  } else if (invited == nullptr || invited->character.guid == step.character.guid) {
    result = kNobodyThere;
  } else if (!GuildOf(invited->key.SessionGuid, invited->character).IsNull()) {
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
  if (invitation == m_kInvitations.end() || invitation->second.inviter != inviter) {
    step.Log(what + ": no invitation of " + MB(inviter.str()));
    return WorldAnswer::Taken;
  }
  const Invitation asked = invitation->second;
  m_kInvitations.erase(invitation);
  if (answer == 0) {
    const MapPlayer* from = m_kPlayers.OfSession(asked.inviterSession);
    if (from != nullptr) {
      Kt::Stream declined(kGuildAnswer);
      declined.Push(kInviteAnswer);
      declined.Push(kDeclined);
      MapPlayers::StepOf(*from, step).Send(std::move(declined));
    }
    step.Log(what + ": the inviter told (50102 6 2)");
    return WorldAnswer::Taken;
  }
  if (!GuildOf(step).IsNull()) {
    step.Log(what + " refused: in a guild already");
    return WorldAnswer::Taken;
  }
  Join(step, asked.guild);
  return WorldAnswer::Taken;
}

// The joiner is told its guild's short record; the members on the map, as
// their sessions have the guild, the new member.
void DemoGuild::Join(WorldStep& step, const Kt::GUID& guild) {
  const DemoCharacter& leader = *Leader(guild);
  m_kJoined[step.key.SessionGuid] = guild;
  Kt::Stream joined(kGuildAnswer);
  joined.Push(kInviteAnswer);
  joined.Push(kDone);
  joined.Push(step.character.guid);
  joined.Push(guild);
  joined.Push(leader.guild);
  joined.Push(uint8_t{0});  // mark
  joined.Push(uint8_t{0});
  step.Send(std::move(joined));
  for (const MapPlayer* member : m_kPlayers.All()) {
    if (member->key.SessionGuid == step.key.SessionGuid ||
        GuildOf(member->key.SessionGuid, member->character) != guild) {
      continue;
    }
    Kt::Stream added(kGuildAnswer);
    added.Push(kInviteAnswer);
    added.Push(kNewMember);
    PushMember(added, step.character, kMemberGrade, true);
    MapPlayers::StepOf(*member, step).Send(std::move(added));
  }
  step.Log("guild " + MB(leader.guild) + " joined by " + MB(step.character.name) + " (50102 6 1, 6 3)");
}

const DemoCharacter* DemoGuild::Leader(const Kt::GUID& guild) const {
  for (const DemoAccount& account : m_kAccounts) {
    for (const DemoCharacter& character : account.characters) {
      if (character.guildGuid == guild) return &character;
    }
  }
  return nullptr;
}

}  // namespace testserver
