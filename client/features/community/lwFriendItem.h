/*
 * Wraps one friend entry by value for the scripts, with read methods that turn its fields and flag
 * bits into script types. The copy is taken when the wrapper is built, so later changes in the
 * list do not show in it.
 */
#pragma once
// Script class "FriendItem": a snapshot of one friend entry. Changing it
// never changes the friend list.
#include <cstdint>

#include "client/features/community/SFriendItem.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"

// The window is passed by value in a declaration only, so its full type is needed just where the
// method is defined.
class lwUIWnd;
struct lua_State;

class lwFriendItem {
 public:
  lwFriendItem() = default;
  explicit lwFriendItem(const SFriendItem& kItem) : m_kItem(kItem) {}

  static bool RegisterWrapper(lua_State* L);

  lwWString CharacterName() const { return lwWString(m_kItem.characterName); }
  lwWString GroupName() const { return lwWString(m_kItem.groupName); }
  void SetGroupName(const char* pcName);
  lwGUID Guid() const { return lwGUID(m_kItem.guid); }
  bool IsOnline() const { return m_kItem.IsOnline(); }
  bool IsOffline() const { return !m_kItem.IsOnline(); }
  int32_t IsLinkStatus() const { return m_kItem.linkStatus; }
  int32_t Location() const { return static_cast<int32_t>(m_kItem.groundNo); }
  bool IsBlock_HeCanTalk() const { return (m_kItem.flags & SFriendItem::BLOCK_HE_CAN_TALK) != 0; }
  bool IsBlock_HeCanListen() const { return (m_kItem.flags & SFriendItem::BLOCK_HE_CAN_LISTEN) != 0; }
  bool IsHaveHome() const { return m_kItem.HasHome(); }
  // Disables the window's "go home" button when the friend has no home.
  bool SetMyHomeStatus(lwUIWnd kWnd) const;
  bool IsRequester() const { return (m_kItem.flags & SFriendItem::REQUESTER) != 0; }
  bool IsAccepter() const { return (m_kItem.flags & SFriendItem::ACCEPTER) != 0; }
  // A row that only names a group has a null GUID but still a group name, so it does not count as
  // nil.
  bool IsNil() const { return m_kItem.guid.IsNull() && m_kItem.groupName.empty(); }
  int32_t Level() const { return m_kItem.level; }
  int32_t Channel() const { return m_kItem.channel; }
  int32_t Class() const { return m_kItem.classNo; }

 private:
  SFriendItem m_kItem;
};
