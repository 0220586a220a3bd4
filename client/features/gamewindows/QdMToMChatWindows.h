#pragma once
// The person-to-person chat windows: a partner's full dialog or its small
// button in the rows along the screen's foot, opened, swapped and closed
// for the conversations the chat manager keeps. The window ids are the
// manager's; a window's owner GUID names its partner and its one byte of
// custom data the conversation's kind.
#include <cstdint>
#include <functional>
#include <string>

#include "base/text/GUID.h"
#include "client/features/trade/IMToMChatWindows.h"

namespace XUI {
class CXUI_Wnd;
}

class QdMToMChatWindows final : public IMToMChatWindows {
 public:
  static constexpr uint8_t kQuestionKind = 3;
  static constexpr uint8_t kGuildWarKind = 4;
  static constexpr size_t kMaxListLines = 30;
  static constexpr int32_t kMinisPerRow = 7;

  static QdMToMChatWindows& Instance();
  // Before the guild war board opens for its notice: the board's state.
  static void SetGuildWarBoard(std::function<void()> fnPrepare);

  static XUI::CXUI_Wnd* OpenMToMChatDlg(const Kt::GUID& kPartner, uint8_t byKind);
  static XUI::CXUI_Wnd* OpenMToMChatMini(const Kt::GUID& kPartner, uint8_t byKind);
  static void ArrangeMToMMiniWindows();
  static void AddMToMChatLine(XUI::CXUI_Wnd* pkDialog, const tagMToMChatLine& kLine);
  static void ClearMToMChatLines(XUI::CXUI_Wnd* pkDialog);
  // The dialog becomes the small button and back; a closed question and
  // the guild war notice go instead.
  static void ChangeState(XUI::CXUI_Wnd& kWindow);
  static void Close(XUI::CXUI_Wnd& kWindow);
  // A notice of another part (the guild's emporia battle, a mercenary
  // call): a line of its own into the partner's conversation of the kind.
  static void PostNotice(const Kt::GUID& kPartner, const std::wstring& kText, uint8_t byKind,
                         const std::wstring& kTitle, int32_t iColor);
  // The partner's notices go: its window, whichever it shows, and its
  // conversation.
  static void RemoveNotices(const Kt::GUID& kPartner);
  // Windows do not outlive a map change: each conversation's comes back.
  static void ReopenAll();
  // The window's kind; none stored reads as the default.
  static uint8_t KindOf(const XUI::CXUI_Wnd& kWindow, uint8_t byDefault);

  bool AddLine(const std::wstring& kWindowId, const tagMToMChatLine& kLine) override;
  void ClearLines(const std::wstring& kWindowId) override;
  bool OpenMini(const Kt::GUID& kPartner, uint8_t byKind) override;
  void SwitchToDialog(const Kt::GUID& kPartner) override;

 private:
  static bool WindowId(const Kt::GUID& kPartner, std::wstring& kId);
  static void ForgetChat(const Kt::GUID& kPartner);
  static void CloseMiniOf(const Kt::GUID& kPartner);
  static void OpenDialogWithLog(const Kt::GUID& kPartner, uint8_t byKind);
};
