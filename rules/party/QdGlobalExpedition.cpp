// The centre server's and the map server's expeditions.
#include "base/memory/CAutoLock.h"
#include "base/util/Clock.h"
#include "rules/party/QdExpedition.h"

namespace {

// The list entry: the master as its team or standby record shows it.
template <class T>
void WriteExpeditionSummary(const QdExpedition<T>& expedition, Kt::Stream& stream) {
  tagPartyMember master;
  master.Name.clear();
  // A failed lookup may leave the record partly written, so it is replaced by a default one. The
  // entry's master GUID and name both come from this record, so they stay a matching pair.
  if (!expedition.GetMemberInfo(expedition.GetMasterGuid(), master)) master = tagPartyMember();
  SExpeditionSummary summary;
  summary.ExpeditionGuid = expedition.GetGuid();
  summary.MasterGuid = master.CharGuid;
  summary.MasterName = master.Name;
  summary.Area = expedition.GetOption().Area;
  // The counts go out as one byte each, which holds while they stay below 256.
  summary.MemberCount = static_cast<uint8_t>(expedition.GetMemberCount());
  summary.MaxMember = static_cast<uint8_t>(expedition.GetMaxMember());
  summary.Option = expedition.GetOption();
  summary.WriteToPacket(stream);
}

}  // namespace

int32_t QdGlobalExpedition::Join(const SExpeditionUser& user, QdGlobalParty*& party, int32_t& team) {
  Kt::CAutoLock lock(Lock());
  if (!HasJoinRequest(user.CharGuid)) return ER_NOT_FOUND;
  // The request is spent before the join is tried, so a user the base Join then refuses has to ask
  // again.
  const int32_t removed = RemoveJoinRequest(user.CharGuid);
  if (removed != ER_DONE) return removed;
  return QdExpedition<QdGlobalParty>::Join(user, party, team);
}

int32_t QdGlobalExpedition::ReservedCheck(int32_t a, int32_t b) {
  Kt::CAutoLock lock(Lock());
  return QdExpedition<QdGlobalParty>::ReservedCheck(a, b);
}

int32_t QdGlobalExpedition::AddJoinRequest(const Kt::GUID& charGuid) {
  Kt::CAutoLock lock(Lock());
  if (charGuid.IsNull()) return ER_FULL;
  if (IsMember(charGuid)) return ER_ALREADY_MEMBER;
  // Only a count of exactly eight refuses: one reached past it through a team join does not.
  if (GetMemberCount() == kMaxMembers) return ER_FULL;
  // The map holds the expiry tick, not the time of asking: a request at tick 5,000 is stored as
  // 65,000. emplace leaves an existing entry alone, so asking again at 30,000 answers
  // ER_REQUEST_PENDING and does not extend it. No time is compared here, so an entry blocks new
  // requests until Join, RemoveJoinRequest or ExpireJoinRequests erases it.
  return m_kJoinRequests.emplace(charGuid, Kt::TimeGetTime() + kRequestMs).second ? ER_DONE : ER_REQUEST_PENDING;
}

int32_t QdGlobalExpedition::RemoveJoinRequest(const Kt::GUID& charGuid) {
  return m_kJoinRequests.erase(charGuid) != 0 ? ER_DONE : ER_NOT_FOUND;
}

int32_t QdGlobalExpedition::JoinTeam(const tagPartyMember& member, int32_t team, QdGlobalParty*& party) {
  Kt::CAutoLock lock(Lock());
  // Team numbers start at 1 and m_kTeams at 0, so team 3 reads index 2 and needs at least three
  // teams in the list.
  if (team < 1 || team > 4 || static_cast<size_t>(team) > m_kTeams.size()) return ER_NOT_FOUND;
  QdGlobalParty* found = FindParty(m_kTeams[static_cast<size_t>(team - 1)]);
  // The list holds only GUIDs, so a team can be listed while the registry has no party for it.
  if (found == nullptr) return ER_NOT_FOUND;
  if (found->GetMemberCount() > 3) return ER_FULL;
  // The member-list entry takes the team before the add, and keeps it when the add refuses.
  const auto entry = m_kMembers.find(member.CharGuid);
  if (entry != m_kMembers.end()) entry->second.Team = static_cast<uint16_t>(team);
  // The caller gets the party even when AddToParty refuses, so the result code decides whether the
  // member got in, not the pointer.
  party = found;
  return AddToParty(member, found);
}

bool QdGlobalExpedition::CanJoinTeam(int32_t team) const {
  Kt::CAutoLock lock(Lock());
  if (team < 1) return false;
  // Past the team limit only the standby number can pass, while at most three are waiting. With a
  // limit of 2, team 3 is refused, and team 5 is accepted with three waiting but not with four.
  if (team > m_iMaxTeam) return team == tagExpeditionMember::kStandbyTeam && m_kStandby.size() <= 3;
  if (static_cast<size_t>(team) > m_kTeams.size()) return false;
  const QdGlobalParty* party = FindParty(m_kTeams[static_cast<size_t>(team - 1)]);
  return party != nullptr && party->GetMemberCount() < kFullTeam;
}

bool QdGlobalExpedition::UpdateMember(const tagExpeditionMember& member) {
  const auto found = m_kMembers.find(member.CharGuid);
  if (found == m_kMembers.end()) return false;
  // The whole entry is replaced, team and active flag included, so the caller must pass a complete
  // record.
  found->second = member;
  return true;
}

void QdGlobalExpedition::GetJoinRequests(CONT_JOIN_REQUEST& out) const {
  Kt::CAutoLock lock(Lock());
  out = m_kJoinRequests;
}

void QdGlobalExpedition::WriteSummary(Kt::Stream& stream) const { WriteExpeditionSummary(*this, stream); }

void QdGlobalExpedition::ExpireJoinRequests(uint32_t now) {
  for (auto request = m_kJoinRequests.begin(); request != m_kJoinRequests.end();) {
    if (request->second < now) {
      // erase returns the next entry, which is why the loop header does not advance the iterator
      // itself.
      request = m_kJoinRequests.erase(request);
    } else {
      ++request;
    }
  }
}

void QdLocalExpedition::Init(const Kt::GUID& guid, const std::wstring& name, const SExpeditionOption& option) {
  Kt::CAutoLock lock(Lock());
  QdExpedition<QdLocalParty>::Init(guid, name, option);
}

void QdLocalExpedition::Clear() {
  Kt::CAutoLock lock(Lock());
  QdExpedition<QdLocalParty>::Clear();
}

int32_t QdLocalExpedition::ReservedCheck(int32_t a, int32_t b) {
  Kt::CAutoLock lock(Lock());
  return QdExpedition<QdLocalParty>::ReservedCheck(a, b);
}

int32_t QdLocalExpedition::JoinParty(const SExpeditionUser& user, QdLocalParty* party) {
  Kt::CAutoLock lock(Lock());
  return AddToParty(user.ToPartyMember(), party);
}

int32_t QdLocalExpedition::CheckStandbyEmpty() const {
  Kt::CAutoLock lock(Lock());
  return m_kStandby.empty() ? ER_DONE : ER_STANDBY_NOT_EMPTY;
}

bool QdLocalExpedition::GetMemberGuidsAt(const SPartyLocation& location, std::vector<Kt::GUID>& out,
                                         const Kt::GUID& except) const {
  Kt::CAutoLock lock(Lock());
  for (const Kt::GUID& guid : m_kTeams) {
    if (const QdLocalParty* party = FindParty(guid)) party->GetMemberGuidsAt(location, out, except);
  }
  for (const tagPartyMember& member : m_kStandby) {
    if (member.CharGuid != except) out.push_back(member.CharGuid);
  }
  // The list is not cleared on entry, so GUIDs the caller left in it also make the answer true.
  return !out.empty();
}

bool QdLocalExpedition::RemoveParty(const QdLocalParty* party) {
  Kt::CAutoLock lock(Lock());
  if (party == nullptr) return false;
  for (auto team = m_kTeams.begin(); team != m_kTeams.end(); ++team) {
    // Teams are matched through the registry, so the party must still be registered when this
    // runs, or its GUID stays in m_kTeams.
    const QdLocalParty* found = FindParty(*team);
    if (found != nullptr && found->GetGuid() == party->GetGuid()) {
      m_kTeams.erase(team);
      break;
    }
  }
  return true;
}

bool QdLocalExpedition::SetMemberInactive(const Kt::GUID& charGuid) {
  Kt::CAutoLock lock(Lock());
  const auto found = m_kMembers.find(charGuid);
  if (found == m_kMembers.end()) return false;
  // The entry stays in the member list and keeps its team; only the flag changes.
  found->second.Active = 0;
  return true;
}

uint16_t QdLocalExpedition::GetMemberTeam(const Kt::GUID& charGuid) const {
  const auto found = m_kMembers.find(charGuid);
  // The fallback equals a real team number, so a caller that must tell a stranger from a member of
  // team 1 needs IsMember as well.
  return found != m_kMembers.end() ? found->second.Team : 1;
}

void QdLocalExpedition::WriteSummary(Kt::Stream& stream) const { WriteExpeditionSummary(*this, stream); }
