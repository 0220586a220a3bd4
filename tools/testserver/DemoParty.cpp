/*
 * Answers the demo map's party packets and keeps the state behind them in maps that have to agree.
 * A party lives in m_kParties under its master's session; a played member also stands in that
 * party's playing map and has an m_kMembership entry leading back to the master's session. OnJoin
 * either adds a scripted character at once or stores an invitation, which OnAnswer later uses up.
 * A player leaving the map erases only the entries under that player's own session, and OnTick
 * settles what the others still hold. PartyOf decides whether a session is in a party, and Others
 * finds the players to tell.
 */
#include "tools/testserver/DemoParty.h"

#include <algorithm>
#include <utility>

#include "base/text/TextConvert.h"
#include "rules/party/tagPartyMember.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint8_t kByGuid = 1;
constexpr uint8_t kByName = 2;
constexpr uint8_t kYes = 1;
// Both rates in a member record are set to this, so kInvitedHitPoints, 7500, stands for three
// quarters.
constexpr uint16_t kFullRate = 10000;

// The party option as the client writes it: two words, the title, four
// words and the state byte.
bool SkipOption(Kt::Stream& body) {
  // The values read here are thrown away: the reads only prove the fields are present and move the
  // read position, from which OnCreate cuts out the raw bytes.
  uint32_t word = 0;
  uint8_t state = 0;
  bool read = ReadClientValue(body, word) && ReadClientValue(body, word) && SkipClientText(body);
  // Once a read has failed, the && skips the remaining ones.
  for (int i = 0; i < 4; ++i) read = read && ReadClientValue(body, word);
  return read && ReadClientValue(body, state);
}

// A member on the demo map's ground, at full hit points and mana.
tagPartyMember MemberOf(const DemoCharacter& character) {
  tagPartyMember member;
  member.CharGuid = character.guid;
  member.Level = static_cast<uint16_t>(character.level);
  member.HP = kFullRate;
  member.MP = kFullRate;
  member.Class = character.classNo;
  member.Name = character.name;
  return member;
}

Kt::Stream MemberLeft(const Kt::GUID& character) {
  Kt::Stream left(kPartyMemberLeft);
  left.Push(character);
  left.Push(uint8_t{0});  // the master stays
  return left;
}

}  // namespace

// Copies the characters of the accounts not marked playable. The list is not changed afterwards,
// so the pointers FindInvitable gives out stay valid. The players are held by reference and must
// outlive this object.
DemoParty::DemoParty(const std::vector<DemoAccount>& accounts, const MapPlayers& players) : m_kPlayers(players) {
  for (const DemoAccount& account : accounts) {
    if (!account.playable) m_kInvitable.insert(m_kInvitable.end(), account.characters.begin(), account.characters.end());
  }
}

// The handlers capture this, so the object must stay in place for as long as the table may call
// them.
void DemoParty::Register(WorldPacketTable& table) {
  table.Add(kCreateParty, [this](WorldStep& step, Kt::Stream& body) { return OnCreate(step, body); });
  table.Add(kJoinParty, [this](WorldStep& step, Kt::Stream& body) { return OnJoin(step, body); });
  table.Add(kInvitationAnswer, [this](WorldStep& step, Kt::Stream& body) { return OnAnswer(step, body); });
  table.Add(kLeaveParty, [this](WorldStep& step, Kt::Stream& body) { return OnLeave(step, body); });
  table.Add(kPartyInfoRequest, [this](WorldStep& step, Kt::Stream& body) { return OnInfo(step, body); });
  table.AddTick([this](WorldStep& step) { OnTick(step); });
  // Only entries under the leaver's own session go here. A member of the leaver's party keeps a
  // membership without a party, and a master keeps the leaver in playing, until OnTick finds them.
  table.AddLeave([this](const Kt::GUID& session) {
    m_kParties.erase(session);
    m_kMembership.erase(session);
    m_kInvitations.erase(session);
  });
}

void DemoParty::Refuse(WorldStep& step, uint16_t type, uint32_t result, const std::string& why) {
  step.Log(why + "; " + std::to_string(type) + " " + std::to_string(result) + " sent");
  Kt::Stream answer(type);
  answer.Push(result);
  step.Send(std::move(answer));
}

WorldAnswer DemoParty::OnCreate(WorldStep& step, Kt::Stream& body) {
  Party party;
  if (!ReadClientText(body, party.name)) return WorldAnswer::Malformed;
  // Marks where the option starts, right after the name, so that its bytes can be copied once
  // SkipOption has found the end.
  const uint32_t optionAt = body.RdPos();
  if (!SkipOption(body) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("party create \"" + MB(party.name) + "\"");
  // Must come before the store below: m_kParties holds one party per session, and a second one
  // would overwrite the first.
  if (PartyOf(step.key.SessionGuid) != nullptr) {
    Refuse(step, kCreatePartyAnswer, kAlreadyInParty, "party create refused: in a party already");
    return WorldAnswer::Taken;
  }
  // Keeps the option unparsed so it can be sent back byte for byte. If the name ends at position
  // 20 and the option at 60, bytes 20 to 59 are kept, 40 in all.
  party.option.assign(body.Data().begin() + optionAt, body.Data().begin() + body.RdPos());
  party.guid.Generate();
  party.master = step.character.guid;
  Kt::Stream joined(kPartyJoined);
  joined.Push(party.guid);
  joined.Push(kJoined);
  // The count covers the master alone, and one member record follows. Join writes the same packet
  // with more records, so the field order of the two must stay the same.
  joined.Push(uint8_t{1});
  MemberOf(step.character).WriteToPacket(joined);
  joined.Push(party.name);
  joined.Push(step.character.guid);
  joined.Push(party.option.data(), party.option.size());
  step.Send(std::move(joined));
  m_kParties[step.key.SessionGuid] = party;
  return WorldAnswer::Taken;
}

// An empty name switches the search to the GUID; otherwise the GUID is ignored and both names are
// case-folded before they are compared. The pointer leads into m_kInvitable.
const DemoCharacter* DemoParty::FindInvitable(const std::wstring& name, const Kt::GUID& guid) const {
  for (const DemoCharacter& character : m_kInvitable) {
    if (name.empty() ? character.guid == guid : FoldCase(character.name) == FoldCase(name)) return &character;
  }
  return nullptr;
}

WorldAnswer DemoParty::OnJoin(WorldStep& step, Kt::Stream& body) {
  uint8_t kind = 0;
  std::wstring name;
  Kt::GUID guid;
  // The kind decides which field follows: a text for 2, a GUID for 1. Any other kind makes the
  // body malformed.
  if (!ReadClientValue(body, kind) ||
      !(kind == kByName ? ReadClientText(body, name) : kind == kByGuid && ReadClientValue(body, guid)) ||
      !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const std::string who = kind == kByName ? MB(name) : MB(guid.str());
  step.Log("party invite " + who);
  const auto party = m_kParties.find(step.key.SessionGuid);
  const DemoCharacter* scripted = FindInvitable(name, guid);
  const MapPlayer* player = kind == kByName ? m_kPlayers.Named(name) : m_kPlayers.OfCharacter(guid);
  // A scripted character takes precedence over a player who matches too. Players who invite
  // themselves count as nobody, which also keeps the master out of the member check below.
  if (scripted != nullptr || (player != nullptr && player->character.guid == step.character.guid)) player = nullptr;
  if (party == m_kParties.end() || (scripted == nullptr && player == nullptr)) {
    Refuse(step, kJoinPartyAnswer, kNobodyToInvite,
           "party invite of " + who + " refused: " +
               (scripted == nullptr && player == nullptr ? "nobody to invite" : "in no party"));
    return WorldAnswer::Taken;
  }
  const std::vector<DemoCharacter>& members = party->second.members;
  // One GUID for both sorts of invited character, since members holds scripted and played ones
  // alike.
  const Kt::GUID invited = scripted != nullptr ? scripted->guid : player->character.guid;
  const bool member = std::any_of(members.begin(), members.end(),
                                  [&](const DemoCharacter& held) { return held.guid == invited; });
  // The first test finds somebody already in this party, the second a player who masters or
  // belongs to another one. Both are answered with 24; only the logged reason differs.
  if (member || (player != nullptr && PartyOf(player->key.SessionGuid) != nullptr)) {
    Refuse(step, kJoinPartyAnswer, kAlreadyInParty,
           "party invite of " + who + " refused: " + (member ? "a member already" : "in a party already"));
    return WorldAnswer::Taken;
  }
  if (scripted != nullptr) {
    JoinAtOnce(step, party->second, *scripted);
  } else {
    Ask(step, party->second, *player);
  }
  return WorldAnswer::Taken;
}

// The character goes into members but not into playing or m_kMembership, as it has no session;
// Others therefore never yields it. Its record carries the full 10000, and the state packet after
// it reports 7500.
void DemoParty::JoinAtOnce(WorldStep& step, Party& party, const DemoCharacter& invited) {
  party.members.push_back(invited);
  step.Log("party member " + MB(invited.name) + " joined (15005, 15019)");
  Kt::Stream added(kAddPartyMember);
  added.Push(party.guid);
  MemberOf(invited).WriteToPacket(added);
  step.Send(std::move(added));
  Kt::Stream state(kPartyMemberState);
  state.Push(invited.guid);
  state.Push(kHitPointsFlag);
  state.Push(kInvitedHitPoints);
  step.Send(std::move(state));
}

void DemoParty::Ask(WorldStep& step, const Party& party, const MapPlayer& invited) {
  // A session holds one invitation at a time, so a newer one replaces the older, and an answer
  // naming the older party then finds no match. The party itself stays unchanged until the answer
  // comes.
  m_kInvitations[invited.key.SessionGuid] = Invitation{party.guid, step.key.SessionGuid};
  Kt::Stream asked(kPartyInvitation);
  asked.Push(step.character.name);
  asked.Push(party.guid);
  asked.Push(step.character.guid);
  asked.Push(party.name);
  asked.Push(static_cast<uint16_t>(step.character.level));
  asked.Push(step.character.classNo);
  // This goes to the invited player's client, while the answer below goes to the inviter through
  // the step itself.
  MapPlayers::StepOf(invited, step).Send(std::move(asked));
  Kt::Stream sent(kJoinPartyAnswer);
  sent.Push(kInvitationSent);
  sent.Push(invited.character.guid);
  sent.Push(invited.character.name);
  step.Send(std::move(sent));
  step.Log("party invitation of " + MB(invited.character.name) + " sent to " + invited.sessionName +
           " (15002, 15003 14)");
}

WorldAnswer DemoParty::OnAnswer(WorldStep& step, Kt::Stream& body) {
  uint8_t answer = 0;
  Kt::GUID guid;
  if (!ReadClientValue(body, answer) || !ReadClientValue(body, guid) || !AtBodyEnd(body) || answer > kYes) {
    return WorldAnswer::Malformed;
  }
  const std::string what = std::string("party invitation answered ") + (answer == kYes ? "yes" : "no");
  const auto invitation = m_kInvitations.find(step.key.SessionGuid);
  // An answer for a different party leaves the waiting invitation in place.
  if (invitation == m_kInvitations.end() || invitation->second.party != guid) {
    step.Log(what + ": no invitation of the party " + MB(guid.str()));
    return WorldAnswer::Taken;
  }
  // Copied before the erase, which destroys the entry it is read from. From here on the invitation
  // is spent, whatever the answer.
  const Kt::GUID masterSession = invitation->second.masterSession;
  m_kInvitations.erase(invitation);
  const auto party = m_kParties.find(masterSession);
  const MapPlayer* master = m_kPlayers.OfSession(masterSession);
  // The master may have ended the party and made another under the same session since the
  // invitation, so finding an entry is not enough and the GUID is compared as well. The master
  // must also be on the map, because Join uses that player without a check.
  if (party == m_kParties.end() || party->second.guid != guid || master == nullptr) {
    step.Log(what + ": the party is gone");
    return WorldAnswer::Taken;
  }
  if (answer != kYes) {
    Kt::Stream declined(kJoinPartyAnswer);
    declined.Push(kDeclined);
    MapPlayers::StepOf(*master, step).Send(std::move(declined));
    step.Log(what + ": " + master->sessionName + " told (15003 13)");
    return WorldAnswer::Taken;
  }
  // The invited player may have made or joined a party while the invitation was waiting.
  if (PartyOf(step.key.SessionGuid) != nullptr) {
    step.Log(what + " refused: in a party already");
    return WorldAnswer::Taken;
  }
  Join(step, party->second, masterSession);
  return WorldAnswer::Taken;
}

// The caller must have checked that the master's session is on the map and that the joining
// session is in no party.
void DemoParty::Join(WorldStep& step, Party& party, const Kt::GUID& masterSession) {
  const DemoCharacter& master = m_kPlayers.OfSession(masterSession)->character;
  // Runs before the newcomer is put into playing, so the newcomer is not sent a packet about
  // itself; it gets the whole party below instead.
  for (const MapPlayer* other : Others(masterSession, party, Kt::GUID())) {
    Kt::Stream added(kAddPartyMember);
    added.Push(party.guid);
    MemberOf(step.character).WriteToPacket(added);
    MapPlayers::StepOf(*other, step).Send(std::move(added));
  }
  party.members.push_back(step.character);
  // This entry and the membership below are a pair: one leads from the party to the player's
  // session, the other back. TakeOut and End remove both.
  party.playing[step.character.guid] = step.key.SessionGuid;
  m_kMembership[step.key.SessionGuid] = Invitation{party.guid, masterSession};
  Kt::Stream joined(kPartyJoined);
  joined.Push(party.guid);
  joined.Push(kJoined);
  // The master is not in members, hence the 1. With one scripted member and the newcomer, members
  // holds two, the count is 3, and three records follow, the master's first.
  joined.Push(static_cast<uint8_t>(1 + party.members.size()));
  MemberOf(master).WriteToPacket(joined);
  for (const DemoCharacter& member : party.members) MemberOf(member).WriteToPacket(joined);
  joined.Push(party.name);
  joined.Push(party.master);
  joined.Push(party.option.data(), party.option.size());
  step.Send(std::move(joined));
  step.Log("party \"" + MB(party.name) + "\" of " + MB(master.name) + " joined: " +
           std::to_string(1 + party.members.size()) + " members (15006, 15005)");
}

// The result points either at the argument or into m_kMembership, so it is good only while that
// object lives. A membership whose party is gone counts as being in none, even before OnTick
// clears it.
const Kt::GUID* DemoParty::PartyOf(const Kt::GUID& session) const {
  if (m_kParties.count(session) != 0) return &session;
  const auto member = m_kMembership.find(session);
  if (member == m_kMembership.end() || m_kParties.count(member->second.masterSession) == 0) return nullptr;
  return &member->second.masterSession;
}

std::vector<const MapPlayer*> DemoParty::Others(const Kt::GUID& masterSession, const Party& party,
                                                const Kt::GUID& but) const {
  std::vector<const MapPlayer*> others;
  std::vector<Kt::GUID> sessions = {masterSession};
  for (const auto& [character, session] : party.playing) sessions.push_back(session);
  for (const Kt::GUID& session : sessions) {
    // A session that is no longer on the map has no player and is passed over, so callers need not
    // check for it.
    const MapPlayer* player = m_kPlayers.OfSession(session);
    if (player != nullptr && session != but) others.push_back(player);
  }
  return others;
}

WorldAnswer DemoParty::OnLeave(WorldStep& step, Kt::Stream& body) {
  uint8_t leave = 0;
  if (!ReadClientValue(body, leave) || !AtBodyEnd(body) || leave != 1) return WorldAnswer::Malformed;
  const Kt::GUID* masterSession = PartyOf(step.key.SessionGuid);
  if (masterSession == nullptr) {
    step.Log("party leave refused: in no party");
    return WorldAnswer::Taken;
  }
  if (*masterSession == step.key.SessionGuid) {
    End(step, step.key.SessionGuid);
    return WorldAnswer::Taken;
  }
  // A copy, because TakeOut erases the membership entry the pointer leads into.
  const Kt::GUID master = *masterSession;
  Party& party = m_kParties.at(master);
  step.Log("party \"" + MB(party.name) + "\" left (15012)");
  TakeOut(step, master, party, step.character.guid);
  return WorldAnswer::Taken;
}

// Every one still in the party, the one who goes too, is told (15012).
void DemoParty::TakeOut(WorldStep& step, const Kt::GUID& masterSession, Party& party, const Kt::GUID& character) {
  // Sent before the removal below, while the one who goes is still in playing and is found by
  // Others.
  for (const MapPlayer* other : Others(masterSession, party, Kt::GUID())) {
    MapPlayers::StepOf(*other, step).Send(MemberLeft(character));
  }
  const auto played = party.playing.find(character);
  if (played != party.playing.end()) {
    // Has to precede the next erase, which destroys the session it uses as key. For a player who
    // left the map the membership is already gone, and this does nothing.
    m_kMembership.erase(played->second);
    party.playing.erase(played);
  }
  party.members.erase(std::remove_if(party.members.begin(), party.members.end(),
                                     [&](const DemoCharacter& member) { return member.guid == character; }),
                      party.members.end());
}

// The session must master a party, as at() throws otherwise.
void DemoParty::End(WorldStep& step, const Kt::GUID& masterSession) {
  Party& party = m_kParties.at(masterSession);
  step.Log("party \"" + MB(party.name) + "\" left: ended (15015)");
  for (const MapPlayer* other : Others(masterSession, party, Kt::GUID())) {
    Kt::Stream ended(kPartyDestroyed);
    ended.Push(party.guid);
    MapPlayers::StepOf(*other, step).Send(std::move(ended));
  }
  // The memberships go first, since the party that lists them is destroyed by the last erase.
  // Clearing them here also keeps OnTick from announcing the end a second time.
  for (const auto& [character, session] : party.playing) m_kMembership.erase(session);
  m_kParties.erase(masterSession);
}

// A member whose master left the map has its party ended; a master whose
// played member left the map has that member taken out.
void DemoParty::OnTick(WorldStep& step) {
  const Kt::GUID& session = step.key.SessionGuid;
  const auto member = m_kMembership.find(session);
  // End clears the memberships of a party it ends, so one left without a party means the master's
  // entry was dropped when that session left the map.
  if (member != m_kMembership.end() && m_kParties.count(member->second.masterSession) == 0) {
    Kt::Stream ended(kPartyDestroyed);
    ended.Push(member->second.party);
    step.Send(std::move(ended));
    step.Log("party ended: its master left the map (15015)");
    m_kMembership.erase(member);
  }
  const auto party = m_kParties.find(session);
  if (party == m_kParties.end()) return;
  // Collected first, because TakeOut erases from the playing map this loop walks. The copied GUIDs
  // also outlive the erased entries.
  std::vector<Kt::GUID> gone;
  for (const auto& [character, played] : party->second.playing) {
    if (m_kPlayers.OfSession(played) == nullptr) gone.push_back(character);
  }
  for (const Kt::GUID& character : gone) {
    step.Log("party member " + MB(character.str()) + " left the map (15012)");
    TakeOut(step, session, party->second, character);
  }
}

WorldAnswer DemoParty::OnInfo(WorldStep& step, Kt::Stream& body) {
  Kt::GUID guid;
  if (!ReadClientValue(body, guid) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  // Parties are keyed by the master's session, so finding one by its own GUID takes a walk over
  // them all. The asker need not be a member.
  const auto party = std::find_if(m_kParties.begin(), m_kParties.end(),
                                  [&guid](const auto& entry) { return entry.second.guid == guid; });
  if (party == m_kParties.end()) {
    step.Log("party info of " + MB(guid.str()) + ": no such party");
    return WorldAnswer::Taken;
  }
  const Party& known = party->second;
  const auto members = static_cast<uint8_t>(1 + known.members.size());
  step.Log("party info of \"" + MB(known.name) + "\": " + std::to_string(members) + " members (15030)");
  Kt::Stream info(kPartyInfo);
  info.Push(known.guid);
  info.Push(known.name);
  info.Push(members);
  info.Push(uint8_t{0});
  info.Push(known.master);
  info.Push(known.option.data(), known.option.size());
  step.Send(std::move(info));
  return WorldAnswer::Taken;
}

}  // namespace testserver
