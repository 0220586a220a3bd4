/*
 * Holds the client's picture of the player's expedition: members, master, name, option, the chosen
 * NPC's data, cached information on other expeditions and the requests sent. Members are pool
 * records behind pointers; outside callers get copies, while the NoLock finders hand out pointers
 * for use under the lock. Nearly all state is guarded by m_kLock, and since locked methods call
 * one another, the same thread must be able to take that lock again. Membership is also written
 * onto player units as an expedition GUID, which is what IsInExpedition reads. Expedition
 * information is requested once per waiting character, cached on arrival and dropped when its last
 * registered character leaves.
 */
#include "client/features/expedition/QdClientExpeditionMgr.h"

#include <algorithm>

#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/party/NameLineRefresh.h"
#include "client/features/party/PartyChat.h"
#include "client/features/party/PartyClock.h"
#include "client/features/party/PlayerActorOf.h"
#include "client/features/party/RequestGuard.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdUIScene.h"
#include "client/world/QdWorld.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

namespace {

constexpr int32_t kRenamedText = 720030;
constexpr int kNpcTable = 197;  // the NPCs, keyed by GUID

// The two matchers are plain functions because CheckSent takes a function pointer.
bool SameChar(const SExpeditionRequest& kRequest, const Kt::GUID& kCharGuid) { return kRequest.kCharGuid == kCharGuid; }

bool SameExpedition(const SExpeditionRequest& kRequest, const Kt::GUID& kGuid) {
  return kRequest.kExpeditionGuid == kGuid;
}

}  // namespace

QdClientExpeditionMgr& QdClientExpeditionMgr::Instance() {
  static QdClientExpeditionMgr kInstance;
  return kInstance;
}

// Runs while Instance is still building its static object. That works because the member list is
// empty, so Clear never reaches SetPlayerExpeditionGuid, which could call Instance again.
QdClientExpeditionMgr::QdClientExpeditionMgr() { Clear(); }

QdClientExpeditionMgr::~QdClientExpeditionMgr() {
  ResetNpcInfo();
  // Only gives the records back to the pool; unlike Clear, it leaves player units alone.
  for (tagExpeditionMember*& pkMember : m_kContMember) m_kMemberPool.Delete(pkMember);
}

// Asks the player's unit, not the member list, so it is false whenever there is no player unit,
// even if the manager still holds members.
bool IsInExpedition() {
  const CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  return pkUnit != nullptr && pkUnit->GetExpeditionGuid().IsNotNull();
}

// Has an effect only for a character whose actor is present on the client. Going from an
// expedition to none also takes the character off that expedition's cached information, which may
// free the entry.
void SetPlayerExpeditionGuid(const Kt::GUID& kCharGuid, const Kt::GUID& kExpeditionGuid) {
  QdPlayer* pkPlayer = nullptr;
  QdActor* pkActor = nullptr;
  if (!FindPlayerActor(kCharGuid, pkPlayer, pkActor)) return;
  // Read before the unit is overwritten, since RemoveInfoMember needs the expedition being left.
  const Kt::GUID kPresent = pkPlayer->GetExpeditionGuid();
  if (kPresent.IsNotNull() && kExpeditionGuid.IsNull()) {
    QdClientExpeditionMgr::Instance().RemoveInfoMember(kPresent, kCharGuid);
  }
  pkPlayer->SetExpeditionGuid(kExpeditionGuid);
  pkActor->UpdateName(std::wstring());
}

// Forgets the expedition itself, but keeps the NPC data, the user list, the list page and the
// cached information on expeditions.
void QdClientExpeditionMgr::Clear() {
  Kt::CAutoLock kLock(m_kLock);
  for (tagExpeditionMember*& pkMember : m_kContMember) {
    // Done before the record goes back to the pool, because the call still reads its CharGuid.
    if (QdPilotMan::Get().IsMyPlayer(pkMember->CharGuid)) SetPlayerExpeditionGuid(pkMember->CharGuid, Kt::GUID());
    m_kMemberPool.Delete(pkMember);
  }
  m_kContMember.clear();
  m_kInfoWaiter.clear();
  m_kSentInvite.clear();
  m_kSentJoin.clear();
  m_kNoKeyItemMember.clear();
  m_kName.clear();
  m_kExpeditionGuid.Clear();
  m_kMasterGuid.Clear();
  m_kOption.Clear();
}

// Returns false when the NPC table has no such row. The new GUID is stored by then, and the other
// NPC fields keep their earlier values until a later call finds a row or ResetNpcInfo empties
// them.
bool QdClientExpeditionMgr::SetNpcGuid(const Kt::GUID& kNpcGuid) {
  Kt::CAutoLock kLock(m_kLock);
  m_kNpcGuid = kNpcGuid;
  const CONT_DEF_NPC& kNpcs = Kt::TSingleton<CTableDataManager>::Instance().Table<kNpcTable>();
  const auto kRow = kNpcs.find(kNpcGuid);
  if (kRow == kNpcs.end()) return false;
  // In row order: map, a value, the member limit, two values, the title.
  const int32_t(&aiWords)[6] = kRow->second.f2;
  m_iNpcMapNo = aiWords[0];
  m_aiNpcValues[0] = aiWords[1];
  m_iMaxMember = aiWords[2];
  m_aiNpcValues[1] = aiWords[3];
  m_aiNpcValues[2] = aiWords[4];
  m_iTitleTextNo = aiWords[5];
  m_kImagePath = kRow->second.f8;
  m_iInfoTextNo = kRow->second.f9;
  return true;
}

// Empties what came from the NPC's table row; m_kNpcGuid itself stays.
void QdClientExpeditionMgr::ResetNpcInfo() {
  Kt::CAutoLock kLock(m_kLock);
  m_iNpcMapNo = 0;
  for (int32_t& iValue : m_aiNpcValues) iValue = 0;
  m_iMaxMember = 0;
  m_iTitleTextNo = 0;
  m_kImagePath.clear();
  m_iInfoTextNo = 0;
}

// The caller must hold m_kLock and may use the pointer only as long as it does: RemoveMember and
// Clear return these records to the pool.
tagExpeditionMember* QdClientExpeditionMgr::FindMemberNoLock(const Kt::GUID& kCharGuid) const {
  for (tagExpeditionMember* pkMember : m_kContMember) {
    if (pkMember->CharGuid == kCharGuid) return pkMember;
  }
  return nullptr;
}

tagExpeditionMember* QdClientExpeditionMgr::FindMemberByNameNoLock(const std::wstring& kName) const {
  for (tagExpeditionMember* pkMember : m_kContMember) {
    if (pkMember->Name == kName) return pkMember;
  }
  return nullptr;
}

// The name decides what counts as a duplicate, and a second record with a known name is ignored
// rather than merged. The list stops growing at kMemberLimit.
void QdClientExpeditionMgr::AddMember(const tagExpeditionMember& kMember) {
  Kt::CAutoLock kLock(m_kLock);
  if (FindMemberByNameNoLock(kMember.Name) == nullptr && m_kContMember.size() < kMemberLimit) {
    tagExpeditionMember* pkRecord = m_kMemberPool.New();
    *pkRecord = kMember;
    // The master goes to the front, so windows that walk the list show him first in his team. This
    // compares with the stored master, so m_kMasterGuid has to be set before the members are
    // added.
    if (kMember.CharGuid == m_kMasterGuid) {
      m_kContMember.insert(m_kContMember.begin(), pkRecord);
    } else {
      m_kContMember.push_back(pkRecord);
    }
  }
  // Runs even if no record was added, so the unit of a member already listed is tagged again.
  SetPlayerExpeditionGuid(kMember.CharGuid, m_kExpeditionGuid);
}

// The unit's GUID and the minimap icon are cleared even for a character not in the list. pkName
// may be null, and it is written only when a record is found.
void QdClientExpeditionMgr::RemoveMember(const Kt::GUID& kCharGuid, std::wstring* pkName) {
  Kt::CAutoLock kLock(m_kLock);
  SetPlayerExpeditionGuid(kCharGuid, Kt::GUID());
  if (QdUIScene* pkScene = CurrentUIScene()) pkScene->QueueMiniMapIconRemoval(kCharGuid, "");
  for (auto kIt = m_kContMember.begin(); kIt != m_kContMember.end(); ++kIt) {
    if ((*kIt)->CharGuid != kCharGuid) continue;
    // The name must be copied before Delete gives the record back.
    if (pkName != nullptr) *pkName = (*kIt)->Name;
    m_kMemberPool.Delete(*kIt);
    m_kContMember.erase(kIt);
    // Leaves at once because erase has invalidated kIt.
    return;
  }
}

bool QdClientExpeditionMgr::FindMember(const Kt::GUID& kCharGuid, tagExpeditionMember& kOut) const {
  Kt::CAutoLock kLock(m_kLock);
  const tagExpeditionMember* pkMember = FindMemberNoLock(kCharGuid);
  // kOut is written only on success; after false it still holds what the caller put there.
  if (pkMember != nullptr) kOut = *pkMember;
  return pkMember != nullptr;
}

bool QdClientExpeditionMgr::IsMember(const Kt::GUID& kCharGuid) const {
  Kt::CAutoLock kLock(m_kLock);
  return FindMemberNoLock(kCharGuid) != nullptr;
}

bool QdClientExpeditionMgr::IsMemberName(const std::wstring& kName) const {
  Kt::CAutoLock kLock(m_kLock);
  return FindMemberByNameNoLock(kName) != nullptr;
}

bool QdClientExpeditionMgr::IsMaster(const Kt::GUID& kCharGuid) const {
  Kt::CAutoLock kLock(m_kLock);
  return kCharGuid == m_kMasterGuid;
}

int32_t QdClientExpeditionMgr::GetMemberCount() const {
  Kt::CAutoLock kLock(m_kLock);
  return static_cast<int32_t>(m_kContMember.size());
}

int32_t QdClientExpeditionMgr::GetTeamOfMember(const Kt::GUID& kCharGuid) const {
  Kt::CAutoLock kLock(m_kLock);
  const tagExpeditionMember* pkMember = FindMemberNoLock(kCharGuid);
  // 0 means that the character is not in the list.
  return pkMember != nullptr ? pkMember->Team : 0;
}

int32_t QdClientExpeditionMgr::GetMaxTeamNumber() const {
  Kt::CAutoLock kLock(m_kLock);
  // Integer division: a remainder adds no team, and a limit below kMembersPerTeam, including the 0
  // left by ResetNpcInfo, gives 0 teams.
  return m_iMaxMember / kMembersPerTeam;
}

int32_t QdClientExpeditionMgr::GetTeamMemberCount(int32_t iTeam) const {
  Kt::CAutoLock kLock(m_kLock);
  return static_cast<int32_t>(std::count_if(m_kContMember.begin(), m_kContMember.end(),
                                            [iTeam](const tagExpeditionMember* pkMember) { return pkMember->Team == iTeam; }));
}

// Reads the level from the master's unit, so it is 0 while the master is not present on this
// client. The lock is held only while the GUID is copied, not during the pilot lookup.
int32_t QdClientExpeditionMgr::GetMasterLevel() const {
  const QdPilot* pkMaster = QdPilotMan::Get().FindPilot(GetMasterGuid());
  return pkMaster != nullptr && pkMaster->GetUnit() != nullptr ? pkMaster->GetUnit()->GetAbil(1) : 0;
}

// Returns a copy of each record, so callers can walk it without the lock and while members come
// and go. Changing the copies does not change the expedition.
std::vector<tagExpeditionMember> QdClientExpeditionMgr::GetContMember() const {
  Kt::CAutoLock kLock(m_kLock);
  std::vector<tagExpeditionMember> kOut;
  for (const tagExpeditionMember* pkMember : m_kContMember) kOut.push_back(*pkMember);
  return kOut;
}

std::vector<Kt::GUID> QdClientExpeditionMgr::GetNoKeyItemMember() const {
  Kt::CAutoLock kLock(m_kLock);
  return m_kNoKeyItemMember;
}

std::map<Kt::GUID, SExpeditionUserEntry> QdClientExpeditionMgr::GetUserList() const {
  Kt::CAutoLock kLock(m_kLock);
  return m_kUserList;
}

void QdClientExpeditionMgr::ClearNoKeyItemMember() {
  Kt::CAutoLock kLock(m_kLock);
  m_kNoKeyItemMember.clear();
}

// Stores new information or updates the cached entry, then refreshes the names that depend on it.
// The entry is in place before any name is refreshed, so a refresh can already read it.
void QdClientExpeditionMgr::StoreExpeditionInfo(const SExpeditionInfo& kInfo) {
  Kt::CAutoLock kLock(m_kLock);
  const bool bMine = kInfo.kExpeditionGuid == m_kExpeditionGuid;
  auto kFound = m_kContInfo.find(kInfo.kExpeditionGuid);
  if (kFound == m_kContInfo.end()) {
    // With nothing cached yet, the rename notice compares with m_kName; once an entry exists, it
    // compares with the cached name instead. An empty incoming name raises no notice.
    if (bMine && !kInfo.kName.empty() && kInfo.kName != m_kName) PartyChat::Log(TTW(kRenamedText));
    m_kContInfo.emplace(kInfo.kExpeditionGuid, kInfo);
  } else {
    SExpeditionInfo& kStored = kFound->second;
    if (bMine && !kInfo.kName.empty() && !kStored.kName.empty() && kInfo.kName != kStored.kName) {
      PartyChat::Log(TTW(kRenamedText));
    }
    // The registered characters are gathered on this client, so they are saved across the
    // assignment, which would otherwise replace them with the incoming set.
    const std::set<Kt::GUID> kShowing = kStored.kContCharGuid;
    kStored = kInfo;
    kStored.kContCharGuid = kShowing;
  }
  // For the player's own expedition this is also where name and master change, so m_kName must not
  // be updated before the comparison above.
  if (bMine) {
    m_kName = kInfo.kName;
    m_kMasterGuid = kInfo.kMasterGuid;
  }
  RefreshActorName(kInfo.kMasterGuid);
  auto kWaiting = m_kInfoWaiter.find(kInfo.kExpeditionGuid);
  if (kWaiting != m_kInfoWaiter.end()) {
    // The set is copied and its entry erased before the loop, so a refresh that registers a new
    // wait cannot disturb the iteration, and the wait counts as answered.
    const std::set<Kt::GUID> kChars = kWaiting->second;
    m_kInfoWaiter.erase(kWaiting);
    for (const Kt::GUID& kCharGuid : kChars) RefreshActorName(kCharGuid);
  }
}

// Builds the information from the manager's own state and sends it down the same path as
// information from elsewhere. The nested call takes m_kLock a second time on this thread. Without
// an expedition nothing is stored.
void QdClientExpeditionMgr::RefreshMyExpeditionInfo() {
  Kt::CAutoLock kLock(m_kLock);
  if (m_kExpeditionGuid.IsNull()) return;
  SExpeditionInfo kInfo;
  kInfo.kExpeditionGuid = m_kExpeditionGuid;
  kInfo.kName = m_kName;
  kInfo.byMemberCount = static_cast<uint8_t>(m_kContMember.size());
  kInfo.byMaxMember = static_cast<uint8_t>(m_iMaxMember & 0xFF);
  kInfo.kMasterGuid = m_kMasterGuid;
  kInfo.kOption = m_kOption;
  StoreExpeditionInfo(kInfo);
}

bool QdClientExpeditionMgr::GetExpeditionInfo(const Kt::GUID& kExpeditionGuid, SExpeditionInfo& kOut) const {
  Kt::CAutoLock kLock(m_kLock);
  auto kFound = m_kContInfo.find(kExpeditionGuid);
  if (kFound == m_kContInfo.end()) return false;
  kOut = kFound->second;
  return true;
}

// Unlike GetExpeditionInfo, this also registers the character with the entry. Registered
// characters keep it alive until RemoveInfoMember takes out the last one.
bool QdClientExpeditionMgr::GetExpeditionInfoForMember(const Kt::GUID& kExpeditionGuid, const Kt::GUID& kCharGuid,
                                                       SExpeditionInfo& kOut) {
  Kt::CAutoLock kLock(m_kLock);
  auto kFound = m_kContInfo.find(kExpeditionGuid);
  if (kFound == m_kContInfo.end()) return false;
  kFound->second.kContCharGuid.insert(kCharGuid);
  kOut = kFound->second;
  return true;
}

void QdClientExpeditionMgr::RequestExpeditionInfo(const Kt::GUID& kExpeditionGuid, const Kt::GUID& kCharGuid) {
  Kt::CAutoLock kLock(m_kLock);
  // Nothing is sent for a null GUID or when the information is already cached.
  if (kExpeditionGuid.IsNull() || kCharGuid.IsNull() || m_kContInfo.count(kExpeditionGuid) != 0) return;
  // insert reports false if this character already waits for this expedition, so repeated calls
  // send one packet until StoreExpeditionInfo removes the wait.
  if (!m_kInfoWaiter[kExpeditionGuid].insert(kCharGuid).second) return;
  Kt::Stream kPacket(PT_C_N_REQ_EXPEDITION_INFO);
  kPacket.Push(kExpeditionGuid);
  g_kNetwork.SendPacket(kPacket);
}

void QdClientExpeditionMgr::RemoveInfoMember(const Kt::GUID& kExpeditionGuid, const Kt::GUID& kCharGuid) {
  Kt::CAutoLock kLock(m_kLock);
  auto kFound = m_kContInfo.find(kExpeditionGuid);
  if (kFound == m_kContInfo.end()) return;
  kFound->second.kContCharGuid.erase(kCharGuid);
  // With two registered characters the first removal leaves the entry and the second erases it; a
  // later request then asks the server again.
  if (kFound->second.kContCharGuid.empty()) m_kContInfo.erase(kFound);
}

// A request matching an earlier one by character or by name is dropped, and the earlier one keeps
// its time, so repeating an invitation does not restart its wait. The caller's fTime is replaced
// with the present time.
void QdClientExpeditionMgr::AddSentInvite(const SExpeditionRequest& kRequest) {
  Kt::CAutoLock kLock(m_kLock);
  for (const SExpeditionRequest& kSent : m_kSentInvite) {
    if (kSent.kCharGuid == kRequest.kCharGuid || kSent.kName == kRequest.kName) return;
  }
  m_kSentInvite.push_back(kRequest);
  m_kSentInvite.back().fTime = PartyClock::Now();
}

void QdClientExpeditionMgr::AddSentInviteByGuid(const Kt::GUID& kCharGuid) {
  Kt::CAutoLock kLock(m_kLock);
  for (const SExpeditionRequest& kSent : m_kSentInvite) {
    if (kSent.kCharGuid == kCharGuid) return;
  }
  // Neither the expedition nor the name is recorded here, so FindInviteChar cannot find this entry
  // by a real expedition GUID.
  m_kSentInvite.push_back(SExpeditionRequest{Kt::GUID(), kCharGuid, std::wstring(), PartyClock::Now()});
}

void QdClientExpeditionMgr::AddSentJoin(const Kt::GUID& kExpeditionGuid) {
  Kt::CAutoLock kLock(m_kLock);
  for (const SExpeditionRequest& kSent : m_kSentJoin) {
    if (kSent.kExpeditionGuid == kExpeditionGuid) return;
  }
  m_kSentJoin.push_back(SExpeditionRequest{kExpeditionGuid, Kt::GUID(), std::wstring(), PartyClock::Now()});
}

// Shared by both checks below, whose callers already hold m_kLock. The list is passed as
// changeable, and pfnMatches chooses which GUID of a request is compared with kKey.
bool QdClientExpeditionMgr::CheckSent(std::list<SExpeditionRequest>& kSent, float fSeconds,
                                      bool (*pfnMatches)(const SExpeditionRequest&, const Kt::GUID&),
                                      const Kt::GUID& kKey) {
  return MayRequestAgain(kSent, PartyClock::Now(), fSeconds,
                         [pfnMatches, &kKey](const SExpeditionRequest& kRequest) { return pfnMatches(kRequest, kKey); });
}

bool QdClientExpeditionMgr::CheckSentInvite(const Kt::GUID& kCharGuid, float fSeconds) {
  Kt::CAutoLock kLock(m_kLock);
  return CheckSent(m_kSentInvite, fSeconds, &SameChar, kCharGuid);
}

bool QdClientExpeditionMgr::CheckSentJoin(const Kt::GUID& kExpeditionGuid, float fSeconds) {
  Kt::CAutoLock kLock(m_kLock);
  return CheckSent(m_kSentJoin, fSeconds, &SameExpedition, kExpeditionGuid);
}

// Gives the first matching invitation's character, or a null GUID when none matches.
Kt::GUID QdClientExpeditionMgr::FindInviteChar(const Kt::GUID& kExpeditionGuid) const {
  Kt::CAutoLock kLock(m_kLock);
  for (const SExpeditionRequest& kSent : m_kSentInvite) {
    if (kSent.kExpeditionGuid == kExpeditionGuid) return kSent.kCharGuid;
  }
  return Kt::GUID();
}

void QdClientExpeditionMgr::RefreshActorName(const Kt::GUID& kCharGuid) { RefreshNameLineOf(kCharGuid); }

// This and the getters below return copies taken under the lock, so a caller never holds a
// reference into state another thread may change. Two calls in a row can still see different
// states.
Kt::GUID QdClientExpeditionMgr::GetExpeditionGuid() const {
  Kt::CAutoLock kLock(m_kLock);
  return m_kExpeditionGuid;
}

Kt::GUID QdClientExpeditionMgr::GetMasterGuid() const {
  Kt::CAutoLock kLock(m_kLock);
  return m_kMasterGuid;
}

std::wstring QdClientExpeditionMgr::GetName() const {
  Kt::CAutoLock kLock(m_kLock);
  return m_kName;
}

SExpeditionOption QdClientExpeditionMgr::GetOption() const {
  Kt::CAutoLock kLock(m_kLock);
  return m_kOption;
}

int32_t QdClientExpeditionMgr::GetMaxMember() const {
  Kt::CAutoLock kLock(m_kLock);
  return m_iMaxMember;
}

Kt::GUID QdClientExpeditionMgr::GetNpcGuid() const {
  Kt::CAutoLock kLock(m_kLock);
  return m_kNpcGuid;
}

int32_t QdClientExpeditionMgr::GetNpcMapNo() const {
  Kt::CAutoLock kLock(m_kLock);
  return m_iNpcMapNo;
}

int32_t QdClientExpeditionMgr::GetTitleTextNo() const {
  Kt::CAutoLock kLock(m_kLock);
  return m_iTitleTextNo;
}

int32_t QdClientExpeditionMgr::GetInfoTextNo() const {
  Kt::CAutoLock kLock(m_kLock);
  return m_iInfoTextNo;
}

std::wstring QdClientExpeditionMgr::GetImagePath() const {
  Kt::CAutoLock kLock(m_kLock);
  return m_kImagePath;
}

// Only stores the number: it neither checks the range nor redraws the list.
void QdClientExpeditionMgr::SetListPage(int32_t iPage) {
  Kt::CAutoLock kLock(m_kLock);
  m_iListPage = iPage;
}

int32_t QdClientExpeditionMgr::GetListPage() const {
  Kt::CAutoLock kLock(m_kLock);
  return m_iListPage;
}

// Replaces the whole option, so a caller changing a few fields starts from GetOption, as the
// script function does. Nothing is sent to the server.
void QdClientExpeditionMgr::SetOption(const SExpeditionOption& kOption) {
  Kt::CAutoLock kLock(m_kLock);
  m_kOption = kOption;
}
