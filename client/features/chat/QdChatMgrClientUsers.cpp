/*
 * Keeps the recent whisper names, oldest first, and the known chat users. A user record sits once
 * in m_kUsers, while m_kUsersByName and m_kUsersByGuid hold iterators to it, so adding and
 * removing must change all three together, and the container's iterators must survive changes to
 * other records.
 */
#include "base/memory/CAutoLock.h"
#include "client/features/chat/QdChatMgrClient.h"

void QdChatMgrClient::AddWhisperList(const std::wstring& kName, bool bMoveToNewest) {
  Kt::CAutoLock kLock(m_kLock);
  for (auto it = m_kWhisperHistory.begin(); it != m_kWhisperHistory.end(); ++it) {
    if (*it != kName) continue;
    if (!bMoveToNewest) return;
    m_kWhisperHistory.erase(it);
    break;
  }
  m_kWhisperHistory.push_back(kName);
  if (m_kWhisperHistory.size() > WHISPER_HISTORY_LIMIT) m_kWhisperHistory.pop_front();
}

void QdChatMgrClient::AddUserInfo(uint8_t kind, const std::wstring& kName, const Kt::GUID& kGuid) {
  Kt::CAutoLock kLock(m_kLock);
  // One known key is enough to skip the new record, which keeps both indexes one to one; the old
  // record, its kind included, stays unchanged.
  if (m_kUsersByName.count(kName) != 0 || m_kUsersByGuid.count(kGuid) != 0) return;
  auto it = m_kUsers.insert(m_kUsers.end(), SChatUserInfo{kind, kName, kGuid});
  m_kUsersByName.emplace(kName, it);
  m_kUsersByGuid.emplace(kGuid, it);
}

bool QdChatMgrClient::GuidToName(const Kt::GUID& kGuid, std::wstring& kName) const {
  Kt::CAutoLock kLock(m_kLock);
  auto it = m_kUsersByGuid.find(kGuid);
  if (it == m_kUsersByGuid.end()) return false;
  kName = it->second->name;
  return true;
}

bool QdChatMgrClient::NameToGuid(const std::wstring& kName, Kt::GUID& kGuid) const {
  Kt::CAutoLock kLock(m_kLock);
  auto it = m_kUsersByName.find(kName);
  if (it == m_kUsersByName.end()) return false;
  kGuid = it->second->guid;
  return true;
}

void QdChatMgrClient::DemoteUserKind(uint8_t kind) {
  for (SChatUserInfo& kUser : m_kUsers) {
    if (kUser.kind == kind) kUser.kind = 2;
  }
}

bool QdChatMgrClient::RemoveUserByGuid(const Kt::GUID& kGuid) {
  Kt::CAutoLock kLock(m_kLock);
  auto it = m_kUsersByGuid.find(kGuid);
  if (it == m_kUsersByGuid.end()) return false;
  // The GUID entry goes last, because its iterator is still needed to reach the name and the
  // record.
  m_kUsersByName.erase(it->second->name);
  m_kUsers.erase(it->second);
  m_kUsersByGuid.erase(it);
  return true;
}
