/*
 * Keeps the friends and their groups in one flat list, where an entry with a null guid is a group
 * and one with a guid is a friend. Lookups copy the entry out under the lock, so no caller holds a
 * pointer into a list that may change. Updates replace friends already listed and remove a group
 * that loses its last member, while sorting also rebuilds the friend names held by the chat
 * manager. Some methods call others while holding the lock, so it must allow the same thread to
 * take it again.
 */
#include "client/features/community/QdFriendMgr.h"

#include <algorithm>

#include "engine/system/NiLogger.h"
#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "client/features/chat/QdChatMgrClient.h"

namespace {

// The name list kind of the friends on link status 1, and the kind they
// fall back to.
constexpr uint8_t NAME_KIND_FRIEND = 5;

}  // namespace

QdFriendMgr& QdFriendMgr::Instance() { return Kt::TSingleton<QdFriendMgr>::Instance(); }

bool QdFriendMgr::Clear() {
  Kt::CAutoLock kLock(m_kLock);
  m_kList.clear();
  return true;
}

int32_t QdFriendMgr::Count() const {
  Kt::CAutoLock kLock(m_kLock);
  return static_cast<int32_t>(m_kList.size());
}

bool QdFriendMgr::GetItemAt(int32_t index, SFriendItem& out) const {
  Kt::CAutoLock kLock(m_kLock);
  // Count and this call lock separately, so an index that was good a moment ago may be past the
  // end by now. On failure the output is left unchanged.
  if (index < 0 || static_cast<size_t>(index) >= m_kList.size()) {
    NiLogger(8, "Critical out of range array %d\n", index);
    return false;
  }
  out = m_kList[static_cast<size_t>(index)];
  return true;
}

// Every entry that matches is overwritten, not just the first. The return value is the list's
// size, not a position: adding to three entries gives 4, updating one of them gives 3.
int32_t QdFriendMgr::AddOrUpdate(const SFriendItem& item) {
  Kt::CAutoLock kLock(m_kLock);
  bool bFound = false;
  for (SFriendItem& kListed : m_kList) {
    if (!kListed.IsSame(item)) continue;
    kListed = item;
    bFound = true;
  }
  if (!bFound) m_kList.push_back(item);
  return static_cast<int32_t>(m_kList.size());
}

// Takes no lock, so the caller must hold it for as long as the iterator is used.
std::vector<SFriendItem>::iterator QdFriendMgr::FindListed(const Kt::GUID& guid) {
  // Group entries have null guids, so without this test a null guid would find the first group as
  // if it were a friend.
  if (guid.IsNull()) return m_kList.end();
  return std::find_if(m_kList.begin(), m_kList.end(), [&](const SFriendItem& kItem) { return kItem.guid == guid; });
}

const SFriendItem* QdFriendMgr::FindListed(const Kt::GUID& guid) const {
  // The cast only shares the search with the other overload, which changes nothing in the list.
  auto it = const_cast<QdFriendMgr*>(this)->FindListed(guid);
  return it != m_kList.end() ? &*it : nullptr;
}

bool QdFriendMgr::FindFriend(const Kt::GUID& guid, SFriendItem& out) const {
  Kt::CAutoLock kLock(m_kLock);
  const SFriendItem* pkItem = FindListed(guid);
  if (pkItem == nullptr) return false;
  out = *pkItem;
  return true;
}

bool QdFriendMgr::FindFriendByName(const std::wstring& name, SFriendItem& out) const {
  Kt::CAutoLock kLock(m_kLock);
  for (const SFriendItem& kItem : m_kList) {
    if (kItem.characterName != name) continue;
    out = kItem;
    return true;
  }
  return false;
}

bool QdFriendMgr::FindGroup(const std::wstring& groupName, SFriendItem& out) const {
  Kt::CAutoLock kLock(m_kLock);
  for (const SFriendItem& kItem : m_kList) {
    if (!kItem.guid.IsNull() || kItem.groupName != groupName) continue;
    out = kItem;
    return true;
  }
  return false;
}

int32_t QdFriendMgr::CountOfGroupMember(const std::wstring& groupName) const { return CountOfGroup(groupName, false); }

int32_t QdFriendMgr::CountOfGroup(const std::wstring& groupName, bool onlineOnly) const {
  Kt::CAutoLock kLock(m_kLock);
  return static_cast<int32_t>(std::count_if(m_kList.begin(), m_kList.end(), [&](const SFriendItem& kItem) {
    // The group's own entry is not counted, so a group without friends gives 0.
    return kItem.guid.IsNotNull() && kItem.groupName == groupName && (!onlineOnly || kItem.IsOnline());
  }));
}

int32_t QdFriendMgr::CountOfLogin(bool online) const {
  Kt::CAutoLock kLock(m_kLock);
  return static_cast<int32_t>(std::count_if(m_kList.begin(), m_kList.end(), [&](const SFriendItem& kItem) {
    return kItem.guid.IsNotNull() && kItem.IsOnline() == online;
  }));
}

bool QdFriendMgr::GetGroupMembers(const std::wstring& groupName, std::vector<SFriendItem>& out) const {
  Kt::CAutoLock kLock(m_kLock);
  // Emptied first, so old contents never mix in. An unknown group and an empty one both return
  // false.
  out.clear();
  for (const SFriendItem& kItem : m_kList) {
    if (kItem.guid.IsNotNull() && kItem.groupName == groupName) out.push_back(kItem);
  }
  return !out.empty();
}

bool QdFriendMgr::ChangeGroupName(const std::wstring& oldName, const std::wstring& newName) {
  Kt::CAutoLock kLock(m_kLock);
  for (SFriendItem& kItem : m_kList) {
    // Only the group's own entry is renamed. The group name stored with each friend is not changed
    // here.
    if (!kItem.guid.IsNull() || !kItem.characterName.empty() || kItem.groupName != oldName) continue;
    kItem.groupName = newName;
    return true;
  }
  return false;
}

bool QdFriendMgr::DeleteGroup(const std::wstring& groupName) {
  Kt::CAutoLock kLock(m_kLock);
  // Matches the group's entry alone, so friends that carry the group's name stay listed.
  auto it = std::find_if(m_kList.begin(), m_kList.end(), [&](const SFriendItem& kItem) {
    return kItem.guid.IsNull() && kItem.groupName == groupName;
  });
  if (it == m_kList.end()) return false;
  m_kList.erase(it);
  return true;
}

void QdFriendMgr::UpdateList(const std::vector<SFriendItem>& items) {
  Kt::CAutoLock kLock(m_kLock);
  for (const SFriendItem& kItem : items) {
    // Friends not listed yet are skipped, never added, and so are group entries, since a null guid
    // finds nothing.
    auto it = FindListed(kItem.guid);
    if (it == m_kList.end()) continue;
    // Copied before the next line overwrites the entry that holds it.
    const std::wstring kOldGroup = it->groupName;
    *it = kItem;
    // Counted after the entry has its new group: when the only friend of group A moves to B, A now
    // has 0 and its entry is erased. That erase invalidates the iterator, which is not used again.
    if (CountOfGroupMember(kOldGroup) <= 0) DeleteGroup(kOldGroup);
  }
}

void QdFriendMgr::SortList() {
  Kt::CAutoLock kLock(m_kLock);
  QdChatMgrClient& kChat = QdChatMgrClient::Instance();
  // Must come before the loop, which puts back under this kind only the friends that still have
  // link status 1.
  kChat.DemoteUserKind(NAME_KIND_FRIEND);
  const uint8_t kRequestBits = SFriendItem::REQUESTER | SFriendItem::ACCEPTER;
  // An entry with both request bits belongs to no pass and is dropped.
  const auto kPasses = {SFriendItem::REQUESTER, SFriendItem::ACCEPTER, uint8_t{0}};
  std::vector<SFriendItem> kSorted;
  kSorted.reserve(m_kList.size());
  // One pass per kind puts requesters first, then accepters, then friends on link status 1. Within
  // a pass the entries keep their earlier order.
  for (uint8_t bits : kPasses) {
    for (const SFriendItem& kItem : m_kList) {
      if ((kItem.flags & kRequestBits) != bits || (bits == 0 && kItem.linkStatus != 1)) continue;
      kSorted.push_back(kItem);
      if (bits == 0) kChat.AddUserInfo(NAME_KIND_FRIEND, kItem.characterName, kItem.guid);
    }
  }
  // Entries with neither request bit and another link status close the list, and are not added to
  // the chat names.
  for (const SFriendItem& kItem : m_kList) {
    if ((kItem.flags & kRequestBits) == 0 && kItem.linkStatus != 1) kSorted.push_back(kItem);
  }
  m_kList.swap(kSorted);
}
