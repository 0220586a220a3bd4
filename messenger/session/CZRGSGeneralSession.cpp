/*
 * Sends a session's requests under m_key and keeps the last session record in m_sessionInfo, which
 * the title code reads for the game and the virtual user. The display-name calls do not refresh
 * that record, so UpdateSessionInfo or one of the refreshing getters has to run before them. Both
 * build their text in the one m_title buffer: a returned title is overwritten by the next call
 * that builds one.
 */
#include "messenger/session/CZRGSGeneralSession.h"

#include <string>

#include "messenger/caller/ZRCall.h"
#include "messenger/client/CZRClient.h"
#include "messenger/object/ZRText.h"
#include "messenger/records/CZRFriendInfo.h"
#include "messenger/records/CZRSessionMemberInfo.h"
#include "messenger/records/CZRVirtualUserInfo.h"
#include "messenger/requests/ZRSessionRequests.h"
#include "messenger/util/ZRRequestFunctions.h"

namespace {

// Shown for the peer of a session that has no single other member.
constexpr const char16_t* kNoPeerName = u"없음";
// A session of one of the user's virtual users.
constexpr uint32_t kVirtualUserSession = 3;

}  // namespace

// The type lives in the session record itself, so a reply or a reset that replaces the record
// replaces what GetKind returns too.
CZRGSGeneralSession::CZRGSGeneralSession(uint32_t sessionType) { m_sessionInfo.m_sessionType = sessionType; }

CZRGSGeneralSession::~CZRGSGeneralSession() = default;

CZRGSGeneralSession& CZRGSGeneralSession::SetKey(uint32_t key) {
  m_key = key;
  return *this;
}

uint32_t CZRGSGeneralSession::RegisterCallbackMessage(uint32_t window, uint32_t message) {
  return CallZRRequest<CZRGSRegisterCallbackFunc>(m_key, window, message);
}

uint32_t CZRGSGeneralSession::WantClose() { return CallZRRequest<CZRGSWantCloseFunc>(m_key, 0u); }

uint32_t CZRGSGeneralSession::InviteUser(const CZRShortUserKey& userKey) {
  return CallZRRequest<CZRGSInviteUserFunc>(m_key, userKey);
}

uint32_t CZRGSGeneralSession::InviteUserEx(const CZRFriendKey& userKey) {
  return CallZRRequest<CZRGSInviteUserExFunc>(m_key, userKey);
}

uint32_t CZRGSGeneralSession::GetMemberList(std::vector<CZRSessionMemberInfo>& members) {
  CZRGSGetMemberListFunc request(m_key);
  const uint32_t result = SendZRRequest(request);
  return CopyReply(result, request.m_members, members);
}

uint32_t CZRGSGeneralSession::GetInviteCandidateList(std::vector<CZRFriendInfo>& candidates) {
  CZRGSGetInviteCandidateListFunc request(m_key);
  const uint32_t result = SendZRRequest(request);
  return CopyReply(result, request.m_candidates, candidates);
}

uint32_t CZRGSGeneralSession::UpdateSessionInfo() {
  if (m_key == 0) {
    m_sessionInfo = CZRSessionInfo();
    return 1;
  }
  CZRGSGetSessionInfoFunc request(m_key);
  const uint32_t result = SendZRRequest(request);
  return CopyReply(result, request.m_info, m_sessionInfo);
}

// Unlike UpdateSessionInfo, this sends the request even for key 0 and drops the result, so the
// getters built on it cannot tell their caller that the values are from an earlier record.
void CZRGSGeneralSession::RefreshSessionInfo() {
  CZRGSGetSessionInfoFunc request(m_key);
  const uint32_t result = SendZRRequest(request);
  CopyReply(result, request.m_info, m_sessionInfo);
}

CZRGSGeneralSession::SGameKey CZRGSGeneralSession::GetSessionGameKey() {
  RefreshSessionInfo();
  return {m_sessionInfo.m_firstKey, m_sessionInfo.m_secondKey};
}

uint32_t CZRGSGeneralSession::GetSessionFlag() {
  RefreshSessionInfo();
  return m_sessionInfo.m_flag4;
}

CZRGSGeneralSession::SValues CZRGSGeneralSession::GetSessionValues() {
  RefreshSessionInfo();
  return {m_sessionInfo.m_value8, m_sessionInfo.m_value9, m_sessionInfo.m_value10};
}

uint32_t CZRGSGeneralSession::GetSessionLastValue() {
  RefreshSessionInfo();
  return m_sessionInfo.m_value12;
}

// The result points into the caller's list and is valid only while that list lives unchanged. With
// codes 7 and 9 and the user's key 9, the first member differs from the user and is returned; with
// the user's key 7, the second is. If neither code matches, the first member is returned.
const CZRSessionMemberInfo* CZRGSGeneralSession::PickPeer(const std::vector<CZRSessionMemberInfo>& members) {
  if (members.size() != 2) return nullptr;
  return members[0].m_userCode == CZRClient::GetInstance().GetMyUserKey() ? &members[1] : &members[0];
}

CZRSessionMemberInfo& CZRGSGeneralSession::GetPeerMemberInfo(CZRSessionMemberInfo& member) {
  std::vector<CZRSessionMemberInfo> members;
  // The result can be ignored: a failed call leaves the local list empty, PickPeer then gives
  // null, and the caller's record is reset to a default member.
  GetMemberList(members);
  const CZRSessionMemberInfo* peer = PickPeer(members);
  member = peer != nullptr ? *peer : CZRSessionMemberInfo();
  return member;
}

// Name "Ann" and short game name "XY" give "Ann@XY". Names come from 32-unit arrays and the game
// name from a 128-unit one, so the longest title is 31 + 1 + 127 = 159 units and fits m_title.
void CZRGSGeneralSession::BuildTitle(const char16_t* name, bool withGameName) {
  if (!withGameName) {
    CopyZRText(m_title, name);
    return;
  }
  char16_t gameName[128] = {};
  if (GetGameShortName(m_sessionInfo.m_firstKey, gameName) == 0) return;
  const std::u16string title = std::u16string(name) + u"@" + gameName;
  CopyZRText(m_title, title.c_str());
}

const char16_t* CZRGSGeneralSession::GetPeerDisplayName(bool withGameName) {
  std::vector<CZRSessionMemberInfo> members;
  GetMemberList(members);
  const CZRSessionMemberInfo* peer = PickPeer(members);
  CopyZRText(m_peerName, peer != nullptr ? peer->m_nickname : kNoPeerName);
  // Without a single peer the flag is overridden, so the placeholder name never gets a game name
  // added.
  BuildTitle(m_peerName, peer != nullptr && withGameName);
  return m_title;
}

// The user's general name is stored first, so it remains when the session is of another kind or no
// virtual user matches both keys. Only a match sets m_nameResolved; in the other cases
// GetMyDisplayName looks the name up again on each call.
void CZRGSGeneralSession::ResolveMyName() {
  CZRClient& client = CZRClient::GetInstance();
  client.GetMyNameText(m_myName, sizeof(m_myName) / sizeof(m_myName[0]));
  if (m_sessionInfo.m_kind != kVirtualUserSession) return;
  std::vector<CZRVirtualUserInfo> users;
  client.GetMyVirtualUserList(users, m_sessionInfo.m_firstKey);
  for (const CZRVirtualUserInfo& user : users) {
    if (user.m_firstKey == m_sessionInfo.m_firstKey && user.m_secondKey == m_sessionInfo.m_secondKey) {
      CopyZRText(m_myName, user.m_nickname);
      m_nameResolved = 1;
      return;
    }
  }
}

const char16_t* CZRGSGeneralSession::GetMyDisplayName(bool withGameName) {
  if (m_nameResolved == 0) ResolveMyName();
  BuildTitle(m_myName, withGameName);
  return m_title;
}
