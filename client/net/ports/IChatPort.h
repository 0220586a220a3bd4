#pragma once
// The chat, friend and guild client: the block list, the megaphone window
// and the guild operations the cases pass values to.
#include <cstdint>
#include <string>

class QdInventory;
class SChatSender;
class SGuildJoinInfo;
class SItemLinkList;

namespace Kt {
class GUID;
}

namespace XUI {
class CXUI_Wnd;
}

class IChatPort {
 public:
  virtual ~IChatPort() = default;

  virtual bool IsBlockedName(const std::wstring& name, int32_t chatKind) = 0;
  virtual void AddBlockUser(const std::wstring& name, uint8_t flags) = 0;
  virtual void RemoveBlockUser(const std::wstring& name) = 0;
  virtual void RefreshBlockList(XUI::CXUI_Wnd* control) = 0;
  virtual void ShowMegaphoneMessage(const SChatSender& sender, const SItemLinkList& links) = 0;

  virtual void RecvGuildWarEnd(uint8_t value) = 0;
  virtual void ClearGuildWarInfo() = 0;
  virtual void RecvGuildWarState(const Kt::GUID& guild, uint8_t state, uint64_t time) = 0;
  virtual void RecvJoinResult(const SGuildJoinInfo& info) = 0;
  virtual void RecvApplicantRemoved(const Kt::GUID& applicant) = 0;
  // Null while the guild has no inventory.
  virtual QdInventory* GetGuildInventory() = 0;
};
