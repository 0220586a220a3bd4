#pragma once
// Receives the library's events: the entry turns (code, block) into an
// event, brings the client's caches up to date, dispatches the event to one
// handler and gives the block back. A program derives and overrides the
// handlers it wants; each does nothing by default.
#include <cstdint>

class CZREvent;
class CZRAttendanceEventEvent;
class CZRAuthConnectionClosedEvent;
class CZRAuthSecondaryConnectionClosedEvent;
class CZRCRChatRoomCreatedExEvent;
class CZRCRChatRoomErrorEvent;
class CZRCRChatRoomEstablishedExEvent;
class CZRCRChatRoomInfoExEvent;
class CZRCRChatRoomMemberEvent;
class CZRCRChatRoomMessageReceivedEvent;
class CZRCSChatMessageReceivedEvent;
class CZRCustomMessageEvent;
class CZRCustomNotifyEvent;
class CZRFDSFileDownloadEventReceivedEvent;
class CZRFUSFileUploadEventReceivedEvent;
class CZRFindUserReplyEvent;
class CZRFriendInfoChangedEvent;
class CZRGSMemberInfoChangedEvent;
class CZRGSMemberLeavedEvent;
class CZRGSNewMemberJoinedEvent;
class CZRGSSessionClosedEvent;
class CZRGSSessionCreatedEvent;
class CZRGSSessionEstablishedEvent;
class CZRGSSessionFailedEvent;
class CZRGSSessionInfoChangedEvent;
class CZRGuildChatMessageEvent;
class CZRGuildOnlineInfoExEvent;
class CZRInviteVirtualUserEvent;
class CZRLogReportSyncEvent;
class CZRMessengerReplyEvent;
class CZRMsgConnectionClosedEvent;
class CZRNoteInfoEvent;
class CZRNoteInstantMsgEvent;
class CZRNotifyEvent;
class CZRP2PConnectionClosedEvent;
class CZRP2PLoginReplyEvent;
class CZRP2PMessageEvent;
class CZRP2PSendDataReplyEvent;
class CZRRefreshEvent;
class CZRRefreshMessageEvent;
class CZRRequestNewFriendEvent;
class CZRServerMessageEvent;
class CZRSpecialEvent;
class CZRUserInfoEvent;
class CZRWSWhiteBoardAckReceivedEvent;
class CZRWSWhiteBoardMsgReceivedEvent;

class CZREventHandler {
 public:
  virtual ~CZREventHandler() = default;

  // Frees the block exactly once, whatever it holds; returns the library's
  // answer to the free.
  uint32_t ProcessEventMessage(uint32_t code, void* block);
  // Calls the handler of the event's code and marks the event handled;
  // codes without a handler are left alone.
  virtual void DispatchEvent(CZREvent* event);

  virtual void OnMessengerReply(CZRMessengerReplyEvent* /*event*/) {}
  virtual void OnAuthConnectionClosed(CZRAuthConnectionClosedEvent* /*event*/) {}
  virtual void OnAuthSecondaryConnectionClosed(CZRAuthSecondaryConnectionClosedEvent* /*event*/) {}
  virtual void OnMsgConnectionClosed(CZRMsgConnectionClosedEvent* /*event*/) {}
  virtual void OnRefresh(CZRRefreshEvent* /*event*/) {}
  virtual void OnSpecial(CZRSpecialEvent* /*event*/) {}
  virtual void OnRequestNewFriend(CZRRequestNewFriendEvent* /*event*/) {}
  virtual void OnServerMessage(CZRServerMessageEvent* /*event*/) {}
  virtual void OnCustomMessage(CZRCustomMessageEvent* /*event*/) {}
  virtual void OnNoteInstantMsg(CZRNoteInstantMsgEvent* /*event*/) {}
  virtual void OnRefreshMessage(CZRRefreshMessageEvent* /*event*/) {}
  virtual void OnFindUserReply(CZRFindUserReplyEvent* /*event*/) {}
  virtual void OnInviteVirtualUser(CZRInviteVirtualUserEvent* /*event*/) {}
  virtual void OnUserInfo(CZRUserInfoEvent* /*event*/) {}
  virtual void OnGuildOnlineInfoEx(CZRGuildOnlineInfoExEvent* /*event*/) {}
  virtual void OnGuildChatMessage(CZRGuildChatMessageEvent* /*event*/) {}
  virtual void OnFriendInfoChanged(CZRFriendInfoChangedEvent* /*event*/) {}
  virtual void OnNotify(CZRNotifyEvent* /*event*/) {}
  virtual void OnCustomNotify(CZRCustomNotifyEvent* /*event*/) {}
  virtual void OnNoteInfo(CZRNoteInfoEvent* /*event*/) {}
  virtual void OnAttendanceEvent(CZRAttendanceEventEvent* /*event*/) {}
  virtual void OnLogReportSync(CZRLogReportSyncEvent* /*event*/) {}
  virtual void OnCRChatRoomCreatedEx(CZRCRChatRoomCreatedExEvent* /*event*/) {}
  virtual void OnCRChatRoomEstablishedEx(CZRCRChatRoomEstablishedExEvent* /*event*/) {}
  virtual void OnCRChatRoomError(CZRCRChatRoomErrorEvent* /*event*/) {}
  virtual void OnCRChatRoomMember(CZRCRChatRoomMemberEvent* /*event*/) {}
  virtual void OnCRChatRoomInfoEx(CZRCRChatRoomInfoExEvent* /*event*/) {}
  virtual void OnCRChatRoomMessageReceived(CZRCRChatRoomMessageReceivedEvent* /*event*/) {}
  virtual void OnGSSessionCreated(CZRGSSessionCreatedEvent* /*event*/) {}
  virtual void OnGSSessionEstablished(CZRGSSessionEstablishedEvent* /*event*/) {}
  virtual void OnGSSessionFailed(CZRGSSessionFailedEvent* /*event*/) {}
  virtual void OnGSSessionClosed(CZRGSSessionClosedEvent* /*event*/) {}
  virtual void OnGSSessionInfoChanged(CZRGSSessionInfoChangedEvent* /*event*/) {}
  virtual void OnGSNewMemberJoined(CZRGSNewMemberJoinedEvent* /*event*/) {}
  virtual void OnGSMemberLeaved(CZRGSMemberLeavedEvent* /*event*/) {}
  virtual void OnGSMemberInfoChanged(CZRGSMemberInfoChangedEvent* /*event*/) {}
  virtual void OnCSChatMessageReceived(CZRCSChatMessageReceivedEvent* /*event*/) {}
  virtual void OnFUSFileUploadEventReceived(CZRFUSFileUploadEventReceivedEvent* /*event*/) {}
  virtual void OnFDSFileDownloadEventReceived(CZRFDSFileDownloadEventReceivedEvent* /*event*/) {}
  virtual void OnWSWhiteBoardMsgReceived(CZRWSWhiteBoardMsgReceivedEvent* /*event*/) {}
  virtual void OnWSWhiteBoardAckReceived(CZRWSWhiteBoardAckReceivedEvent* /*event*/) {}
  virtual void OnP2PLoginReply(CZRP2PLoginReplyEvent* /*event*/) {}
  virtual void OnP2PSendDataReply(CZRP2PSendDataReplyEvent* /*event*/) {}
  virtual void OnP2PMessage(CZRP2PMessageEvent* /*event*/) {}
  virtual void OnP2PConnectionClosed(CZRP2PConnectionClosedEvent* /*event*/) {}

 private:
  static void UpdateClient(const CZREvent& event);
};
