#pragma once
// The player's friend list as the server sends it: friends and group rows,
// kept in display order (requests first, then the accepted friends on link
// status 1, then the rest), with the friend commands to the server and the
// notifications that patch the list.
#include <cstdint>
#include <string>
#include <vector>

#include "base/memory/CCriticalSection.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/features/community/SFriendItem.h"

class QdFriendMgr {
 public:
  static constexpr uint16_t PT_FRIEND_COMMAND = 50006;
  // The chat log type of the friend lines.
  static constexpr uint8_t LOG_MODE = 11;

  virtual ~QdFriendMgr() = default;

  static QdFriendMgr& Instance();

  bool Clear();
  int32_t Count() const;
  bool GetItemAt(int32_t index, SFriendItem& out) const;
  // Overwrites every entry that is the same as the given one, appends it
  // when none is; the new count.
  int32_t AddOrUpdate(const SFriendItem& item);
  // Copies: the list is rebuilt by every notification.
  bool FindFriend(const Kt::GUID& guid, SFriendItem& out) const;
  bool FindFriendByName(const std::wstring& name, SFriendItem& out) const;
  bool FindGroup(const std::wstring& groupName, SFriendItem& out) const;
  int32_t CountOfGroupMember(const std::wstring& groupName) const;
  int32_t CountOfGroup(const std::wstring& groupName, bool onlineOnly) const;
  int32_t CountOfLogin(bool online) const;
  bool GetGroupMembers(const std::wstring& groupName, std::vector<SFriendItem>& out) const;
  bool ChangeGroupName(const std::wstring& oldName, const std::wstring& newName);
  bool DeleteGroup(const std::wstring& groupName);
  // Overwrites the listed entries of the given GUIDs (never adds); a group
  // left without members loses its row.
  void UpdateList(const std::vector<SFriendItem>& items);
  void SortList();

  int32_t MyLinkStatus() const { return m_iMyLinkStatus; }
  void SetMyLinkStatus(int32_t status) { m_iMyLinkStatus = status; }
  bool CanRequestList() const { return false; }

  // Packet 50006; false for a command that is never sent, else the
  // network's result.
  bool SendFriend_Command_Multi(uint8_t command, const std::vector<SFriendItem>& items);
  // The flag is taken by some callers and means nothing.
  bool SendFriend_Command(uint8_t command, const SFriendItem& item, bool flag = false);
  // One notification of 50007 or 50012 (the type already read); false
  // when the packet ended early and was dropped.
  bool RecvFriend_Command(Kt::Stream& packet);

 private:
  std::vector<SFriendItem>::iterator FindListed(const Kt::GUID& guid);
  const SFriendItem* FindListed(const Kt::GUID& guid) const;
  bool RecvCommand(uint8_t command, uint8_t result, Kt::Stream& packet);
  bool RecvAddAnswer(uint8_t result, Kt::Stream& packet);
  void AskOrTellAdded(const SFriendItem& item);
  bool RecvFullList(Kt::Stream& packet);
  bool RecvChatFlags(Kt::Stream& packet);
  bool RecvAccepted(uint8_t result, Kt::Stream& packet);
  bool RecvRejected(Kt::Stream& packet);
  bool RecvDeleted(Kt::Stream& packet);
  bool RecvChanged(Kt::Stream& packet);

  int32_t m_iMyLinkStatus = SFriendItem::LINK_OFFLINE;
  mutable Kt::CCriticalSection m_kLock;
  std::vector<SFriendItem> m_kList;
};
