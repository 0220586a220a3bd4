#include "tools/testserver/Community.h"

#include <array>

#include "base/text/TextConvert.h"
#include "tools/testserver/EmporiaBattle.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint8_t kAddByName = 2;
constexpr uint8_t kLinkStatusChange = 9;
constexpr uint8_t kAddAnswer = 1;
constexpr uint8_t kDone = 1;
// A friend entry with both names empty.
constexpr uint32_t kFriendEntryBytes = 62;

constexpr uint8_t kMemberList = 2;
constexpr uint8_t kGuildInfo = 3;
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

struct FriendEntry {
  std::wstring group;
  Kt::GUID guid;
  uint8_t flags = 0;
  std::wstring name;
};

bool ReadFriendEntry(Kt::Stream& body, FriendEntry& entry) {
  int16_t town = 0;
  int32_t house = 0;
  uint8_t link = 0;
  uint32_t ground = 0;
  Kt::GUID groundGuid;
  int32_t classNo = 0, level = 0;
  int16_t channel = 0;
  return ReadClientText(body, entry.group) && ReadClientValue(body, entry.guid) &&
         ReadClientValue(body, entry.flags) && ReadClientText(body, entry.name) && ReadClientValue(body, town) &&
         ReadClientValue(body, house) && ReadClientValue(body, link) && ReadClientValue(body, ground) &&
         ReadClientValue(body, groundGuid) && ReadClientValue(body, classNo) && ReadClientValue(body, level) &&
         ReadClientValue(body, channel);
}

bool IsListCommand(uint8_t command) {
  switch (command) {
    case 1: case 2: case 4: case 5: case 6: case 8: case 10: case 12:
      return true;
    default:
      return false;
  }
}

// A friend as the notices tell one: in no group, no home, nowhere.
void PushFriend(Kt::Stream& packet, const DemoCharacter& character) {
  packet.Push(std::wstring());
  packet.Push(character.guid);
  packet.Push(uint8_t{0});
  packet.Push(character.name);
  packet.Push(int16_t{0});
  packet.Push(int32_t{0});
  packet.Push(Community::kOffline);
  packet.Push(uint32_t{0});
  packet.Push(Kt::GUID::NullData());
  packet.Push(character.classNo);
  packet.Push(character.level);
  packet.Push(int16_t{0});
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

void Community::Register(WorldPacketTable& table) {
  table.Add(kFriendCommand, [this](WorldStep& step, Kt::Stream& body) { return OnFriend(step, body); });
  table.Add(kGuildCommand, [this](WorldStep& step, Kt::Stream& body) { return OnGuild(step, body); });
}

WorldAnswer Community::OnFriend(WorldStep& step, Kt::Stream& body) {
  uint8_t command = 0;
  if (!ReadClientValue(body, command)) return WorldAnswer::Malformed;
  if (command == kLinkStatusChange) {
    uint8_t status = 0;
    if (!ReadClientValue(body, status) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
    step.Log("friend link status " + std::to_string(status) + " not served on the demo map");
    return WorldAnswer::Taken;
  }
  uint32_t count = 0;
  if (!IsListCommand(command) || !ReadClientValue(body, count) || count > body.RemainSize() / kFriendEntryBytes) {
    return WorldAnswer::Malformed;
  }
  std::vector<FriendEntry> entries(count);
  for (FriendEntry& entry : entries) {
    if (!ReadFriendEntry(body, entry)) return WorldAnswer::Malformed;
  }
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  if (command != kAddByName || entries.size() != 1) {
    step.Log("friend command " + std::to_string(command) + " of " + std::to_string(count) +
             " entries not served on the demo map");
    return WorldAnswer::Taken;
  }
  AddFriend(step, entries.front().name);
  return WorldAnswer::Taken;
}

void Community::AddFriend(WorldStep& step, const std::wstring& name) const {
  step.Log("friend add by name \"" + MB(name) + "\"");
  const DemoCharacter* found = FindCharacter(name);
  if (found == nullptr || found->guid == step.character.guid) {
    step.Log("friend " + MB(name) + " refused: " + (found == nullptr ? "no demo character" : "the player") +
             " of that name");
    return;
  }
  Kt::Stream notice(kFriendNotice);
  notice.Push(kAddAnswer);
  notice.Push(kDone);
  notice.Push(uint32_t{1});
  PushFriend(notice, *found);
  step.Send(std::move(notice));
}

const DemoCharacter* Community::FindCharacter(const std::wstring& name) const {
  const std::wstring folded = FoldCase(name);
  for (const DemoAccount& account : m_kAccounts) {
    for (const DemoCharacter& character : account.characters) {
      if (FoldCase(character.name) == folded) return &character;
    }
  }
  return nullptr;
}

WorldAnswer Community::OnGuild(WorldStep& step, Kt::Stream& body) {
  uint8_t command = 0;
  if (!ReadClientValue(body, command)) return WorldAnswer::Malformed;
  if (command != kMemberList && command != kGuildInfo && command != kGuildBrief && command != kApplicantList &&
      command != kGuildMoney) {
    step.Log("guild command " + std::to_string(command) + " not served on the demo map");
    return WorldAnswer::Taken;
  }
  Kt::GUID guild;
  if (!ReadClientValue(body, guild) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const std::string what = "guild command " + std::to_string(command) + " for " + MB(guild.str());
  if (guild.IsNull() || guild != step.character.guildGuid || GuildMembers(guild).empty()) {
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
  AnswerGuild(step, command);
  return WorldAnswer::Taken;
}

void Community::AnswerGuild(WorldStep& step, uint8_t command) const {
  const Kt::GUID& guild = step.character.guildGuid;
  const std::vector<const DemoCharacter*> members = GuildMembers(guild);
  const DemoCharacter& leader = *members.front();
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

std::vector<const DemoCharacter*> Community::GuildMembers(const Kt::GUID& guild) const {
  std::vector<const DemoCharacter*> members;
  for (const DemoAccount& account : m_kAccounts) {
    for (const DemoCharacter& character : account.characters) {
      if (character.guildGuid == guild) members.push_back(&character);
    }
  }
  return members;
}

}  // namespace testserver
