#pragma once
// The client's one chat manager: every feature reaches it to tell the
// player something (log lines, warnings, notices, boxes with a logged line),
// and it keeps the chat state those lines pass through. Every member that
// touches the state holds the chat lock, which is re-entrant.
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "base/memory/CCriticalSection.h"
#include "base/text/GUID.h"
#include "client/features/chat/ChatTypes.h"
#include "client/net/ports/SChatLog.h"

namespace XUI {
class CXUI_Wnd;
}

namespace win32 {
struct SYSTEMTIME;
}

class QdChatMgrClient {
 public:
  static constexpr uint8_t MODE_COUNT = 40;
  static constexpr uint8_t MODE_SYSTEM = 11;
  static constexpr uint8_t MODE_WARNING = 12;
  static constexpr uint32_t NOTICE_SLOT_BOTTOM = 100;
  // At most this many lines wait while the system output window is missing.
  static constexpr size_t PENDING_LINE_LIMIT = 30;
  static constexpr int32_t LOG_LIST_LIMIT = 30;

  static QdChatMgrClient& Instance();
  QdChatMgrClient();
  ~QdChatMgrClient();
  QdChatMgrClient(const QdChatMgrClient&) = delete;
  QdChatMgrClient& operator=(const QdChatMgrClient&) = delete;

  // Colours and names of the modes; no instance needed. A mode of 40 or
  // more shows a box and answers white (and failure).
  static uint32_t ChatInputColor(uint8_t mode);
  static int32_t GetChatModeColor(uint8_t mode, bool alternate, uint32_t (&colors)[2]);
  static void GetChatModeText(uint8_t mode, std::wstring& out, bool whisperPartnerForm);

  // Back to the state after construction for the next log-in; the command
  // table, the whisper partners, the block list, the held and pending
  // lines and notices and the filters stay.
  void Clear();
  void SetLogEnabled(bool on) { m_bLogEnabled = on; }
  bool IsLogEnabled() const { return m_bLogEnabled; }
  void SetShowNotice(bool on) { m_bShowNotice = on; }
  bool IsShowNotice() const { return m_bShowNotice; }

  void SetChatStation(int32_t station);
  int32_t GetChatStation() const { return m_iChatStation; }
  int32_t GetPreviousChatStation() const { return m_iPrevChatStation; }
  void SetChatOutPos(int32_t x, int32_t y);
  void SetSysChatOutPos(int32_t x, int32_t y);
  void RestoreChatOutPos(XUI::CXUI_Wnd* pkWnd);
  void RestoreSysChatOutPos(XUI::CXUI_Wnd* pkWnd);
  // Snaps the system output window above the chat output window when it
  // lies within 50 points of there.
  void CheckSnapPos();
  bool IsSysChatOutSnap() const { return m_bSysChatOutSnap; }
  bool IsSysOutHide() const { return m_bSysOutHide; }
  void SetSysOutHide(bool on) { m_bSysOutHide = on; }
  bool IsShowInFilter(const SChatLog& kLine, const SChatFilter& kFilter) const;

  // Log lines. The text loses its line feeds and its carriage returns
  // become blanks; a line with a hold key waits for its key.
  void AddLogMessage(SChatLog& kLine, const std::wstring& kText, bool bShowNotice, int32_t iLevel, uint8_t ucPosFlag,
                     uint8_t ucWndFlag1, uint8_t ucWndFlag2);
  void AddLogMessageTT(int32_t iTextNo, SChatLog& kLine, bool bShowNotice, int32_t iLevel, uint8_t ucPosFlag,
                       uint8_t ucWndFlag1);
  void ReleaseHeldLines(uint32_t key);
  size_t HeldLineCount(uint32_t key) const;
  void ShowMsgBoxLog(const std::wstring& kText);
  void ShowMsgBoxLogTT(int32_t iTextNo);
  // A warning line with its notice; nothing once the log is disabled.
  int32_t AddWarnData(const std::wstring& kText, int32_t iLevel, uint8_t ucFlag);

  // Notices: queued in the level's colours, shown while notices are shown.
  void AddNotice(const std::wstring& kText, int32_t iLevel, uint8_t ucPosFlag, uint8_t ucWndFlag1);
  void AddNoticeLine(const std::wstring& kText, int32_t iLevel);
  void ShowPendingNotices(uint8_t ucPosFlag, uint8_t ucWndFlag1);
  void ShowNoticeForm(uint32_t slot, const std::wstring& kText, const SNoticeData& kNotice, uint32_t startTime,
                      int32_t iOffset, bool bNoDuplicate);
  void ClearNotice();
  void HideNotices();
  size_t PendingNoticeCount() const { return m_kPendingNotices.size(); }

  // The router: a line into the output windows, or into the pending lines
  // while they are missing; the frame flushes those.
  void RouteChatLine(const SChatLog& kLine, bool bNoDuplicate, bool bPlainName);
  void FlushPendingLines();
  size_t PendingLineCount() const { return m_kPendingLines.size(); }

 private:
  void AddNoticeFor(const std::wstring& kText, int32_t iLevel);
  void ShowInOutputWindows(const SChatLog& kLine, bool bNoDuplicate, bool bPlainName);
  void ShowInWindow(XUI::CXUI_Wnd* pkWnd, const SChatLog& kLine, bool bNoDuplicate, bool bPlainName);
  bool ShowsInSystemOutput(uint8_t mode) const;

  bool m_bShowNotice = true;
  bool m_bLogEnabled = true;
  float m_fBlockTellTime = 0.0f;
  float m_fBlockTime = 0.0f;
  bool m_bSysChatOutSnap = false;
  bool m_bSysOutHide = false;
  int32_t m_iChatOutX = -1;
  int32_t m_iChatOutY = -1;
  int32_t m_iSysChatOutX = -1;
  int32_t m_iSysChatOutY = -1;
  int32_t m_iChatStation = 0;
  int32_t m_iPrevChatStation = 0;
  std::list<SChatInputLog> m_kInputLog;
  std::list<std::wstring> m_kInputHistory;
  int32_t m_iRecallDirection = -1;
  std::list<SChatUserInfo> m_kUsers;
  std::list<SNoticeLine> m_kPendingNotices;
  std::list<SChatLog> m_kPendingLines;
  std::map<uint32_t, std::list<SChatLog>> m_kHeldLines;
  std::list<std::pair<uint8_t, uint32_t>> m_kModeFontColors;
  mutable Kt::CCriticalSection m_kLock;
};
