/*
 * Abstract interface, reached through Ports().chat, for testing and editing blocked names,
 * refreshing their list control and showing megaphone messages.
 */
#pragma once
// The chat client: the block list and the megaphone window.
#include <cstdint>
#include <string>

// Forward declarations are enough, since these types appear only by reference or pointer.
class SChatSender;
class SItemLinkList;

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
};
