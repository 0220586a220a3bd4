#include "messenger/events/CZREventHandler.h"

#include <memory>

#include "messenger/caller/CZRFuncCaller.h"
#include "messenger/client/CZRClient.h"
#include "messenger/events/ZRConnectionEvents.h"
#include "messenger/events/ZRFriendEvents.h"
#include "messenger/events/ZRRoomEvents.h"
#include "messenger/events/ZRSessionEvents.h"
#include "messenger/events/ZRTransferEvents.h"
#include "messenger/object/ZREventFactory.h"
#include "messenger/stream/CZRStreamBuffer.h"

namespace {

void RereadMyInfo() {
  CZRRealUserInfo info;
  CZRClient::GetInstance().GetMyInfo(info);
}

}  // namespace

uint32_t CZREventHandler::ProcessEventMessage(uint32_t code, void* block) {
  {
    // The block's own length word is checked against what the library
    // allocated, never followed past it.
    const size_t size = block != nullptr ? CZRFuncCaller::GetInstance().BlockSize(block) : 0;
    std::unique_ptr<CZREvent> event = DecodeEventByCode(code, static_cast<const uint8_t*>(block), size);
    if (event != nullptr) {
      UpdateClient(*event);
      DispatchEvent(event.get());
    }
  }
  return CZRFuncCaller::GetInstance().MemoryFree(block);
}

void CZREventHandler::UpdateClient(const CZREvent& event) {
  CZRClient& client = CZRClient::GetInstance();
  switch (event.GetCode()) {
    case CZRRefreshEvent::kCode:
      if (static_cast<const CZRRefreshEvent&>(event).m_value == 1) RereadMyInfo();
      break;
    case CZRMessengerReplyEvent::kCode:
      if (static_cast<const CZRMessengerReplyEvent&>(event).m_value <= 1) RereadMyInfo();
      break;
    case CZRGuildOnlineInfoExEvent::kCode:
      client.StoreGuildOnlineInfo(static_cast<const CZRGuildOnlineInfoExEvent&>(event).m_record);
      break;
    case CZRMsgConnectionClosedEvent::kCode:
      client.ClearGuildOnlineInfo();
      RereadMyInfo();
      break;
    case CZRAuthConnectionClosedEvent::kCode:
      client.ResetUserInfo();
      break;
    default:
      break;
  }
}

void CZREventHandler::DispatchEvent(CZREvent* event) {
  switch (event->GetCode()) {
    case CZRMessengerReplyEvent::kCode:
      OnMessengerReply(static_cast<CZRMessengerReplyEvent*>(event));
      break;
    case CZRAuthConnectionClosedEvent::kCode:
      OnAuthConnectionClosed(static_cast<CZRAuthConnectionClosedEvent*>(event));
      break;
    case CZRAuthSecondaryConnectionClosedEvent::kCode:
      OnAuthSecondaryConnectionClosed(static_cast<CZRAuthSecondaryConnectionClosedEvent*>(event));
      break;
    case CZRMsgConnectionClosedEvent::kCode:
      OnMsgConnectionClosed(static_cast<CZRMsgConnectionClosedEvent*>(event));
      break;
    case CZRRefreshEvent::kCode:
      OnRefresh(static_cast<CZRRefreshEvent*>(event));
      break;
    case CZRSpecialEvent::kCode:
      OnSpecial(static_cast<CZRSpecialEvent*>(event));
      break;
    case CZRRequestNewFriendEvent::kCode:
      OnRequestNewFriend(static_cast<CZRRequestNewFriendEvent*>(event));
      break;
    case CZRServerMessageEvent::kCode:
      OnServerMessage(static_cast<CZRServerMessageEvent*>(event));
      break;
    case CZRCustomMessageEvent::kCode:
      OnCustomMessage(static_cast<CZRCustomMessageEvent*>(event));
      break;
    case CZRNoteInstantMsgEvent::kCode:
      OnNoteInstantMsg(static_cast<CZRNoteInstantMsgEvent*>(event));
      break;
    case CZRRefreshMessageEvent::kCode:
      OnRefreshMessage(static_cast<CZRRefreshMessageEvent*>(event));
      break;
    case CZRFindUserReplyEvent::kCode:
      OnFindUserReply(static_cast<CZRFindUserReplyEvent*>(event));
      break;
    case CZRInviteVirtualUserEvent::kCode:
      OnInviteVirtualUser(static_cast<CZRInviteVirtualUserEvent*>(event));
      break;
    case CZRUserInfoEvent::kCode:
      OnUserInfo(static_cast<CZRUserInfoEvent*>(event));
      break;
    case CZRGuildOnlineInfoExEvent::kCode:
      OnGuildOnlineInfoEx(static_cast<CZRGuildOnlineInfoExEvent*>(event));
      break;
    case CZRGuildChatMessageEvent::kCode:
      OnGuildChatMessage(static_cast<CZRGuildChatMessageEvent*>(event));
      break;
    case CZRFriendInfoChangedEvent::kCode:
      OnFriendInfoChanged(static_cast<CZRFriendInfoChangedEvent*>(event));
      break;
    case CZRNotifyEvent::kCode:
      OnNotify(static_cast<CZRNotifyEvent*>(event));
      break;
    case CZRCustomNotifyEvent::kCode:
      OnCustomNotify(static_cast<CZRCustomNotifyEvent*>(event));
      break;
    case CZRNoteInfoEvent::kCode:
      OnNoteInfo(static_cast<CZRNoteInfoEvent*>(event));
      break;
    case CZRAttendanceEventEvent::kCode:
      OnAttendanceEvent(static_cast<CZRAttendanceEventEvent*>(event));
      break;
    case CZRLogReportSyncEvent::kCode:
      OnLogReportSync(static_cast<CZRLogReportSyncEvent*>(event));
      break;
    case CZRCRChatRoomCreatedExEvent::kCode:
      OnCRChatRoomCreatedEx(static_cast<CZRCRChatRoomCreatedExEvent*>(event));
      break;
    case CZRCRChatRoomEstablishedExEvent::kCode:
      OnCRChatRoomEstablishedEx(static_cast<CZRCRChatRoomEstablishedExEvent*>(event));
      break;
    case CZRCRChatRoomErrorEvent::kCode:
      OnCRChatRoomError(static_cast<CZRCRChatRoomErrorEvent*>(event));
      break;
    case CZRCRChatRoomMemberEvent::kCode:
      OnCRChatRoomMember(static_cast<CZRCRChatRoomMemberEvent*>(event));
      break;
    case CZRCRChatRoomInfoExEvent::kCode:
      OnCRChatRoomInfoEx(static_cast<CZRCRChatRoomInfoExEvent*>(event));
      break;
    case CZRCRChatRoomMessageReceivedEvent::kCode:
      OnCRChatRoomMessageReceived(static_cast<CZRCRChatRoomMessageReceivedEvent*>(event));
      break;
    case CZRGSSessionCreatedEvent::kCode:
      OnGSSessionCreated(static_cast<CZRGSSessionCreatedEvent*>(event));
      break;
    case CZRGSSessionEstablishedEvent::kCode:
      OnGSSessionEstablished(static_cast<CZRGSSessionEstablishedEvent*>(event));
      break;
    case CZRGSSessionFailedEvent::kCode:
      OnGSSessionFailed(static_cast<CZRGSSessionFailedEvent*>(event));
      break;
    case CZRGSSessionClosedEvent::kCode:
      OnGSSessionClosed(static_cast<CZRGSSessionClosedEvent*>(event));
      break;
    case CZRGSSessionInfoChangedEvent::kCode:
      OnGSSessionInfoChanged(static_cast<CZRGSSessionInfoChangedEvent*>(event));
      break;
    case CZRGSNewMemberJoinedEvent::kCode:
      OnGSNewMemberJoined(static_cast<CZRGSNewMemberJoinedEvent*>(event));
      break;
    case CZRGSMemberLeavedEvent::kCode:
      OnGSMemberLeaved(static_cast<CZRGSMemberLeavedEvent*>(event));
      break;
    case CZRGSMemberInfoChangedEvent::kCode:
      OnGSMemberInfoChanged(static_cast<CZRGSMemberInfoChangedEvent*>(event));
      break;
    case CZRCSChatMessageReceivedEvent::kCode:
      OnCSChatMessageReceived(static_cast<CZRCSChatMessageReceivedEvent*>(event));
      break;
    case CZRFUSFileUploadEventReceivedEvent::kCode:
      OnFUSFileUploadEventReceived(static_cast<CZRFUSFileUploadEventReceivedEvent*>(event));
      break;
    case CZRFDSFileDownloadEventReceivedEvent::kCode:
      OnFDSFileDownloadEventReceived(static_cast<CZRFDSFileDownloadEventReceivedEvent*>(event));
      break;
    case CZRWSWhiteBoardMsgReceivedEvent::kCode:
      OnWSWhiteBoardMsgReceived(static_cast<CZRWSWhiteBoardMsgReceivedEvent*>(event));
      break;
    case CZRWSWhiteBoardAckReceivedEvent::kCode:
      OnWSWhiteBoardAckReceived(static_cast<CZRWSWhiteBoardAckReceivedEvent*>(event));
      break;
    case CZRP2PLoginReplyEvent::kCode:
      OnP2PLoginReply(static_cast<CZRP2PLoginReplyEvent*>(event));
      break;
    case CZRP2PSendDataReplyEvent::kCode:
      OnP2PSendDataReply(static_cast<CZRP2PSendDataReplyEvent*>(event));
      break;
    case CZRP2PMessageEvent::kCode:
      OnP2PMessage(static_cast<CZRP2PMessageEvent*>(event));
      break;
    case CZRP2PConnectionClosedEvent::kCode:
      OnP2PConnectionClosed(static_cast<CZRP2PConnectionClosedEvent*>(event));
      break;
    default:
      return;
  }
  event->SetHandled(1);
}
