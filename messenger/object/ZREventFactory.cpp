/*
 * Creates event objects from numeric codes in two steps and can then fill them from a received
 * block. The code table is asked first whether the code is known and may be built; only then does
 * the switch pick the concrete class. Decoding builds on the same creation path, attaches the
 * caller's block to a local buffer and lets the new event read its own frame. No state is kept
 * between calls, and ownership of the event passes to the caller.
 */
#include "messenger/object/ZREventFactory.h"

#include <new>
#include <string>

#include "messenger/events/ZRConnectionEvents.h"
#include "messenger/events/ZRFriendEvents.h"
#include "messenger/events/ZRRoomEvents.h"
#include "messenger/events/ZRSessionEvents.h"
#include "messenger/events/ZRTransferEvents.h"
#include "messenger/object/ZRCodeTable.h"
#include "messenger/stream/CZRStreamBuffer.h"

namespace {

// Maps a code to its concrete class. Each label is the class's own kCode, so two classes with the
// same code fail to compile as duplicate labels. The order of the cases does not affect the
// result. A new event needs a case here and also a table entry with inFactory set, because
// CreateEventByCode checks the table before it calls this. Allocation failure leaves here as
// std::bad_alloc.
std::unique_ptr<CZREvent> Build(uint32_t code) {
  switch (code) {
    case CZRMessengerReplyEvent::kCode:
      // No code is passed on, so the class's own constructor must give CZREvent its code. The
      // pointer converts to the base type, and the virtual destructor of CZRSerializable lets the
      // caller delete the event through it.
      return std::make_unique<CZRMessengerReplyEvent>();
    case CZRMsgConnectionClosedEvent::kCode:
      return std::make_unique<CZRMsgConnectionClosedEvent>();
    case CZRRefreshEvent::kCode:
      return std::make_unique<CZRRefreshEvent>();
    case CZRSpecialEvent::kCode:
      return std::make_unique<CZRSpecialEvent>();
    case CZRRequestNewFriendEvent::kCode:
      return std::make_unique<CZRRequestNewFriendEvent>();
    case CZRServerMessageEvent::kCode:
      return std::make_unique<CZRServerMessageEvent>();
    case CZRCustomMessageEvent::kCode:
      return std::make_unique<CZRCustomMessageEvent>();
    case CZRNoteInstantMsgEvent::kCode:
      return std::make_unique<CZRNoteInstantMsgEvent>();
    case CZRRefreshMessageEvent::kCode:
      return std::make_unique<CZRRefreshMessageEvent>();
    case CZRFindUserReplyEvent::kCode:
      return std::make_unique<CZRFindUserReplyEvent>();
    case CZRInviteVirtualUserEvent::kCode:
      return std::make_unique<CZRInviteVirtualUserEvent>();
    case CZRUserInfoEvent::kCode:
      return std::make_unique<CZRUserInfoEvent>();
    case CZRGuildOnlineInfoEvent::kCode:
      return std::make_unique<CZRGuildOnlineInfoEvent>();
    case CZRRealFriendInfoChangedEvent::kCode:
      return std::make_unique<CZRRealFriendInfoChangedEvent>();
    case CZRVirtualFriendInfoChangedEvent::kCode:
      return std::make_unique<CZRVirtualFriendInfoChangedEvent>();
    // The code alone picks among the three friend-info classes; no field of the block is looked at
    // to choose between the real, virtual and plain one.
    case CZRFriendInfoChangedEvent::kCode:
      return std::make_unique<CZRFriendInfoChangedEvent>();
    case CZRNotifyEvent::kCode:
      return std::make_unique<CZRNotifyEvent>();
    case CZRGuildOnlineInfoExEvent::kCode:
      return std::make_unique<CZRGuildOnlineInfoExEvent>();
    case CZRGuildChatMessageEvent::kCode:
      return std::make_unique<CZRGuildChatMessageEvent>();
    case CZRCustomNotifyEvent::kCode:
      return std::make_unique<CZRCustomNotifyEvent>();
    case CZRRejectedUserListChangedEvent::kCode:
      return std::make_unique<CZRRejectedUserListChangedEvent>();
    case CZRNoteInfoEvent::kCode:
      return std::make_unique<CZRNoteInfoEvent>();
    // Closed connections are told apart by class: this one, the secondary one below,
    // CZRMsgConnectionClosedEvent and CZRP2PConnectionClosedEvent each have a code, so handling
    // one does not cover the others.
    case CZRAuthConnectionClosedEvent::kCode:
      return std::make_unique<CZRAuthConnectionClosedEvent>();
    case CZRAuthSecondaryConnectionClosedEvent::kCode:
      return std::make_unique<CZRAuthSecondaryConnectionClosedEvent>();
    case CZRCRChatRoomCreatedEvent::kCode:
      return std::make_unique<CZRCRChatRoomCreatedEvent>();
    case CZRCRChatRoomEstablishedEvent::kCode:
      return std::make_unique<CZRCRChatRoomEstablishedEvent>();
    case CZRCRChatRoomErrorEvent::kCode:
      return std::make_unique<CZRCRChatRoomErrorEvent>();
    case CZRCRChatRoomMemberEvent::kCode:
      return std::make_unique<CZRCRChatRoomMemberEvent>();
    case CZRCRChatRoomInfoEvent::kCode:
      return std::make_unique<CZRCRChatRoomInfoEvent>();
    case CZRCRChatRoomMessageReceivedEvent::kCode:
      return std::make_unique<CZRCRChatRoomMessageReceivedEvent>();
    // The Ex classes have codes of their own, so the code of CZRCRChatRoomCreatedEvent does not
    // yield this class, and a receiver that wants both must handle both codes.
    case CZRCRChatRoomCreatedExEvent::kCode:
      return std::make_unique<CZRCRChatRoomCreatedExEvent>();
    case CZRCRChatRoomEstablishedExEvent::kCode:
      return std::make_unique<CZRCRChatRoomEstablishedExEvent>();
    case CZRCRChatRoomInfoExEvent::kCode:
      return std::make_unique<CZRCRChatRoomInfoExEvent>();
    case CZRGSSessionCreatedEvent::kCode:
      return std::make_unique<CZRGSSessionCreatedEvent>();
    case CZRGSSessionEstablishedEvent::kCode:
      return std::make_unique<CZRGSSessionEstablishedEvent>();
    case CZRGSSessionFailedEvent::kCode:
      return std::make_unique<CZRGSSessionFailedEvent>();
    case CZRGSSessionClosedEvent::kCode:
      return std::make_unique<CZRGSSessionClosedEvent>();
    case CZRGSSessionInfoChangedEvent::kCode:
      return std::make_unique<CZRGSSessionInfoChangedEvent>();
    case CZRGSNewMemberJoinedEvent::kCode:
      return std::make_unique<CZRGSNewMemberJoinedEvent>();
    case CZRGSMemberLeavedEvent::kCode:
      return std::make_unique<CZRGSMemberLeavedEvent>();
    case CZRGSMemberInfoChangedEvent::kCode:
      return std::make_unique<CZRGSMemberInfoChangedEvent>();
    case CZRGSSessionInfoEvent::kCode:
      return std::make_unique<CZRGSSessionInfoEvent>();
    case CZRGSInviteRejectedEvent::kCode:
      return std::make_unique<CZRGSInviteRejectedEvent>();
    case CZRCSChatMessageReceivedEvent::kCode:
      return std::make_unique<CZRCSChatMessageReceivedEvent>();
    case CZRCSMultiChatCreatedEvent::kCode:
      return std::make_unique<CZRCSMultiChatCreatedEvent>();
    case CZRFUSFileUploadEventReceivedEvent::kCode:
      return std::make_unique<CZRFUSFileUploadEventReceivedEvent>();
    case CZRFDSFileDownloadEventReceivedEvent::kCode:
      return std::make_unique<CZRFDSFileDownloadEventReceivedEvent>();
    case CZRWSWhiteBoardMsgReceivedEvent::kCode:
      return std::make_unique<CZRWSWhiteBoardMsgReceivedEvent>();
    case CZRWSWhiteBoardAckReceivedEvent::kCode:
      return std::make_unique<CZRWSWhiteBoardAckReceivedEvent>();
    case CZRWSAssocSerialKeyEvent::kCode:
      return std::make_unique<CZRWSAssocSerialKeyEvent>();
    case CZRAttendanceEventEvent::kCode:
      return std::make_unique<CZRAttendanceEventEvent>();
    case CZRChannelErrorEvent::kCode:
      return std::make_unique<CZRChannelErrorEvent>();
    case CZRChannelCreatedEvent::kCode:
      return std::make_unique<CZRChannelCreatedEvent>();
    case CZRChannelEstablishedEvent::kCode:
      return std::make_unique<CZRChannelEstablishedEvent>();
    case CZRChannelInfoEvent::kCode:
      return std::make_unique<CZRChannelInfoEvent>();
    case CZRChannelMemberInfoEvent::kCode:
      return std::make_unique<CZRChannelMemberInfoEvent>();
    case CZRChannelMemberInfoListEvent::kCode:
      return std::make_unique<CZRChannelMemberInfoListEvent>();
    case CZRChannelMessageEvent::kCode:
      return std::make_unique<CZRChannelMessageEvent>();
    case CZRLogReportSyncEvent::kCode:
      return std::make_unique<CZRLogReportSyncEvent>();
    case CZRP2PLoginReplyEvent::kCode:
      return std::make_unique<CZRP2PLoginReplyEvent>();
    case CZRP2PSendDataReplyEvent::kCode:
      return std::make_unique<CZRP2PSendDataReplyEvent>();
    case CZRP2PMessageEvent::kCode:
      return std::make_unique<CZRP2PMessageEvent>();
    case CZRP2PConnectionClosedEvent::kCode:
      return std::make_unique<CZRP2PConnectionClosedEvent>();
    // Reached when the table allows a code that has no case here; the caller then gets null, just
    // as for an unknown code.
    default:
      return nullptr;
  }
}

}  // namespace

std::unique_ptr<CZREvent> CreateEventByCode(uint32_t code) {
  // Look only in the event table: the same number may name a request in the other one.
  const SZRCodeEntry* entry = FindZREventCode(code);
  // The null test must come first, since entry is read right after it. A code marked as not in the
  // factory stops here even if the switch has a case for it.
  if (entry == nullptr || !entry->inFactory) return nullptr;
  // Turns running out of memory into the same null result as an unknown code, so callers have one
  // failure to test for.
  try {
    return Build(code);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Null means that no event was built. Otherwise the caller gets an event whether or not there was
// a block to read, so a null block gives one with its constructor's values.
std::unique_ptr<CZREvent> DecodeEventByCode(uint32_t code, const uint8_t* block, size_t size) {
  std::unique_ptr<CZREvent> event = CreateEventByCode(code);
  if (event == nullptr) return nullptr;
  // A block that cannot be read leaves the event as its constructor made it.
  CZRStreamBuffer buffer;
  // The checks run left to right: a null block is never attached, and Decode runs only on a buffer
  // that accepted the block. Decode itself matches the frame against the event, and its result is
  // not passed on to the caller.
  if (block != nullptr && buffer.Attach(block, true, size)) event->Decode(buffer);
  return event;
}
