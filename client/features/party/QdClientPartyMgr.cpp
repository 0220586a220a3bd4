/*
 * Keeps the client's picture of the player's party and of other parties, and passes changes on to
 * units, name lines, minimap marks, chat and windows. Members are pooled records owned by
 * m_kContMember and handed out as copies. Other parties are cached in m_kOtherPartyInfo; on a miss
 * RequestOtherPartyInfo parks the character in m_kPendingPartyInfo until UpdatePartyInfo stores
 * the answer and redraws the waiting names. Locking methods call one another while holding
 * m_kLock, so PartyLock has to be re-entrant; the NoLock finders and MemberAt take no lock
 * themselves.
 */
#include "client/features/party/QdClientPartyMgr.h"

#include <algorithm>

#include "base/memory/CAutoLock.h"
#include "base/util/NeutralRegistry.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/party/NameLineRefresh.h"
#include "client/features/party/PartyChat.h"
#include "client/features/party/PartyClock.h"
#include "client/features/party/PartyColorShadow.h"
#include "client/features/party/PartyLock.h"
#include "client/features/party/PartyWindows.h"
#include "client/features/party/PlayerActorOf.h"
#include "client/features/party/RequestGuard.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdUIScene.h"
#include "client/world/QdWorld.h"
#include "rules/player/QdPlayer.h"

namespace {

// GetDefaultPartyName picks by position, so changing the order or count of these texts changes the
// name that a given party GUID gets.
constexpr int32_t kDefaultNameTexts[] = {400589, 400590, 400591};
constexpr int32_t kLeftPartyText = 700058;
constexpr int32_t kRequestTooSoonText = 700113;
constexpr int32_t kRenamedResult = 6;
constexpr uint8_t kPartyChatKind = 3;

// The function-local static is built on first use, so a hook may be set during static
// initialisation of another source file.
std::function<bool()>& ExpeditionQuery() {
  static std::function<bool()> fnQuery;
  return fnQuery;
}

QdClientPartyMgr::VoteSlotClearer& VoteSlotClearerOf() {
  static QdClientPartyMgr::VoteSlotClearer pfnClear = nullptr;
  return pfnClear;
}

// Builds the word byte by byte, so the result does not depend on the machine's byte order: 01 02
// 00 00 gives 0x0201, or 513. The casts come before the shifts, since shifting a promoted signed
// byte of 0x80 or more by 24 would not fit an int.
uint32_t LittleEndianWord(const uint8_t* pbyBytes) {
  return static_cast<uint32_t>(pbyBytes[0]) | static_cast<uint32_t>(pbyBytes[1]) << 8 |
         static_cast<uint32_t>(pbyBytes[2]) << 16 | static_cast<uint32_t>(pbyBytes[3]) << 24;
}

// Folds the whole GUID into 32 bits with XOR, so the same GUID always gives the same number. With
// Data1 5, Data2 1, Data3 0 and Data4 words 2 and 256 the result is 262.
uint32_t GuidHash(const Kt::GUID& kGuid) {
  return kGuid.Data1 ^ kGuid.Data2 ^ kGuid.Data3 ^ LittleEndianWord(kGuid.Data4) ^ LittleEndianWord(kGuid.Data4 + 4);
}

void RemoveMiniMapMark(const Kt::GUID& kCharGuid) {
  if (QdUIScene* pkScene = CurrentUIScene()) pkScene->QueueMiniMapIconRemoval(kCharGuid, "");
}

}  // namespace

QdClientPartyMgr& QdClientPartyMgr::Instance() {
  static QdClientPartyMgr kInstance;
  return kInstance;
}

QdClientPartyMgr::QdClientPartyMgr() {
  m_kFindOption.Clear();
  // A quiet clear: with no members and no party GUID yet it only brings the fields to their empty
  // state, with no chat line or window refresh.
  Clear(false);
  // A name the text table lacks is no name: without any, "New Party".
  for (int32_t iTextNo : kDefaultNameTexts) {
    if (!TTW(iTextNo).empty()) m_kDefaultPartyName.push_back(TTW(iTextNo));
  }
}

QdClientPartyMgr::~QdClientPartyMgr() {
  // The records belong to the pool and not to the container, so each has to be given back by hand.
  for (tagPartyMember*& pkMember : m_kContMember) m_kMemberPool.Delete(pkMember);
}

void QdClientPartyMgr::SetExpeditionQuery(std::function<bool()> fnQuery) { ExpeditionQuery() = std::move(fnQuery); }

// Tests the query before calling it, because calling an empty std::function throws. Until a query
// is set the answer is false.
bool QdClientPartyMgr::IsInExpedition() { return ExpeditionQuery() && ExpeditionQuery()(); }

void QdClientPartyMgr::SetVoteSlotClearer(VoteSlotClearer pfnClear) { VoteSlotClearerOf() = pfnClear; }

void QdClientPartyMgr::ClearVoteSlot(const Kt::GUID& kCharGuid) {
  if (VoteSlotClearerOf() != nullptr) VoteSlotClearerOf()(kCharGuid);
}

// Ends the membership in one of two ways. With bNotify the player has left: a chat line is shown
// if the player was in the list, the party UI is refreshed and the vote window closed. Without it
// the party is dropped silently and the pending name requests are forgotten.
void QdClientPartyMgr::Clear(bool bNotify) {
  const PartyLock kLock(m_kLock);
  bool bWasMember = false;
  for (tagPartyMember*& pkMember : m_kContMember) {
    // Copied because the record goes back to the pool at the end of this pass.
    const Kt::GUID kCharGuid = pkMember->CharGuid;
    const bool bMe = QdPilotMan::Get().IsMyPlayer(kCharGuid);
    if (bMe) {
      bWasMember = true;
    } else {
      RemoveMiniMapMark(kCharGuid);
    }
    // Leaving takes only the player out of the party, so only the player's
    // unit lets its party go; a quiet clear ends the whole party (destroyed
    // or replaced), and no unit may keep the ended party's number.
    if (bMe || !bNotify) SetPlayerPartyGuid(kCharGuid, Kt::GUID::NullData());
    RemovePartyColorShadow(kCharGuid);
    m_kMemberPool.Delete(pkMember);
  }
  m_kContMember.clear();
  // Cleared before ResetPendingPartyInfo below, whose RefreshMyPartyInfo then stops at the null
  // GUID instead of caching the ended party again.
  m_kPartyGuid.Clear();
  m_kMasterGuid.Clear();
  m_kRecentRequest.clear();
  if (bNotify) {
    if (bWasMember) PartyChat::LineTT(kLeftPartyText);
    RefreshPartyUI();
    PartyWindows::Close(L"SFRM_HCD_VOTE");
  } else {
    ResetPendingPartyInfo();
  }
  QdChatMgrClient::Instance().DemoteUserKind(kPartyChatKind);
}

// Members are told apart by name. A known name keeps its old record unchanged, yet the shadow,
// party GUID and chat entry are still applied again. A new name is ignored once kMemberLimit
// records exist. Set m_kPartyGuid first, since it is stamped on the member's unit here.
void QdClientPartyMgr::AddMember(const tagPartyMember& kMember) {
  if (FindMemberByNameNoLock(kMember.Name) == nullptr) {
    if (m_kContMember.size() >= kMemberLimit) return;
    tagPartyMember* pkRecord = m_kMemberPool.New();
    *pkRecord = kMember;
    m_kContMember.push_back(pkRecord);
  }
  // Without a player pilot only the record is kept; calling again with the same member later
  // applies the rest without adding a second record.
  if (QdPilotMan::Get().GetPlayerPilot() == nullptr) return;
  AddPartyColorShadow(kMember.CharGuid);
  SetPlayerPartyGuid(kMember.CharGuid, m_kPartyGuid);
  QdChatMgrClient::Instance().AddUserInfo(kPartyChatKind, kMember.Name, kMember.CharGuid);
}

// Stores a party's info and brings everything that shows it up to date. For the player's own party
// it also takes over name and master; an empty name becomes the default name for that GUID. The
// rename message needs a non-empty new name that differs from the one known so far.
void QdClientPartyMgr::UpdatePartyInfo(const SPartyInfo& kInfo) {
  const PartyLock kLock(m_kLock);
  const bool bMine = kInfo.kPartyGuid == m_kPartyGuid;
  Kt::GUID kOldMaster;
  auto kFound = m_kOtherPartyInfo.find(kInfo.kPartyGuid);
  if (kFound == m_kOtherPartyInfo.end()) {
    if (bMine && !kInfo.kName.empty() && kInfo.kName != m_kPartyName) ShowPartyResultMsg(kRenamedResult);
    // With no earlier record the old master counts as the new one, so the comparison below does
    // not trigger a second refresh.
    kOldMaster = kInfo.kMasterGuid;
    m_kOtherPartyInfo.emplace(kInfo.kPartyGuid, kInfo);
  } else {
    const std::wstring& kStored = kFound->second.kName;
    if (bMine && !kInfo.kName.empty() && !kStored.empty() && kInfo.kName != kStored) ShowPartyResultMsg(kRenamedResult);
    // Has to be read before the record is overwritten on the next line, as does kStored above,
    // which refers into that record.
    kOldMaster = kFound->second.kMasterGuid;
    kFound->second = kInfo;
  }
  if (bMine) {
    m_kPartyName = kInfo.kName.empty() ? GetDefaultPartyName(m_kPartyGuid) : kInfo.kName;
    m_kMasterGuid = kInfo.kMasterGuid;
    RefreshPartyUI();
  }
  // A replaced master needs a redraw too, or the old name line would keep showing the former
  // standing.
  if (kOldMaster != kInfo.kMasterGuid) RefreshActorName(kOldMaster);
  RefreshActorName(kInfo.kMasterGuid);
  auto kPending = m_kPendingPartyInfo.find(kInfo.kPartyGuid);
  if (kPending != m_kPendingPartyInfo.end()) {
    // The waiting list is copied and its entry erased first, so the name refreshes run without
    // holding an iterator into the map.
    const std::vector<Kt::GUID> kWaiting = kPending->second;
    m_kPendingPartyInfo.erase(kPending);
    for (const Kt::GUID& kCharGuid : kWaiting) RefreshActorName(kCharGuid);
  }
}

// Builds an info record from the manager's own fields and sends it through UpdatePartyInfo, so the
// player's party sits in the same cache as the others. Does nothing without a party.
void QdClientPartyMgr::RefreshMyPartyInfo() {
  const PartyLock kLock(m_kLock);
  if (m_kPartyGuid.IsNull()) return;
  if (m_kPartyName.empty()) m_kPartyName = GetDefaultPartyName(m_kPartyGuid);
  SPartyInfo kInfo;
  kInfo.kPartyGuid = m_kPartyGuid;
  kInfo.kName = m_kPartyName;
  kInfo.byMemberCount = static_cast<uint8_t>(m_kContMember.size());
  // Only the low byte of MaxMember fits the field; the full option is copied separately below.
  kInfo.byOption = static_cast<uint8_t>(m_kOption.MaxMember & 0xFF);
  kInfo.kMasterGuid = m_kMasterGuid;
  kInfo.kOption = m_kOption;
  for (const tagPartyMember* pkMember : m_kContMember) kInfo.kMembers.push_back(pkMember->CharGuid);
  UpdatePartyInfo(kInfo);
}

void QdClientPartyMgr::ResetPendingPartyInfo() {
  const PartyLock kLock(m_kLock);
  m_kPendingPartyInfo.clear();
  RefreshMyPartyInfo();
}

void QdClientPartyMgr::ClearOtherPartyName() {
  const PartyLock kLock(m_kLock);
  // Dropping the cache makes RequestOtherPartyInfo ask again for these parties, except for
  // characters still listed as waiting.
  m_kOtherPartyInfo.clear();
}

tagPartyMember* QdClientPartyMgr::FindMemberNoLock(const Kt::GUID& kCharGuid) const {
  for (tagPartyMember* pkMember : m_kContMember) {
    if (pkMember->CharGuid == kCharGuid) return pkMember;
  }
  return nullptr;
}

tagPartyMember* QdClientPartyMgr::FindMemberByNameNoLock(const std::wstring& kName) const {
  for (tagPartyMember* pkMember : m_kContMember) {
    if (pkMember->Name == kName) return pkMember;
  }
  return nullptr;
}

// Copies the record while the lock is held, so the caller never keeps a pointer into the pool.
// kOut is left untouched when nobody matches.
bool QdClientPartyMgr::FindMember(const Kt::GUID& kCharGuid, tagPartyMember& kOut) const {
  const PartyLock kLock(m_kLock);
  const tagPartyMember* pkMember = FindMemberNoLock(kCharGuid);
  if (pkMember != nullptr) kOut = *pkMember;
  return pkMember != nullptr;
}

bool QdClientPartyMgr::FindMemberByName(const std::wstring& kName, tagPartyMember& kOut) const {
  const PartyLock kLock(m_kLock);
  const tagPartyMember* pkMember = FindMemberByNameNoLock(kName);
  if (pkMember != nullptr) kOut = *pkMember;
  return pkMember != nullptr;
}

// Returns copies, so a caller such as TeleportPartyMembers can walk the result without the lock
// while the party changes.
std::vector<tagPartyMember> QdClientPartyMgr::GetMemberList() const {
  const PartyLock kLock(m_kLock);
  std::vector<tagPartyMember> kOut;
  for (const tagPartyMember* pkMember : m_kContMember) kOut.push_back(*pkMember);
  return kOut;
}

size_t QdClientPartyMgr::GetMemberCount() const {
  const PartyLock kLock(m_kLock);
  return m_kContMember.size();
}

bool QdClientPartyMgr::IsMember(const Kt::GUID& kCharGuid) const {
  const PartyLock kLock(m_kLock);
  return FindMemberNoLock(kCharGuid) != nullptr;
}

bool QdClientPartyMgr::IsMemberName(const std::wstring& kName) const {
  const PartyLock kLock(m_kLock);
  return FindMemberByNameNoLock(kName) != nullptr;
}

// Returns a pointer into the live records, so the caller must hold the lock until it has copied
// what it needs. A negative or too large index, or no party, gives null; with 3 members the valid
// indexes are 0 to 2.
const tagPartyMember* QdClientPartyMgr::MemberAt(int32_t iIndex) const {
  if (iIndex < 0 || m_kPartyGuid.IsNull() || static_cast<size_t>(iIndex) >= m_kContMember.size()) return nullptr;
  auto kIt = m_kContMember.begin();
  std::advance(kIt, iIndex);
  return *kIt;
}

Kt::GUID QdClientPartyMgr::GetMemberGuidAt(int32_t iIndex) const {
  const PartyLock kLock(m_kLock);
  const tagPartyMember* pkMember = MemberAt(iIndex);
  return pkMember != nullptr ? pkMember->CharGuid : Kt::GUID();
}

bool QdClientPartyMgr::GetMemberNameAt(int32_t iIndex, std::wstring& kOut) const {
  const PartyLock kLock(m_kLock);
  const tagPartyMember* pkMember = MemberAt(iIndex);
  if (pkMember != nullptr) kOut = pkMember->Name;
  return pkMember != nullptr;
}

void QdClientPartyMgr::SetMemberGround(const Kt::GUID& kCharGuid, const SIndexGuid& kGround) {
  const PartyLock kLock(m_kLock);
  for (tagPartyMember* pkMember : m_kContMember) {
    if (pkMember->CharGuid == kCharGuid) pkMember->Location.Ground = kGround;
  }
}

// A pure cache lookup: false means unknown, and nothing is requested from the server.
bool QdClientPartyMgr::GetOtherPartyInfo(const Kt::GUID& kPartyGuid, SPartyInfo& kOut) const {
  const PartyLock kLock(m_kLock);
  auto kFound = m_kOtherPartyInfo.find(kPartyGuid);
  if (kFound == m_kOtherPartyInfo.end()) return false;
  kOut = kFound->second;
  return true;
}

bool QdClientPartyMgr::GetPartyInfoForMember(const Kt::GUID& kPartyGuid, const Kt::GUID& kCharGuid,
                                             SPartyInfo& kOut) {
  const PartyLock kLock(m_kLock);
  auto kFound = m_kOtherPartyInfo.find(kPartyGuid);
  if (kFound == m_kOtherPartyInfo.end()) return false;
  std::vector<Kt::GUID>& kMembers = kFound->second.kMembers;
  // Being asked about a character counts as proof of membership: one missing from the cached list
  // is added, once, before the copy is made.
  if (std::find(kMembers.begin(), kMembers.end(), kCharGuid) == kMembers.end()) kMembers.push_back(kCharGuid);
  kOut = kFound->second;
  return true;
}

std::wstring QdClientPartyMgr::GetDefaultPartyName(const Kt::GUID& kGuid) const {
  const PartyLock kLock(m_kLock);
  if (m_kDefaultPartyName.empty()) return L"New Party";
  // The hash modulo the list size gives a stable choice: hash 262 with 3 names picks index 1. The
  // empty check above also prevents a modulo by zero.
  return m_kDefaultPartyName[GuidHash(kGuid) % m_kDefaultPartyName.size()];
}

bool QdClientPartyMgr::IsDefaultPartyName(const std::wstring& kName) const {
  const PartyLock kLock(m_kLock);
  return std::find(m_kDefaultPartyName.begin(), m_kDefaultPartyName.end(), kName) != m_kDefaultPartyName.end();
}

void QdClientPartyMgr::AddRecentRequest(const SPartyRecentRequest& kRequest) {
  const PartyLock kLock(m_kLock);
  m_kRecentRequest.push_back(kRequest);
  // The stored copy gets the present time, whatever time the caller filled in, because
  // CheckRecentRequest compares against the same clock.
  m_kRecentRequest.back().fTime = PartyClock::Now();
}

// True means the request may go ahead. A refusal prints the too-soon line itself, so callers need
// no message of their own. It records nothing; AddRecentRequest has to be called separately.
bool QdClientPartyMgr::CheckRecentRequest(const std::function<bool(const SPartyRecentRequest&)>& fnMatches) {
  const PartyLock kLock(m_kLock);
  if (MayRequestAgain(m_kRecentRequest, PartyClock::Now(), kRequestGuardSeconds, fnMatches)) return true;
  PartyChat::LineTT(kRequestTooSoonText, PartyChat::kRequestMode);
  return false;
}

bool QdClientPartyMgr::CheckRecentRequestByName(const std::wstring& kName) {
  return CheckRecentRequest([&kName](const SPartyRecentRequest& kRequest) { return kRequest.kName == kName; });
}

bool QdClientPartyMgr::CheckRecentRequestByGuid(const Kt::GUID& kCharGuid) {
  return CheckRecentRequest(
      [&kCharGuid](const SPartyRecentRequest& kRequest) { return kRequest.kCharGuid == kCharGuid; });
}

std::wstring QdClientPartyMgr::GetPartyName() const {
  const PartyLock kLock(m_kLock);
  return m_kPartyName;
}

Kt::GUID QdClientPartyMgr::GetMasterGuid() const {
  const PartyLock kLock(m_kLock);
  return m_kMasterGuid;
}

Kt::GUID QdClientPartyMgr::GetPartyGuid() const {
  const PartyLock kLock(m_kLock);
  return m_kPartyGuid;
}

SPartyOption QdClientPartyMgr::GetOption() const {
  const PartyLock kLock(m_kLock);
  return m_kOption;
}

void QdClientPartyMgr::SetOption(const SPartyOption& kOption) {
  const PartyLock kLock(m_kLock);
  m_kOption = kOption;
}

SPartyOption QdClientPartyMgr::GetFindOption() const {
  const PartyLock kLock(m_kLock);
  return m_kFindOption;
}

void QdClientPartyMgr::SetFindOption(const SPartyOption& kOption) {
  const PartyLock kLock(m_kLock);
  m_kFindOption = kOption;
}

// The shadow, unit GUID and minimap mark are cleaned up even when the character is not in the
// list. The master, option and party GUID stay as they are.
void QdClientPartyMgr::RemoveMemberByGuid(const Kt::GUID& kCharGuid, std::wstring* pkName) {
  const PartyLock kLock(m_kLock);
  RemovePartyColorShadow(kCharGuid);
  SetPlayerPartyGuid(kCharGuid, Kt::GUID::NullData());
  RemoveMiniMapMark(kCharGuid);
  for (auto kIt = m_kContMember.begin(); kIt != m_kContMember.end();) {
    if ((*kIt)->CharGuid != kCharGuid) {
      ++kIt;
      continue;
    }
    // The name is taken before the record is deleted. pkName stays untouched when no member
    // matches, and null means the caller does not want it.
    if (pkName != nullptr) *pkName = (*kIt)->Name;
    m_kMemberPool.Delete(*kIt);
    kIt = m_kContMember.erase(kIt);
  }
}

void QdClientPartyMgr::RemoveOtherPartyMember(const Kt::GUID& kPartyGuid, const Kt::GUID& kCharGuid) {
  const PartyLock kLock(m_kLock);
  auto kFound = m_kOtherPartyInfo.find(kPartyGuid);
  if (kFound == m_kOtherPartyInfo.end()) return;
  std::vector<Kt::GUID>& kMembers = kFound->second.kMembers;
  kMembers.erase(std::remove(kMembers.begin(), kMembers.end(), kCharGuid), kMembers.end());
  // A party without known members is dropped from the cache, so the next character seen in it
  // triggers a fresh request.
  if (kMembers.empty()) m_kOtherPartyInfo.erase(kFound);
}

// Asks the server about a party that is not cached. Each waiting character sends at most one
// request until UpdatePartyInfo or a reset removes the entry; a second character of the same party
// joins the list and sends its own.
void QdClientPartyMgr::RequestOtherPartyInfo(const Kt::GUID& kPartyGuid, const Kt::GUID& kCharGuid) {
  const PartyLock kLock(m_kLock);
  if (kPartyGuid.IsNull() || kCharGuid.IsNull() || m_kOtherPartyInfo.count(kPartyGuid) != 0) return;
  std::vector<Kt::GUID>& kWaiting = m_kPendingPartyInfo[kPartyGuid];
  if (std::find(kWaiting.begin(), kWaiting.end(), kCharGuid) != kWaiting.end()) return;
  kWaiting.push_back(kCharGuid);
  Kt::Stream kPacket(PT_C_N_REQ_PARTY_INFO);
  kPacket.Push(kPartyGuid);
  g_kNetwork.SendPacket(kPacket);
}

// Writes the party GUID on the character's unit and redraws its name. A character without a pilot,
// actor or player unit is skipped, so its cached party entry is not touched either.
void QdClientPartyMgr::SetPlayerPartyGuid(const Kt::GUID& kCharGuid, const Kt::GUID& kPartyGuid) {
  QdPlayer* pkPlayer = nullptr;
  QdActor* pkActor = nullptr;
  if (!FindPlayerActor(kCharGuid, pkPlayer, pkActor)) return;
  const Kt::GUID kPresent = pkPlayer->GetPartyGuid();
  // Only going to no party removes the character from the old party's cached list. The old GUID
  // was read first, since the next line overwrites it.
  if (kPresent.IsNotNull() && kPartyGuid.IsNull()) RemoveOtherPartyMember(kPresent, kCharGuid);
  pkPlayer->SetPartyGuid(kPartyGuid);
  pkActor->UpdateName(std::wstring());
}

void QdClientPartyMgr::RefreshActorName(const Kt::GUID& kCharGuid) { RefreshNameLineOf(kCharGuid); }

void QdClientPartyMgr::RemoveFarMemberMarkers() {
  const PartyLock kLock(m_kLock);
  const Kt::GUID kPlayer = QdPilotMan::Get().GetPlayerUnitGuid();
  const tagPartyMember* pkPlayer = FindMemberNoLock(kPlayer);
  if (QdPilotMan::Get().GetPlayerUnit() == nullptr || pkPlayer == nullptr) return;
  for (const tagPartyMember* pkMember : m_kContMember) {
    // The player's own record equals itself here, so the player's mark is never removed.
    if (pkMember->Location != pkPlayer->Location) RemoveMiniMapMark(pkMember->CharGuid);
  }
}

// The lambda reports whether a query is installed.
NEUTRAL_HOOK(QdClientPartyMgr, SetExpeditionQuery, [] { return static_cast<bool>(ExpeditionQuery()); });
// Without a clearer ClearVoteSlot does nothing, which this lambda lets the registry see.
NEUTRAL_HOOK(QdClientPartyMgr, SetVoteSlotClearer, [] { return VoteSlotClearerOf() != nullptr; });
