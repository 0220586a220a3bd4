/*
 * Handles the client's friend command and sends the notices that answer it. OnFriend checks the
 * whole body first, then hands a single-entry add to AddFriend and a single-entry accept or reject
 * to Answer; other well-formed commands are just logged. AddFriend answers at once for a character
 * nobody plays, and otherwise Ask files a request in m_kRequests, which the asked player's later
 * Answer uses up. A leaving session takes the requests made to it along; those it made to others
 * stay filed, so Answer checks that the asker is still there.
 */
#include "tools/testserver/Community.h"

#include "base/text/TextConvert.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint8_t kAddByName = 2;
constexpr uint8_t kAccept = 5;
constexpr uint8_t kReject = 6;
constexpr uint8_t kFriendGone = 8;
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

// The fields run in the order PushFriend writes them. Only group, GUID, flags and name are kept;
// the rest is read to reach the next entry, and the first failed read ends the chain with false.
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

// Commands whose body is a count and that many entries. Being listed means being parsed, not
// served; a command outside the list, apart from the link status, makes the body malformed.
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
void PushFriend(Kt::Stream& packet, const DemoCharacter& character, uint32_t mapNo, uint8_t flags = 0) {
  packet.Push(std::wstring());
  packet.Push(character.guid);
  packet.Push(flags);
  packet.Push(character.name);
  packet.Push(int16_t{0});
  packet.Push(int32_t{0});
  // Link state and map number both come from mapNo, so they cannot disagree: 1 gives online on map
  // 1, 0 gives offline and map 0.
  packet.Push(mapNo != 0 ? Community::kOnline : Community::kOffline);
  packet.Push(mapNo);
  packet.Push(Kt::GUID::NullData());
  packet.Push(character.classNo);
  packet.Push(character.level);
  packet.Push(int16_t{0});
}

// One friend entry in a notice of the command.
Kt::Stream FriendNotice(uint8_t command, const DemoCharacter& character, uint32_t mapNo, uint8_t flags = 0) {
  Kt::Stream notice(kFriendNotice);
  notice.Push(command);
  notice.Push(kDone);
  notice.Push(uint32_t{1});
  PushFriend(notice, character, mapNo, flags);
  return notice;
}

}  // namespace

void Community::Register(WorldPacketTable& table) {
  table.Add(kFriendCommand, [this](WorldStep& step, Kt::Stream& body) { return OnFriend(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kRequests.erase(session); });
}

WorldAnswer Community::OnFriend(WorldStep& step, Kt::Stream& body) {
  uint8_t command = 0;
  if (!ReadClientValue(body, command)) return WorldAnswer::Malformed;
  // Handled ahead of the count because its body is one status byte without entries.
  if (command == kLinkStatusChange) {
    uint8_t status = 0;
    if (!ReadClientValue(body, status) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
    step.Log("friend link status " + std::to_string(status) + " not served on the demo map");
    return WorldAnswer::Taken;
  }
  uint32_t count = 0;
  // The count is held against the bytes left before the vector is sized by it: 130 bytes allow at
  // most 2 entries, as 130 / 62 is 2. A count of 0 passes and ends in the log line below.
  if (!IsListCommand(command) || !ReadClientValue(body, count) || count > body.RemainSize() / kFriendEntryBytes) {
    return WorldAnswer::Malformed;
  }
  std::vector<FriendEntry> entries(count);
  for (FriendEntry& entry : entries) {
    if (!ReadFriendEntry(body, entry)) return WorldAnswer::Malformed;
  }
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  if ((command == kAccept || command == kReject) && entries.size() == 1) {
    Answer(step, command, entries.front().guid);
    return WorldAnswer::Taken;
  }
  if (command != kAddByName || entries.size() != 1) {
    step.Log("friend command " + std::to_string(command) + " of " + std::to_string(count) +
             " entries not served on the demo map");
    return WorldAnswer::Taken;
  }
  AddFriend(step, entries.front().name);
  return WorldAnswer::Taken;
}

void Community::AddFriend(WorldStep& step, const std::wstring& name) {
  step.Log("friend add by name \"" + MB(name) + "\"");
  const DemoCharacter* found = FindCharacterNamed(m_kAccounts, name);
  if (found == nullptr || found->guid == step.character.guid) {
    step.Log("friend " + MB(name) + " refused: " + (found == nullptr ? "no demo character" : "the player") +
             " of that name");
    return;
  }
  const MapPlayer* played = m_kPlayers.OfCharacter(found->guid);
  if (played != nullptr) {
    Ask(step, *played);
    return;
  }
  // The null test keeps a walker that was never set from matching a character.
  const bool walking = !m_kWalker.IsNull() && found->guid == m_kWalker;
  step.Send(FriendNotice(kAddAnswer, *found, walking ? kDemoMapNo : 0));
  step.Log("friend " + MB(found->name) + (walking ? " told online on map 1" : " told offline"));
}

void Community::Ask(WorldStep& step, const MapPlayer& asked) {
  // Keyed by the asker's character within the asked session, so asking again overwrites the one
  // entry instead of adding a second. The asker's session is kept so that Answer can find the way
  // back.
  m_kRequests[asked.key.SessionGuid][step.character.guid] = step.key.SessionGuid;
  step.Send(FriendNotice(kAddAnswer, asked.character, kDemoMapNo, kAccepter));
  MapPlayers::StepOf(asked, step).Send(FriendNotice(kAddAnswer, step.character, kDemoMapNo, kRequester));
  step.Log("friend " + MB(asked.character.name) + " of " + asked.sessionName + " asked (50007 1)");
}

// The asked player's answer, by the asker's entry.
void Community::Answer(WorldStep& step, uint8_t command, const Kt::GUID& asker) {
  const std::string what = std::string("friend request ") + (command == kAccept ? "accepted" : "rejected");
  std::map<Kt::GUID, Kt::GUID>& requests = m_kRequests[step.key.SessionGuid];
  const auto request = requests.find(asker);
  if (request == requests.end()) {
    step.Log(what + ": no request of " + MB(asker.str()) + " waits");
    return;
  }
  // Looked up before the erase, which ends the iterator. The request is spent even when the asker
  // turns out to be gone.
  const MapPlayer* from = m_kPlayers.OfSession(request->second);
  requests.erase(request);
  // The session may be off the map or playing another character by now; the GUID must still be the
  // one that asked.
  if (from == nullptr || from->character.guid != asker) {
    step.Log(what + ": the asker left the map");
    return;
  }
  WorldStep to = MapPlayers::StepOf(*from, step);
  if (command == kAccept) {
    step.Send(FriendNotice(kAddAnswer, from->character, kDemoMapNo));
    to.Send(FriendNotice(kAddAnswer, step.character, kDemoMapNo));
    // Unlike FriendNotice this carries no entry count: the name follows the result byte directly.
    Kt::Stream accepted(kFriendNotice);
    accepted.Push(kAccept);
    accepted.Push(kDone);
    accepted.Push(step.character.name);
    to.Send(std::move(accepted));
    step.Log(what + ": " + MB(from->character.name) + " and " + MB(step.character.name) + " are friends (50007 1, 5)");
    return;
  }
  // The rejecting player gets a full friend entry, while the asker gets only the GUID and name.
  step.Send(FriendNotice(kFriendGone, from->character, kDemoMapNo));
  Kt::Stream rejected(kFriendNotice);
  rejected.Push(kReject);
  rejected.Push(kDone);
  rejected.Push(step.character.guid);
  rejected.Push(step.character.name);
  to.Send(std::move(rejected));
  step.Log(what + ": " + MB(from->character.name) + " told (50007 6, 8)");
}

}  // namespace testserver
