#pragma once
// The packet cases' view of the chat: the block list and its window, and
// the megaphone notice.
#include "client/net/ports/IChatPort.h"

class ChatPort : public IChatPort {
 public:
  bool IsBlockedName(const std::wstring& name, int32_t chatKind) override;
  void AddBlockUser(const std::wstring& name, uint8_t flags) override;
  void RemoveBlockUser(const std::wstring& name) override;
  void RefreshBlockList(XUI::CXUI_Wnd* control) override;
  void ShowMegaphoneMessage(const SChatSender& sender, const SItemLinkList& links) override;
};
