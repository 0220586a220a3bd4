// Expeditions: teams, standby list, member list and their wire forms, for
// the centre server's and the map server's party kinds.
#include "rules/party/QdExpedition.h"

#include <algorithm>
#include <iterator>

#include "base/log/InfoLogGroups.h"
#include "base/memory/CAutoLock.h"
#include "base/net/IServerProcess.h"
#include "base/util/Random.h"
#include "rules/units/RuleLog.h"

namespace {

// The function names of the empty-expedition record.
template <class T>
struct SExpeditionLogName;
// The general template has no body, so a party kind without a specialization here does not
// compile.
template <>
struct SExpeditionLogName<QdGlobalParty> {
  static const char* Of(bool changeMaster) {
    return changeMaster ? "QdExpedition<class QdGlobalParty>::ChangeMaster"
                        : "QdExpedition<class QdGlobalParty>::GetRand";
  }
};
template <>
struct SExpeditionLogName<QdLocalParty> {
  static const char* Of(bool changeMaster) {
    return changeMaster ? "QdExpedition<class QdLocalParty>::ChangeMaster" : "QdExpedition<class QdLocalParty>::GetRand";
  }
};

}  // namespace

template <class T>
void QdExpedition<T>::Init(const Kt::GUID& guid, const std::wstring& name, const SExpeditionOption& option) {
  // Held across both steps, so no other thread sees the expedition cleared but not yet named.
  // Clear takes the same lock again, which requires a lock that its owner can re-enter; most
  // methods here rely on that.
  Kt::CAutoLock lock(m_kLock);
  Clear();
  m_kGuid = guid;
  m_kName = name;
  m_kOption = option;
}

template <class T>
void QdExpedition<T>::Clear() {
  Kt::CAutoLock lock(m_kLock);
  m_kGuid.Clear();
  m_kName.clear();
  m_kMaster.Clear();
  // A new record's defaults, not the zeroed word that the option's own Clear would leave.
  m_kOption = SExpeditionOption();
  m_kTeams.clear();
  m_kStandby.clear();
}

template <class T>
int32_t QdExpedition<T>::AddToParty(const tagPartyMember& member, T* party) {
  Kt::CAutoLock lock(m_kLock);
  // Checked before the null party, so someone already in a team or on standby gets ER_ALREADY_IN
  // either way.
  if (IsMember(member.CharGuid)) return ER_ALREADY_IN;
  if (party == nullptr) return ER_NOT_FOUND;
  const bool first = party->GetMemberCount() == 0;
  // The first member becomes master only if the party has none set yet. The qualified name calls
  // the QdParty version directly, even if T overrides it.
  return party->QdParty::AddMember(member, first && party->GetMasterGuid().IsNull());
}

// Seats the player in the first team with room, in the order the teams were added. The party and
// team outputs are written only once such a team is found, so they keep the caller's values after
// ER_ALREADY_IN, ER_FULL or ER_NOT_FOUND.
template <class T>
int32_t QdExpedition<T>::Join(const SExpeditionUser& user, T*& party, int32_t& team) {
  Kt::CAutoLock lock(m_kLock);
  if (IsMember(user.CharGuid)) return ER_ALREADY_IN;
  if (GetMemberCount() >= kMaxMembers) return ER_FULL;
  for (size_t i = 0; i < m_kTeams.size(); ++i) {
    T* found = FindParty(m_kTeams[i]);
    // A team whose party is not in the registry is passed over like a full one.
    if (found == nullptr || found->GetMemberCount() == kFullTeam) continue;
    tagPartyMember member = user.ToPartyMember();
    // The channel is this server's own, whatever the joining record says.
    member.Location.Channel = OwnServerIdentity().nChannel;
    const int32_t result = found->QdParty::AddMember(member, found->GetMemberCount() == 0);
    party = found;
    // Team numbers start at 1: the party at index 0 is team 1. Both outputs are set even when
    // AddMember refuses, so the result has to be looked at first.
    team = static_cast<int32_t>(i + 1);
    return result;
  }
  // Below the member limit, but no team that can be found has a free place.
  return ER_NOT_FOUND;
}

template <class T>
bool QdExpedition<T>::AddParty(T* party) {
  Kt::CAutoLock lock(m_kLock);
  if (party == nullptr) return false;
  const Kt::GUID& guid = party->GetGuid();
  if (std::find(m_kTeams.begin(), m_kTeams.end(), guid) != m_kTeams.end()) return false;
  // Only the GUID is kept. The party is not owned, and it is found again only while the registry
  // holds it.
  m_kTeams.push_back(guid);
  party->SetExpeditionParty(true);
  return true;
}

template <class T>
int32_t QdExpedition<T>::GetTeamCount() const {
  Kt::CAutoLock lock(m_kLock);
  // Counts the listed teams, including any whose party the registry does not have.
  return static_cast<int32_t>(m_kTeams.size());
}

// Adds the standby list to the teams that can be found: teams of 6 and 4 with 2 on standby give
// 12. The member records in m_kMembers are not consulted.
template <class T>
int32_t QdExpedition<T>::GetMemberCount() const {
  Kt::CAutoLock lock(m_kLock);
  size_t count = m_kStandby.size();
  for (const Kt::GUID& guid : m_kTeams) {
    if (const T* party = FindParty(guid)) count += party->GetMemberCount();
  }
  return static_cast<int32_t>(count);
}

template <class T>
bool QdExpedition<T>::IsMember(const Kt::GUID& charGuid) const {
  for (const Kt::GUID& guid : m_kTeams) {
    const T* party = FindParty(guid);
    if (party != nullptr && party->IsMember(charGuid)) return true;
  }
  return IsStandby(charGuid);
}

template <class T>
bool QdExpedition<T>::ChangeMaster(const Kt::GUID& guid) {
  Kt::CAutoLock lock(m_kLock);
  // With nobody to choose from, the present master stays as it is.
  if (GetMemberCount() == 0) {
    LogEmpty(true, 820);
    return false;
  }
  // A name in no team party and not on standby gets a random choice; with
  // nothing picked the master becomes null.
  tagPartyMember pick;
  if (guid.IsNull() || !GetMemberInfo(guid, pick)) GetRand(pick);
  m_kMaster = pick.CharGuid;
  return true;
}

template <class T>
bool QdExpedition<T>::GetRand(tagPartyMember& out) const {
  Kt::CAutoLock lock(m_kLock);
  if (GetMemberCount() == 0) {
    LogEmpty(false, 850);
    return false;
  }
  const int32_t k = Kt::RandomBelow(static_cast<int32_t>(m_kMembers.size()));
  int32_t at = 0;
  // A map has no access by index, so the walk counts up to the drawn position. GetMemberInfo then
  // fetches the party record, and out keeps its value if that member is in no team party and not
  // on standby.
  for (const auto& [charGuid, member] : m_kMembers) {
    if (at++ == k) GetMemberInfo(charGuid, out);
  }
  return true;
}

template <class T>
void QdExpedition<T>::GetTeamGuids(std::vector<Kt::GUID>& out) const {
  Kt::CAutoLock lock(m_kLock);
  // A copy, so the caller can walk the list without holding the lock.
  out = m_kTeams;
}

template <class T>
bool QdExpedition<T>::IsStandby(const Kt::GUID& charGuid) const {
  Kt::CAutoLock lock(m_kLock);
  return std::any_of(m_kStandby.begin(), m_kStandby.end(),
                     [&](const tagPartyMember& member) { return member.CharGuid == charGuid; });
}

template <class T>
bool QdExpedition<T>::AddStandby(const tagPartyMember& member) {
  Kt::CAutoLock lock(m_kLock);
  if (IsStandby(member.CharGuid)) return false;
  m_kStandby.push_back(member);
  const auto found = m_kMembers.find(member.CharGuid);
  // Only an existing member record is moved to the standby team; none is created here.
  if (found != m_kMembers.end()) found->second.Team = tagExpeditionMember::kStandbyTeam;
  return true;
}

template <class T>
void QdExpedition<T>::GetStandbyList(std::vector<tagPartyMember>& out) const {
  Kt::CAutoLock lock(m_kLock);
  out = m_kStandby;
}

template <class T>
bool QdExpedition<T>::RemoveStandby(const Kt::GUID& charGuid) {
  Kt::CAutoLock lock(m_kLock);
  const auto found = std::find_if(m_kStandby.begin(), m_kStandby.end(),
                                  [&](const tagPartyMember& member) { return member.CharGuid == charGuid; });
  if (found == m_kStandby.end()) return false;
  // Only the standby entry goes. The member record is dropped separately, by RemoveMember.
  m_kStandby.erase(found);
  return true;
}

// Each list is preceded by its count, and the order must match ReadFromPacket. The team GUIDs are
// not part of this form, so a reader does not learn the teams from it.
template <class T>
void QdExpedition<T>::WriteToPacket(Kt::Stream& stream) const {
  Kt::CAutoLock lock(m_kLock);
  stream.Push(static_cast<uint32_t>(m_kStandby.size()));
  for (const tagPartyMember& member : m_kStandby) member.WriteToPacket(stream);
  stream.Push(m_kGuid);
  stream.Push(m_kMaster);
  stream.Push(m_kName);
  m_kOption.WriteToPacket(stream);
  stream.Push(m_iMaxMember);
  stream.Push(m_iMaxTeam);
  stream.Push(m_kNpcGuid);
  stream.Push(static_cast<uint32_t>(m_kMembers.size()));
  for (const auto& [guid, member] : m_kMembers) member.WriteToPacket(stream);
}

// A part that stops early ends only that part: the standby list is
// replaced by what was read of it and the fields after it are read all the
// same. The answer tells whether everything was read.
template <class T>
bool QdExpedition<T>::ReadFromPacket(Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock);
  std::vector<tagPartyMember> standby;
  bool whole = true;
  uint32_t count = 0;
  if (stream.PopCount(count, tagPartyMember::kMinWireSize)) {
    for (uint32_t i = 0; i < count && whole; ++i) {
      tagPartyMember member;
      whole = member.ReadFromPacket(stream);
      if (whole) standby.push_back(member);
    }
  } else {
    whole = false;
  }
  // Replaces the old list even when the count could not be read; the list is then empty.
  m_kStandby.swap(standby);
  whole = stream.Pop(m_kGuid) && whole;
  whole = stream.Pop(m_kMaster) && whole;
  whole = stream.Pop(m_kName) && whole;
  whole = m_kOption.ReadFromPacket(stream) && whole;
  whole = stream.Pop(m_iMaxMember) && whole;
  whole = stream.Pop(m_iMaxTeam) && whole;
  whole = stream.Pop(m_kNpcGuid) && whole;
  // Without a count the records cannot be told apart, so the members already held stay unchanged.
  if (!stream.PopCount(count, tagExpeditionMember::kMinWireSize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    tagExpeditionMember member;
    if (!member.ReadFromPacket(stream)) return false;
    // A member already held is overwritten, and one missing from the packet stays: the records are
    // merged, not replaced.
    m_kMembers[member.CharGuid] = member;
  }
  return whole;
}

// The shorter form has no standby list, limits or NPC GUID, and it puts the option before the
// name. It can therefore be read only by ReadFromPacket_Client.
template <class T>
void QdExpedition<T>::WriteToPacket_Client(Kt::Stream& stream) const {
  Kt::CAutoLock lock(m_kLock);
  stream.Push(m_kGuid);
  stream.Push(m_kMaster);
  m_kOption.WriteToPacket(stream);
  stream.Push(m_kName);
  stream.Push(static_cast<uint32_t>(m_kMembers.size()));
  for (const auto& [guid, member] : m_kMembers) member.WriteToPacket(stream);
}

template <class T>
bool QdExpedition<T>::ReadFromPacket_Client(Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock);
  bool whole = stream.Pop(m_kGuid);
  whole = stream.Pop(m_kMaster) && whole;
  whole = m_kOption.ReadFromPacket(stream) && whole;
  whole = stream.Pop(m_kName) && whole;
  uint32_t count = 0;
  // A failure from here on returns at once, while the header fields and the members added so far
  // remain.
  if (!stream.PopCount(count, tagExpeditionMember::kMinWireSize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    tagExpeditionMember member;
    if (!member.ReadFromPacket(stream)) return false;
    // Only new entries are added; one already held keeps its values.
    m_kMembers.emplace(member.CharGuid, member);
  }
  return whole;
}

// Adds to the member records only; teams and standby list are left alone. A character already
// recorded keeps the old record, and out is then not written.
template <class T>
bool QdExpedition<T>::AddMember(const tagPartyMember& member, tagExpeditionMember& out, uint16_t team, bool active) {
  Kt::CAutoLock lock(m_kLock);
  const tagExpeditionMember record(member, team, active);
  if (!m_kMembers.emplace(record.CharGuid, record).second) return false;
  out = record;
  return true;
}

// Works like the overload above, but the record starts with HP and MP at 0, as the joining
// player's data has neither.
template <class T>
bool QdExpedition<T>::AddMember(const SExpeditionUser& user, tagExpeditionMember& out, uint16_t team, bool active) {
  Kt::CAutoLock lock(m_kLock);
  const tagExpeditionMember record(user, team, active);
  if (!m_kMembers.emplace(record.CharGuid, record).second) return false;
  out = record;
  return true;
}

template <class T>
bool QdExpedition<T>::RemoveMember(const Kt::GUID& charGuid) {
  Kt::CAutoLock lock(m_kLock);
  // The character stays in its team party or on standby; those are left by other calls.
  return m_kMembers.erase(charGuid) != 0;
}

// Built from the team parties in team order and then the standby list, not from the member
// records. Someone who has only a record is not listed.
template <class T>
void QdExpedition<T>::GetMemberGuids(std::vector<Kt::GUID>& out, const Kt::GUID& except) const {
  Kt::CAutoLock lock(m_kLock);
  out.clear();
  for (const Kt::GUID& guid : m_kTeams) {
    const T* party = FindParty(guid);
    if (party == nullptr) continue;
    // Each party fills a list of its own, which is then appended, so the members of earlier teams
    // are kept.
    std::vector<Kt::GUID> members;
    party->GetMemberGuids(members, except);
    out.insert(out.end(), members.begin(), members.end());
  }
  for (const tagPartyMember& member : m_kStandby) {
    if (member.CharGuid != except) out.push_back(member.CharGuid);
  }
}

// Looks only in the member records, so it can find a character that GetMemberInfo does not, and
// the reverse.
template <class T>
bool QdExpedition<T>::GetExpeditionMember(const Kt::GUID& charGuid, tagExpeditionMember& out) const {
  Kt::CAutoLock lock(m_kLock);
  const auto found = m_kMembers.find(charGuid);
  if (found == m_kMembers.end()) return false;
  out = found->second;
  return true;
}

// Team parties come before the standby list, so a character in both is answered from the party.
template <class T>
bool QdExpedition<T>::GetMemberInfo(const Kt::GUID& charGuid, tagPartyMember& out) const {
  Kt::CAutoLock lock(m_kLock);
  for (const Kt::GUID& guid : m_kTeams) {
    const T* party = FindParty(guid);
    if (party != nullptr && party->IsMember(charGuid)) return party->GetMember(charGuid, out);
  }
  for (const tagPartyMember& member : m_kStandby) {
    if (member.CharGuid == charGuid) {
      out = member;
      return true;
    }
  }
  return false;
}

// Empties the three lists but leaves the GUID, name, master and option. The parties themselves are
// not changed and stay in the registry.
template <class T>
bool QdExpedition<T>::ClearMembers() {
  Kt::CAutoLock lock(m_kLock);
  m_kTeams.clear();
  m_kStandby.clear();
  m_kMembers.clear();
  return true;
}

// Null without a registry or for a GUID it does not hold. A listed team may have no party behind
// it, so callers must test the result. The pointer is borrowed from the registry.
template <class T>
T* QdExpedition<T>::FindParty(const Kt::GUID& partyGuid) const {
  if (m_pkPartyRegistry == nullptr) return nullptr;
  const auto found = m_pkPartyRegistry->find(partyGuid);
  return found != m_pkPartyRegistry->end() ? found->second : nullptr;
}

// The line is a fixed number passed by the caller, 820 or 850, and does not follow the position in
// this source.
template <class T>
void QdExpedition<T>::LogEmpty(bool changeMaster, int line) const {
  rulelog::PostText(Kt::kInfoLogId, 0,
                    Kt::FunctionLine(SExpeditionLogName<T>::Of(changeMaster), line,
                                     L"Cannot Expedition ChangeMaster because MemberCount == 0 Expedition[" +
                                         m_kGuid.str() + L"]"));
}

// The methods are defined in this source, so another party kind needs its own line here as well as
// its log names above.
template class QdExpedition<QdGlobalParty>;
template class QdExpedition<QdLocalParty>;
