#include "tools/testserver/DemoParty.h"

#include <algorithm>

#include "base/text/TextConvert.h"
#include "rules/party/tagPartyMember.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint8_t kByGuid = 1;
constexpr uint8_t kByName = 2;
constexpr uint16_t kFullRate = 10000;

// The party option as the client writes it: two words, the title, four
// words and the state byte.
bool SkipOption(Kt::Stream& body) {
  uint32_t word = 0;
  uint8_t state = 0;
  bool read = ReadClientValue(body, word) && ReadClientValue(body, word) && SkipClientText(body);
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

}  // namespace

DemoParty::DemoParty(const std::vector<DemoAccount>& accounts) {
  for (const DemoAccount& account : accounts) {
    if (!account.playable) m_kInvitable.insert(m_kInvitable.end(), account.characters.begin(), account.characters.end());
  }
}

void DemoParty::Register(WorldPacketTable& table) {
  table.Add(kCreateParty, [this](WorldStep& step, Kt::Stream& body) { return OnCreate(step, body); });
  table.Add(kJoinParty, [this](WorldStep& step, Kt::Stream& body) { return OnJoin(step, body); });
  table.Add(kLeaveParty, [this](WorldStep& step, Kt::Stream& body) { return OnLeave(step, body); });
  table.Add(kPartyInfoRequest, [this](WorldStep& step, Kt::Stream& body) { return OnInfo(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kParties.erase(session); });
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
  const uint32_t optionAt = body.RdPos();
  if (!SkipOption(body) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("party create \"" + MB(party.name) + "\"");
  if (m_kParties.count(step.key.SessionGuid) != 0) {
    Refuse(step, kCreatePartyAnswer, kAlreadyInParty, "party create refused: in a party already");
    return WorldAnswer::Taken;
  }
  party.option.assign(body.Data().begin() + optionAt, body.Data().begin() + body.RdPos());
  party.guid.Generate();
  party.master = step.character.guid;
  Kt::Stream joined(kPartyJoined);
  joined.Push(party.guid);
  joined.Push(kJoined);
  joined.Push(uint8_t{1});
  MemberOf(step.character).WriteToPacket(joined);
  joined.Push(party.name);
  joined.Push(step.character.guid);
  joined.Push(party.option.data(), party.option.size());
  step.Send(std::move(joined));
  m_kParties[step.key.SessionGuid] = party;
  return WorldAnswer::Taken;
}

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
  if (!ReadClientValue(body, kind) ||
      !(kind == kByName ? ReadClientText(body, name) : kind == kByGuid && ReadClientValue(body, guid)) ||
      !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const std::string who = kind == kByName ? MB(name) : MB(guid.str());
  step.Log("party invite " + who);
  const auto party = m_kParties.find(step.key.SessionGuid);
  const DemoCharacter* invited = FindInvitable(name, guid);
  if (party == m_kParties.end() || invited == nullptr) {
    Refuse(step, kJoinPartyAnswer, kNobodyToInvite,
           "party invite of " + who + " refused: " + (invited == nullptr ? "nobody to invite" : "in no party"));
    return WorldAnswer::Taken;
  }
  std::vector<Kt::GUID>& members = party->second.invited;
  if (std::find(members.begin(), members.end(), invited->guid) != members.end()) {
    Refuse(step, kJoinPartyAnswer, kAlreadyInParty, "party invite of " + who + " refused: a member already");
    return WorldAnswer::Taken;
  }
  members.push_back(invited->guid);
  step.Log("party member " + MB(invited->name) + " joined (15005, 15019)");
  Kt::Stream added(kAddPartyMember);
  added.Push(party->second.guid);
  MemberOf(*invited).WriteToPacket(added);
  step.Send(std::move(added));
  Kt::Stream state(kPartyMemberState);
  state.Push(invited->guid);
  state.Push(kHitPointsFlag);
  state.Push(kInvitedHitPoints);
  step.Send(std::move(state));
  return WorldAnswer::Taken;
}

WorldAnswer DemoParty::OnLeave(WorldStep& step, Kt::Stream& body) {
  uint8_t leave = 0;
  if (!ReadClientValue(body, leave) || !AtBodyEnd(body) || leave != 1) return WorldAnswer::Malformed;
  const auto party = m_kParties.find(step.key.SessionGuid);
  if (party == m_kParties.end()) {
    step.Log("party leave refused: in no party");
    return WorldAnswer::Taken;
  }
  step.Log("party \"" + MB(party->second.name) + "\" left: ended (15015)");
  Kt::Stream ended(kPartyDestroyed);
  ended.Push(party->second.guid);
  step.Send(std::move(ended));
  m_kParties.erase(party);
  return WorldAnswer::Taken;
}

WorldAnswer DemoParty::OnInfo(WorldStep& step, Kt::Stream& body) {
  Kt::GUID guid;
  if (!ReadClientValue(body, guid) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const auto party = std::find_if(m_kParties.begin(), m_kParties.end(),
                                  [&guid](const auto& entry) { return entry.second.guid == guid; });
  if (party == m_kParties.end()) {
    step.Log("party info of " + MB(guid.str()) + ": no such party");
    return WorldAnswer::Taken;
  }
  const Party& known = party->second;
  const auto members = static_cast<uint8_t>(1 + known.invited.size());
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
