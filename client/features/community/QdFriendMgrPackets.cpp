/*
 * Sends the player's friend commands and applies the server's friend notifications to the list.
 * RecvFriend_Command takes the lock, reads the command and result bytes, lets RecvCommand pick the
 * handler, and sorts the list once at the end. Handlers read all they need from the packet before
 * they touch the list, so a packet that ends early leaves the list as it was. They run with the
 * lock held, and a rejection sends a command from inside its handler, so the lock must let the
 * thread that holds it enter again.
 */
#include "base/memory/CAutoLock.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdOption.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/QdFriendMgr.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr int32_t BOX_FRIEND_REQUEST = 23;
constexpr uint8_t NOTICE_LOGIN = 1;

void FriendLog(const std::wstring& kText) {
  SChatLog kLine(QdFriendMgr::LOG_MODE);
  QdChatMgrClient::Instance().AddLogMessage(kLine, kText, true, 0, 1, 0, 0);
}

// The entries of a counted list; false (nothing kept) when the count cannot
// fit in what remains or an entry ends early.
bool ReadEntries(Kt::Stream& kPacket, std::vector<SFriendItem>& kItems) {
  uint32_t count = 0;
  // The count is checked against the remaining bytes before the vector is sized by it, so a false
  // count cannot cause a huge allocation.
  if (!kPacket.PopCount(count, SFriendItem::MIN_WIRE_SIZE)) return false;
  std::vector<SFriendItem> kRead(count);
  for (SFriendItem& kItem : kRead) {
    if (!kItem.ReadFromPacket(kPacket)) return false;
  }
  kItems.swap(kRead);
  return true;
}

bool IsPlayerInWorld() {
  return IPilotRegistry::CurrentPlayerUnit() != nullptr;
}

bool IsFriendNotifyOn() { return QdOption::Instance().GetValue("ETC", "NOTIFY_FRIEND") != 0; }

}  // namespace

bool QdFriendMgr::SendFriend_Command_Multi(uint8_t command, const std::vector<SFriendItem>& items) {
  Kt::CAutoLock kLock(m_kLock);
  Kt::Stream kPacket(PT_FRIEND_COMMAND);
  kPacket.Push(command);
  // The listed commands carry a 32-bit count and that many entries; an empty list still goes out
  // as count 0. Command 9 ignores the items and sends the low byte of the player's link status
  // instead.
  switch (command) {
    case 1: case 2: case 4: case 5: case 6: case 8: case 10: case 12:
      kPacket.Push(static_cast<uint32_t>(items.size()));
      for (const SFriendItem& kItem : items) kItem.WriteToPacket(kPacket);
      break;
    case 9:
      kPacket.Push(static_cast<uint8_t>(m_iMyLinkStatus));
      break;
    default:
      NiLogger(16, "[ASSERT](%s-%d) 0\n", "QdFriendMgr::SendFriend_Command_Multi", __LINE__);
      return false;
  }
  return g_kNetwork.SendPacket(kPacket);
}

bool QdFriendMgr::SendFriend_Command(uint8_t command, const SFriendItem& item, bool /*flag*/) {
  return SendFriend_Command_Multi(command, {item});
}

bool QdFriendMgr::RecvFriend_Command(Kt::Stream& packet) {
  Kt::CAutoLock kLock(m_kLock);
  uint8_t command = 0;
  uint8_t result = 0;
  if (!packet.Pop(command) || !packet.Pop(result) || !RecvCommand(command, result, packet)) {
    NiLogger(8, "friend notice dropped: it ends early\n");
    return false;
  }
  SortList();
  return true;
}

bool QdFriendMgr::RecvCommand(uint8_t command, uint8_t result, Kt::Stream& packet) {
  switch (command) {
    case 1: return RecvAddAnswer(result, packet);
    case 3: return RecvFullList(packet);
    case 4: return RecvChatFlags(packet);
    case 5: return RecvAccepted(result, packet);
    case 6: return RecvRejected(packet);
    case 8: return RecvDeleted(packet);
    case 12: return RecvChanged(packet);
    case 13: FriendLog(TTW(700500)); return true;
    // An unknown command counts as handled: its payload stays unread and the caller sorts the list
    // as usual.
    default: return true;
  }
}

bool QdFriendMgr::RecvAddAnswer(uint8_t result, Kt::Stream& packet) {
  static const std::pair<uint8_t, int32_t> kResultTexts[] = {{2, 700016}, {3, 700013}, {4, 700072},
                                                            {6, 700073}, {8, 700039}};
  if (result != 1) {
    // A result other than 1 brings no entries to read. Result 3 logs text 700013, while a code
    // missing from the table, such as 5, passes silently.
    for (const auto& kText : kResultTexts) {
      if (kText.first == result) FriendLog(TTW(kText.second));
    }
    return true;
  }
  std::vector<SFriendItem> kItems;
  if (!ReadEntries(packet, kItems)) return false;
  for (const SFriendItem& kItem : kItems) {
    AddOrUpdate(kItem);
    if (kItem.flags != 0) AskOrTellAdded(kItem);
  }
  return true;
}

void QdFriendMgr::AskOrTellAdded(const SFriendItem& item) {
  // REQUESTER wins when both flags are set. Without a player unit the question is not shown, but
  // the entry is already in the list, since RecvAddAnswer stores it first.
  if ((item.flags & SFriendItem::REQUESTER) != 0) {
    if (IsPlayerInWorld()) ShowYesNoMsgBox(item.characterName + TTW(700133), item.guid, BOX_FRIEND_REQUEST, 0, false);
    return;
  }
  FriendLog((item.flags & SFriendItem::ACCEPTER) != 0 ? item.characterName + TTW(700014) : item.characterName);
}

bool QdFriendMgr::RecvFullList(Kt::Stream& packet) {
  std::vector<SFriendItem> kItems;
  if (!ReadEntries(packet, kItems)) return false;
  // Cleared only after the whole packet was read; clearing first would lose the old list to a
  // broken packet.
  Clear();
  for (const SFriendItem& kItem : kItems) AddOrUpdate(kItem);
  return true;
}

bool QdFriendMgr::RecvChatFlags(Kt::Stream& packet) {
  Kt::GUID kGuid;
  uint8_t flags = 0;
  if (!packet.Pop(kGuid) || !packet.Pop(flags)) return false;
  auto it = FindListed(kGuid);
  if (it != m_kList.end()) it->flags = flags;
  return true;
}

bool QdFriendMgr::RecvAccepted(uint8_t result, Kt::Stream& packet) {
  std::wstring kName;
  if (!packet.Pop(kName)) return false;
  if (result == 1) FriendLog(kName + TTW(700014));
  if (result == 9) FriendLog(kName + TTW(700015));
  return true;
}

bool QdFriendMgr::RecvRejected(Kt::Stream& packet) {
  Kt::GUID kGuid;
  std::wstring kName;
  if (!packet.Pop(kGuid) || !packet.Pop(kName)) return false;
  FriendLog(kName + TTW(400596));
  SFriendItem kListed;
  // Answers with command 8 for the listed entry. The row is not erased here; that happens in
  // RecvDeleted, when a notification 8 names it.
  if (FindFriend(kGuid, kListed)) SendFriend_Command(8, kListed);
  return true;
}

bool QdFriendMgr::RecvDeleted(Kt::Stream& packet) {
  std::vector<SFriendItem> kItems;
  if (!ReadEntries(packet, kItems)) return false;
  for (const SFriendItem& kItem : kItems) {
    // Looked up afresh for each entry, because the erase below invalidates iterators into the
    // vector. A GUID that is not listed is still removed from the chat manager.
    auto it = FindListed(kItem.guid);
    if (it != m_kList.end()) {
      m_kList.erase(it);
      UIScriptServices().CloseToolTips();
    }
    QdChatMgrClient::Instance().RemoveUserByGuid(kItem.guid);
  }
  return true;
}

bool QdFriendMgr::RecvChanged(Kt::Stream& packet) {
  std::vector<SFriendItem> kItems;
  if (!ReadEntries(packet, kItems)) return false;
  const bool bNotify = IsFriendNotifyOn();
  for (const SFriendItem& kItem : kItems) {
    // The notice compares the stored entry with the incoming one, so this loop must run before
    // UpdateList overwrites the stored values.
    auto it = FindListed(kItem.guid);
    if (bNotify && it != m_kList.end() && it->groundNo == 0 && kItem.classNo != 0) {
      QdChatMgrClient::Instance().AddNotifyConnect(NOTICE_LOGIN, kItem.characterName, kItem.classNo, 0, kItem.guid);
    }
  }
  UpdateList(kItems);
  return true;
}
