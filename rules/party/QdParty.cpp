// Parties: members, master, member state block and wire form.
#include "rules/party/QdParty.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/log/InfoLogGroups.h"
#include "base/memory/CAutoLock.h"
#include "base/util/Random.h"
#include "rules/units/RuleLog.h"

namespace {

// Keeps a party's members, master, options and contents consistent with one another and converts
// them to and from their wire form. In the base party, adding and removing go to the attached
// contents first, then change the member map, then settle the master. State updates are driven by
// a mask naming the fields in the stream, and the returned bits name the changes worth passing on.
// The two derived parties wrap these operations with a waiting set or with level sums, holding the
// same re-entrant lock around both steps.
constexpr uint16_t kFullRate = 10000;
constexpr uint16_t kRateStep = 100;
constexpr float kFarMove = 100.0f;

// Whether a gauge change is worth reporting.
bool GaugeChanged(uint16_t before, uint16_t after) {
  // The difference is signed, so rises and falls count alike: 5000 to 4950 is not reported, 5000
  // to 4900 is. Reaching either end is reported however small the step, as with 9990 to 10000.
  const int32_t diff = static_cast<int32_t>(before) - static_cast<int32_t>(after);
  return std::abs(diff) >= kRateStep || (after == kFullRate && before != kFullRate) || (after == 0 && before != 0);
}

float Distance(const POINT3& a, const POINT3& b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// The contents go first, while the party's other fields still exist for a contents destructor that
// uses them.
QdParty::~QdParty() { m_pkContents.reset(); }

void QdParty::Init(const Kt::GUID& guid, const std::wstring& name, const SPartyOption& option) {
  Kt::CAutoLock lock(m_kLock);
  // The call is virtual, so a centre server party drops its waiters here too. It must come before
  // the assignments, since it blanks the same fields.
  Clear();
  m_kGuid = guid;
  m_kName = name;
  m_kOption = option;
  m_byInExpedition = 0;
}

void QdParty::Clear() {
  Kt::CAutoLock lock(m_kLock);
  m_kGuid.Clear();
  m_kMaster.Clear();
  m_kName.clear();
  m_kOption.SetDefault();
  m_kMembers.clear();
  DelContents();
}

bool QdParty::SetMemberLocation(const Kt::GUID& charGuid, const SPartyLocation& location) {
  Kt::CAutoLock lock(m_kLock);
  tagPartyMember* member = nullptr;
  if (!FindMember(charGuid, member)) return false;
  member->Location = location;
  return true;
}

uint8_t QdParty::UpdateMemberState(const Kt::GUID& charGuid, uint8_t mask, Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock);
  tagPartyMember* member = nullptr;
  // Nothing is popped for a character that is no member, so the caller still has the announced
  // fields unread in the stream.
  if (!FindMember(charGuid, member)) return 0;
  uint8_t change = 0;
  // A short stream ends the update: fields not read keep their values.
  uint16_t value = 0;
  if (mask & kStateClass) {
    if (!stream.Pop(value)) return change;
    if (member->Class != value) change |= kStateClass;
    member->Class = value;
  }
  if (mask & kStateLevel) {
    if (!stream.Pop(value)) return change;
    if (member->Level != value) change |= kStateLevel;
    member->Level = value;
  }
  if (mask & kStateHP) {
    if (!stream.Pop(value)) return change;
    // The value is stored even when the change is too small to report, so the next comparison is
    // with the last value received, not the last one reported.
    if (GaugeChanged(member->HP, value)) change |= kStateHP;
    member->HP = value;
  }
  if (mask & kStateMP) {
    if (!stream.Pop(value)) return change;
    if (GaugeChanged(member->MP, value)) change |= kStateMP;
    member->MP = value;
  }
  // The mask 0x16 also holds the level and HP bits, so either of them brings a position: a mask of
  // 0x05 reads class, HP and then position, while 0x09 reads class and MP only.
  if (mask & kStateWithPos) {
    POINT3 pos;
    if (!stream.Pop(pos)) return change;
    // A far move sets all three bits of 0x16, so level and HP are marked as changed along with the
    // position, and WriteMemberState given this result sends all three.
    if (Distance(pos, member->Pos) >= kFarMove) change |= kStateWithPos;
    member->Pos = pos;
  }
  return change;
}

int32_t QdParty::AddMember(const tagPartyMember& member, bool mayBecomeMaster) {
  Kt::CAutoLock lock(m_kLock);
  // The contents are asked before any other test, so their refusal code wins over PR_FULL and
  // PR_ALREADY_MEMBER.
  if (m_pkContents) {
    const int32_t allowed = m_pkContents->CheckJoin();
    if (allowed != PR_DONE) return allowed;
  }
  // The limit here is the fixed four, not the option's maximum. Being tested before the insert, it
  // also answers PR_FULL for a character who is already in a full party.
  if (m_kMembers.size() >= kMaxMembers) return PR_FULL;
  if (!m_kMembers.emplace(member.CharGuid, member).second) return PR_ALREADY_MEMBER;
  if (mayBecomeMaster && m_kMaster.IsNull()) m_kMaster = member.CharGuid;
  return PR_DONE;
}

int32_t QdParty::RemoveMember(const Kt::GUID& charGuid, const Kt::GUID& successor) {
  Kt::CAutoLock lock(m_kLock);
  // Must be taken before the member is erased and a new master chosen, because both the contents
  // and the succession below depend on it.
  const bool wasMaster = charGuid == m_kMaster;
  if (m_pkContents && m_pkContents->RemoveMember(charGuid, wasMaster)) DelContents();
  m_kMembers.erase(charGuid);
  int32_t result = PR_DONE;
  if (wasMaster && !m_kMembers.empty()) {
    // The leaver is already erased, so a successor GUID naming the leaver is not found and a
    // random remaining member is picked instead.
    ChangeMaster(successor);
    result = PR_MASTER_CHANGED;
  }
  // When the last member leaves, the succession above is skipped and the master GUID is cleared,
  // which lets a later AddMember appoint a master again.
  if (m_kMembers.empty()) {
    m_kMaster.Clear();
    result = PR_EMPTY;
  }
  return result;
}

std::wstring QdParty::GetName() const {
  Kt::CAutoLock lock(m_kLock);
  return m_kName;
}

SPartyOption QdParty::GetOption() const {
  Kt::CAutoLock lock(m_kLock);
  return m_kOption;
}

void QdParty::SetOption(const SPartyOption& option) {
  Kt::CAutoLock lock(m_kLock);
  m_kOption = option;
}

bool QdParty::IsMember(const Kt::GUID& charGuid) const {
  Kt::CAutoLock lock(m_kLock);
  return m_kMembers.count(charGuid) != 0;
}

size_t QdParty::GetMemberCount() const {
  Kt::CAutoLock lock(m_kLock);
  return m_kMembers.size();
}

int32_t QdParty::GetMaxMember() const {
  Kt::CAutoLock lock(m_kLock);
  const int32_t max = m_kOption.MaxMember;
  // An option of 3 gives 3, while 0 or 9 falls back to 4.
  return max >= 1 && max <= static_cast<int32_t>(kMaxMembers) ? max : static_cast<int32_t>(kMaxMembers);
}

bool QdParty::GetMember(const Kt::GUID& charGuid, tagPartyMember& out) const {
  Kt::CAutoLock lock(m_kLock);
  const auto found = m_kMembers.find(charGuid);
  if (found == m_kMembers.end()) return false;
  out = found->second;
  return true;
}

bool QdParty::GetMemberLocation(const Kt::GUID& charGuid, SPartyLocation& out) const {
  Kt::CAutoLock lock(m_kLock);
  const auto found = m_kMembers.find(charGuid);
  if (found == m_kMembers.end()) return false;
  out = found->second.Location;
  return true;
}

bool QdParty::GetMasterMember(tagPartyMember& out) const { return GetMember(m_kMaster, out); }

bool QdParty::FindMember(const Kt::GUID& charGuid, tagPartyMember*& out) {
  Kt::CAutoLock lock(m_kLock);
  // Map nodes do not move when others are inserted or erased, which is why the pointer handed out
  // stays valid until this member itself is erased.
  const auto found = m_kMembers.find(charGuid);
  if (found == m_kMembers.end()) return false;
  out = &found->second;
  return true;
}

void QdParty::GetMemberGuids(std::vector<Kt::GUID>& out, const Kt::GUID& except) const {
  Kt::CAutoLock lock(m_kLock);
  out.clear();
  for (const auto& [guid, member] : m_kMembers) {
    if (member.CharGuid != except) out.push_back(member.CharGuid);
  }
}

void QdParty::GetChannelMembers(std::vector<Kt::GUID>& out, bool byMemberGuid, int16_t channel,
                                const Kt::GUID& except) const {
  Kt::CAutoLock lock(m_kLock);
  out.clear();
  for (const auto& [guid, member] : m_kMembers) {
    // The exception is matched by character GUID even when member GUIDs are collected.
    if (member.Location.Channel != channel || member.CharGuid == except) continue;
    out.push_back(byMemberGuid ? member.MemberGuid : member.CharGuid);
  }
}

bool QdParty::GetMemberOnMasterGround(const Kt::GUID& except, Kt::GUID& out) const {
  Kt::CAutoLock lock(m_kLock);
  tagPartyMember master;
  if (!GetMasterMember(master) || m_kMembers.size() <= 1) return false;
  for (const auto& [guid, member] : m_kMembers) {
    // Only the ground's index is compared, not the whole location. The master is in the loop as
    // well and can be the answer unless passed as the exception.
    if (member.Location.Ground.iIndex == master.Location.Ground.iIndex && member.CharGuid != except) {
      out = member.CharGuid;
      return true;
    }
  }
  return false;
}

int32_t QdParty::CheckAction1() const {
  Kt::CAutoLock lock(m_kLock);
  return m_pkContents ? m_pkContents->CheckAction1() : PR_DONE;
}

int32_t QdParty::CheckAction2() const {
  Kt::CAutoLock lock(m_kLock);
  return m_pkContents ? m_pkContents->CheckAction2() : PR_DONE;
}

bool QdParty::WriteMemberState(const Kt::GUID& charGuid, uint8_t mask, Kt::Stream& stream) const {
  Kt::CAutoLock lock(m_kLock);
  const auto found = m_kMembers.find(charGuid);
  // A zero mask writes nothing at all, not even the mask byte.
  if (mask == 0 || found == m_kMembers.end()) return false;
  const tagPartyMember& member = found->second;
  stream.Push(mask);
  if (mask & kStateClass) stream.Push(static_cast<uint16_t>(member.Class));
  if (mask & kStateLevel) stream.Push(member.Level);
  if (mask & kStateHP) stream.Push(member.HP);
  if (mask & kStateMP) stream.Push(member.MP);
  // Follows the same test as UpdateMemberState, so both sides agree on when a position is present.
  // The order of the fields must match there as well.
  if (mask & kStateWithPos) stream.Push(member.Pos);
  return true;
}

int32_t QdParty::ChangeMemberCounter(const Kt::GUID& charGuid, bool up) {
  Kt::CAutoLock lock(m_kLock);
  tagPartyMember* member = nullptr;
  if (!FindMember(charGuid, member)) return PR_NOT_MEMBER;
  // Stays within 0 to 4 and still answers PR_DONE at the ends: up from 4 leaves 4, down from 0
  // leaves 0.
  member->Counter = std::clamp(member->Counter + (up ? 1 : -1), 0, 4);
  return PR_DONE;
}

int32_t QdParty::GetMemberCounter(const Kt::GUID& charGuid) const {
  Kt::CAutoLock lock(m_kLock);
  const auto found = m_kMembers.find(charGuid);
  // A result of 0 can mean a counter of 0 or a character that is no member.
  return found != m_kMembers.end() ? found->second.Counter : 0;
}

bool QdParty::SetMemberCounter(const tagPartyMember& record) {
  Kt::CAutoLock lock(m_kLock);
  tagPartyMember* member = nullptr;
  if (!FindMember(record.CharGuid, member)) return false;
  // Only the record's character GUID and counter are used, and the counter is stored without the 0
  // to 4 clamp of ChangeMemberCounter.
  member->Counter = record.Counter;
  return true;
}

bool QdParty::SetMemberHomeAddr(const Kt::GUID& charGuid, const SHomeAddr& address) {
  Kt::CAutoLock lock(m_kLock);
  tagPartyMember* member = nullptr;
  if (!FindMember(charGuid, member)) return false;
  member->HomeAddr = address;
  return true;
}

bool QdParty::SetContents(QdPartyContents* contents) {
  Kt::CAutoLock lock(m_kLock);
  // On false the caller still owns the object. Contents already attached are not replaced;
  // DelContents has to come first.
  if (m_pkContents || contents == nullptr) return false;
  // Attach runs before the party holds the object, so HasContents still answers false during the
  // call.
  contents->Attach(*this);
  m_pkContents.reset(contents);
  return true;
}

bool QdParty::DelContents() {
  Kt::CAutoLock lock(m_kLock);
  if (!m_pkContents) return false;
  // The pointer is emptied before the object is destroyed, so a destructor that calls back into
  // the party finds no contents.
  m_pkContents.reset();
  return true;
}

bool QdParty::HasContents() const {
  Kt::CAutoLock lock(m_kLock);
  return m_pkContents != nullptr;
}

bool QdParty::ChangeMaster(const Kt::GUID& guid) {
  Kt::CAutoLock lock(m_kLock);
  if (m_kMembers.empty()) {
    rulelog::PostText(Kt::kInfoLogId, 0,
                      Kt::FunctionLine("QdParty::ChangeMaster", 503,
                                       L"Cannot Party ChangeMaster because MemberCount == 0 Party[" +
                                           m_kGuid.str() + L"]"));
    return false;
  }
  tagPartyMember* pick = nullptr;
  // Whether the GUID is null or names nobody, the choice falls to GetRand, so a party with members
  // does get a master.
  if (guid.IsNull() || !FindMember(guid, pick)) {
    if (!GetRand(pick)) return false;
  }
  m_kMaster = pick->CharGuid;
  return true;
}

bool QdParty::GetRand(tagPartyMember*& out) {
  Kt::CAutoLock lock(m_kLock);
  if (m_kMembers.empty()) {
    rulelog::VerifyInfo(1, "QdParty::GetRand", 467, L"Party member is null");
    return false;
  }
  auto pick = m_kMembers.begin();
  // The advance is unchecked, so the drawn index must stay below the member count; the empty case
  // has already returned.
  std::advance(pick, Kt::RandomBelow(static_cast<int32_t>(m_kMembers.size())));
  out = &pick->second;
  return true;
}

void QdParty::WriteToPacket(Kt::Stream& stream) const {
  Kt::CAutoLock lock(m_kLock);
  // One byte is enough: AddMember stops at four, and ReadFromPacket takes its count from a byte.
  stream.Push(static_cast<uint8_t>(m_kMembers.size()));
  for (const auto& [guid, member] : m_kMembers) member.WriteToPacket(stream);
  stream.Push(m_kName);
  stream.Push(m_kMaster);
  m_kOption.WriteToPacket(stream);
  stream.Push(m_byInExpedition);
  stream.Push(m_byExtraFlag);
}

bool QdParty::ReadFromPacket(Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock);
  // A field that does not read stays as it was and the next one is read.
  // The members end at the first record that does not read whole: it is no
  // member, and a count past the records sent would store another one at
  // its defaults (a null character) each time.
  m_kMembers.clear();
  uint8_t count = 0;
  bool whole = stream.Pop(count);
  for (uint8_t i = 0; i < count; ++i) {
    tagPartyMember member;
    if (!member.ReadFromPacket(stream)) {
      whole = false;
      break;
    }
    // If two records carry the same character GUID, the first is kept.
    m_kMembers.emplace(member.CharGuid, member);
  }
  // The read stands left of the && so that it runs even after an earlier failure; swapped, one
  // failure would skip the fields that follow.
  whole = stream.Pop(m_kName) && whole;
  whole = stream.Pop(m_kMaster) && whole;
  // ReadFields is needed here because ReadFromPacket judges by an empty stream, and two flags
  // still follow.
  whole = m_kOption.ReadFields(stream) && whole;
  whole = stream.Pop(m_byInExpedition) && whole;
  return stream.Pop(m_byExtraFlag) && whole;
}

void QdParty::WriteMembersToPacket(Kt::Stream& stream) const {
  Kt::CAutoLock lock(m_kLock);
  // The count takes four bytes here against one in WriteToPacket, so ReadFromPacket cannot read
  // this form.
  stream.Push(static_cast<uint32_t>(m_kMembers.size()));
  for (const auto& [guid, member] : m_kMembers) member.WriteToPacket(stream);
}

// The centre server's party.

void QdGlobalParty::Clear() {
  Kt::CAutoLock lock(Lock());
  QdParty::Clear();
  m_kWaiters.clear();
}

int32_t QdGlobalParty::AddMember(const tagPartyMember& member, bool forced) {
  Kt::CAutoLock lock(Lock());
  if (!forced && !IsWaiter(member.CharGuid)) return PR_NOT_WAITING;
  // The forced flag doubles as the right to become master, so a character joining from the waiting
  // set does not fill an empty master's place.
  const int32_t result = QdParty::AddMember(member, forced);
  // A refused character stays in the waiting set and can be added later.
  if (result == PR_DONE) m_kWaiters.erase(member.CharGuid);
  return result;
}

int32_t QdGlobalParty::RemoveMember(const Kt::GUID& charGuid, const Kt::GUID& successor) {
  Kt::CAutoLock lock(Lock());
  // Withdrawing a waiter ends here: neither members, master nor contents are touched.
  if (RemoveWaiter(charGuid)) return PR_WAITER_LEFT;
  return QdParty::RemoveMember(charGuid, successor);
}

int32_t QdGlobalParty::AddWaiter(const Kt::GUID& charGuid) {
  Kt::CAutoLock lock(Lock());
  if (charGuid.IsNull()) return PR_FULL;
  if (IsMember(charGuid)) return PR_WAITER_IS_MEMBER;
  if (const QdPartyContents* contents = Contents()) {
    const int32_t allowed = contents->CheckInvite();
    if (allowed != PR_DONE) return allowed;
  }
  // Waiters are not counted, so with three members and a maximum of four, several characters can
  // wait for the one place.
  if (GetMaxMember() == static_cast<int32_t>(GetMemberCount())) return PR_FULL;
  return m_kWaiters.insert(charGuid).second ? PR_DONE : PR_ALREADY_WAITING;
}

bool QdGlobalParty::IsWaiter(const Kt::GUID& charGuid) const {
  Kt::CAutoLock lock(Lock());
  return !charGuid.IsNull() && m_kWaiters.count(charGuid) != 0;
}

bool QdGlobalParty::RemoveWaiter(const Kt::GUID& charGuid) {
  Kt::CAutoLock lock(Lock());
  return m_kWaiters.erase(charGuid) != 0;
}

void QdGlobalParty::GetWaiterGuids(std::vector<Kt::GUID>& out) const {
  Kt::CAutoLock lock(Lock());
  out.assign(m_kWaiters.begin(), m_kWaiters.end());
}

bool QdGlobalParty::IsSoleMember() const {
  Kt::CAutoLock lock(Lock());
  return m_kWaiters.empty() && GetMemberCount() == 1;
}

// The map server's party.

bool QdLocalParty::SetMemberLocation(const Kt::GUID& charGuid, const SPartyLocation& location) {
  Kt::CAutoLock lock(Lock());
  const bool set = QdParty::SetMemberLocation(charGuid, location);
  if (set) UpdateLevelSum();
  return set;
}

uint8_t QdLocalParty::UpdateMemberState(const Kt::GUID& charGuid, uint8_t mask, Kt::Stream& stream) {
  Kt::CAutoLock lock(Lock());
  const uint8_t change = QdParty::UpdateMemberState(charGuid, mask, stream);
  // A far move also sets the level bit, so the sums are then rebuilt with unchanged levels, which
  // is harmless.
  if (change & kStateLevel) UpdateLevelSum();
  return change;
}

int32_t QdLocalParty::AddMember(const tagPartyMember& member, bool mayBecomeMaster) {
  Kt::CAutoLock lock(Lock());
  const int32_t result = QdParty::AddMember(member, mayBecomeMaster);
  if (result == PR_DONE) UpdateLevelSum();
  return result;
}

int32_t QdLocalParty::RemoveMember(const Kt::GUID& charGuid, const Kt::GUID& successor) {
  Kt::CAutoLock lock(Lock());
  const int32_t result = QdParty::RemoveMember(charGuid, successor);
  // Rebuilt whatever the result code, since PR_DONE, PR_MASTER_CHANGED and PR_EMPTY can all follow
  // a removal.
  UpdateLevelSum();
  return result;
}

bool QdLocalParty::ReadFromPacket(Kt::Stream& stream) {
  Kt::CAutoLock lock(Lock());
  const bool read = QdParty::ReadFromPacket(stream);
  // Needed even after a failed read, because the old members are gone and some new ones may be
  // stored.
  UpdateLevelSum();
  return read;
}

void QdLocalParty::UpdateLevelSum() {
  Kt::CAutoLock lock(Lock());
  // Starting from nothing drops locations that no member is at any more, so GetLevelSum answers
  // false for them. Levels 50 and 60 at one location and 40 at another give 110 and 40.
  m_kLevelSums.clear();
  for (const auto& [guid, member] : Members()) m_kLevelSums[member.Location] += member.Level;
}

bool QdLocalParty::GetLevelSum(const SPartyLocation& location, int32_t& out) const {
  Kt::CAutoLock lock(Lock());
  const auto found = m_kLevelSums.find(location);
  if (found == m_kLevelSums.end()) return false;
  out = found->second;
  return true;
}

bool QdLocalParty::GetMemberGuidsAt(const SPartyLocation& location, std::vector<Kt::GUID>& out,
                                    const Kt::GUID& except) const {
  Kt::CAutoLock lock(Lock());
  for (const auto& [guid, member] : Members()) {
    if (member.Location == location && member.CharGuid != except) out.push_back(member.CharGuid);
  }
  return !out.empty();
}
