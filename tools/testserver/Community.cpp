#include "tools/testserver/Community.h"

#include "base/text/TextConvert.h"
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

// A friend as the notices tell one: in no group, no home; online on a
// map (its number), or offline and nowhere (0).
void PushFriend(Kt::Stream& packet, const DemoCharacter& character, uint32_t mapNo) {
  packet.Push(std::wstring());
  packet.Push(character.guid);
  packet.Push(uint8_t{0});
  packet.Push(character.name);
  packet.Push(int16_t{0});
  packet.Push(int32_t{0});
  packet.Push(mapNo != 0 ? Community::kOnline : Community::kOffline);
  packet.Push(mapNo);
  packet.Push(Kt::GUID::NullData());
  packet.Push(character.classNo);
  packet.Push(character.level);
  packet.Push(int16_t{0});
}

}  // namespace

void Community::Register(WorldPacketTable& table) {
  table.Add(kFriendCommand, [this](WorldStep& step, Kt::Stream& body) { return OnFriend(step, body); });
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
  const bool walking = !m_kWalker.IsNull() && found->guid == m_kWalker;
  PushFriend(notice, *found, walking ? kDemoMapNo : 0);
  step.Send(std::move(notice));
  step.Log("friend " + MB(found->name) + (walking ? " told online on map 1" : " told offline"));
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

}  // namespace testserver
