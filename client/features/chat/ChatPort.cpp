/*
 * Passes the packet side's chat requests on to the chat manager, and megaphone messages to their
 * own function. The port keeps no state, so the block list lives in the manager alone.
 */
#include "client/features/chat/ChatPort.h"

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/RecvMegaPhoneMsg.h"
#include "client/net/records/SChatSender.h"

// The chat kind is the block flag it is tested against (2: world messages).
bool ChatPort::IsBlockedName(const std::wstring& name, int32_t chatKind) {
  // Only the low 8 bits of the kind are tested, so a block flag has to fit in them.
  return QdChatMgrClient::Instance().IsBlocked(name, static_cast<uint8_t>(chatKind));
}

void ChatPort::AddBlockUser(const std::wstring& name, uint8_t flags) {
  QdChatMgrClient::Instance().AddBlockUser(name, flags);
}

void ChatPort::RemoveBlockUser(const std::wstring& name) { QdChatMgrClient::Instance().RemoveChatBlockUser(name); }

void ChatPort::RefreshBlockList(XUI::CXUI_Wnd* control) { QdChatMgrClient::Instance().UpdateChatBlockList(control); }

void ChatPort::ShowMegaphoneMessage(const SChatSender& sender, const SItemLinkList& links) {
  RecvMegaPhoneMsg(sender, links);
}
