#pragma once
// The chat, friend and guild client: the block list, the megaphone window
// and the guild operations the cases pass values to.
#include <cstdint>
#include <string>

class QdInventory;
class SChatSender;
class SItemLinkList;

namespace Kt {
class GUID;
class Stream;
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

  // The player's own guild application: the answer to it, its end, its
  // state (fee in copper).
  virtual void RecvEntranceApplyResult(uint8_t accepted) = 0;
  virtual void ClearEntranceApplication() = 0;
  virtual void SetEntranceApplication(uint8_t state, const Kt::GUID& guild, int64_t fee) = 0;
  // Someone applied to the player's guild: the applicant's record is read
  // from the packet; false when it cannot be.
  virtual bool RecvApplicant(Kt::Stream& packet) = 0;
  virtual void RecvApplicantRemoved(const Kt::GUID& applicant) = 0;
  // Null while the guild has no inventory.
  virtual QdInventory* GetGuildInventory() = 0;
};
