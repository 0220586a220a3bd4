#pragma once
// The packet cases' view of the chat: the block list and its window. The
// megaphone notice and the guild operations stay with the parts that build
// them; until then they do nothing.
#include "client/net/ports/IChatPort.h"

class ChatPort : public IChatPort {
 public:
  bool IsBlockedName(const std::wstring& name, int32_t chatKind) override;
  void AddBlockUser(const std::wstring& name, uint8_t flags) override;
  void RemoveBlockUser(const std::wstring& name) override;
  void RefreshBlockList(XUI::CXUI_Wnd* control) override;
  void ShowMegaphoneMessage(const SChatSender&, const SItemLinkList&) override {}

  void RecvGuildWarEnd(uint8_t) override {}
  void ClearGuildWarInfo() override {}
  void RecvGuildWarState(const Kt::GUID&, uint8_t, uint64_t) override {}
  void RecvJoinResult(const SGuildJoinInfo&) override {}
  void RecvApplicantRemoved(const Kt::GUID&) override {}
  QdInventory* GetGuildInventory() override { return nullptr; }
};
