#pragma once
// The client's one chat manager: every feature reaches it to tell the
// player something (log lines, warnings, notices, boxes with a logged line),
// and it keeps the chat state those lines pass through. Every member that
// touches the state holds the chat lock, which is re-entrant.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "base/memory/CCriticalSection.h"
#include "base/text/GUID.h"
#include "client/app/QdIXmlObject.h"
#include "client/features/chat/ChatTypes.h"
#include "client/net/ports/SChatLog.h"

namespace XUI {
class CXUI_Wnd;
}

class SItemLinkList;

namespace Kt {
class Stream;
}

namespace win32 {
struct SYSTEMTIME;
}

class QdChatMgrClient : public QdIXmlObject {
 public:
  static constexpr uint8_t MODE_COUNT = 40;
  static constexpr uint8_t MODE_SYSTEM = 11;
  static constexpr uint8_t MODE_WARNING = 12;
  static constexpr uint32_t NOTICE_SLOT_BOTTOM = 100;
  // At most this many lines wait while the system output window is missing;
  // while the chat output window is, every line waits.
  static constexpr size_t PENDING_LINE_LIMIT = 30;
  static constexpr int32_t LOG_LIST_LIMIT = 30;

  // Flood check bits of SpamChkFlag.
  static constexpr uint32_t CHAININPUT = 1;
  static constexpr uint32_t LOOSECHAININPUT = 2;
  static constexpr uint32_t MACROINPUT = 4;
  static constexpr uint32_t SAMEINPUT = 8;
  static constexpr size_t WHISPER_HISTORY_LIMIT = 5;
  static constexpr size_t BLOCK_LIST_LIMIT = 20;

  static constexpr uint16_t CHAT_REQUEST_PACKET = 50003;
  static constexpr uint8_t MODE_WHISPER_BY_NAME = 4;
  static constexpr uint8_t MODE_WHISPER_BY_GUID = 10;
  // The characters a chat line may carry.
  static constexpr uint32_t CHAT_CHARACTER_FILTER = 2048;
  static constexpr int32_t TYPING_TEXT = 799251;

  static QdChatMgrClient& Instance();
  // Application seconds; the running application's accumulated time unless
  // a test sets its own.
  using TimeSource = float (*)();
  static void SetTimeSource(TimeSource pfnTime);
  QdChatMgrClient();
  ~QdChatMgrClient() override;
  QdChatMgrClient(const QdChatMgrClient&) = delete;
  QdChatMgrClient& operator=(const QdChatMgrClient&) = delete;

  // Colours and names of the modes; no instance needed. A mode of 40 or
  // more shows a box and answers white (and failure).
  static uint32_t ChatInputColor(uint8_t mode);
  static int32_t GetChatModeColor(uint8_t mode, bool alternate, uint32_t (&colors)[2]);
  static void GetChatModeText(uint8_t mode, std::wstring& out, bool whisperPartnerForm);

  // The command table of the CHAT_COMMAND document; always true.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  bool AddChatCommand(const std::wstring& kText, uint8_t mode, int32_t iMinCount);
  const SChatCommand* FindCommand(const std::wstring& kWord) const;
  const SChatCommand* FindCommandByMode(uint8_t mode) const;

  // Typed lines. A mode command changes the chat bar's mode and target and
  // leaves the rest of the line in the out text.
  bool CheckChatCommand(std::wstring& kLine);
  bool CheckChatOutCommand(const std::wstring& kLine);
  bool ParseChatLine(const std::wstring& kLine, int32_t& iMode, std::wstring& kTarget, std::wstring& kRest);
  bool CheckLineCommand(const std::wstring& kLine);
  bool EmotionKeyword(const std::wstring& kText);
  bool BadWordCheck(std::wstring& kText);
  static bool CheckChatTag(const std::wstring& kText);

  // Flood control and recall.
  bool CheckSpamChat(const std::wstring& kText);
  void AddBlockTime(float fSeconds);
  void AddInputLog(const std::wstring& kText);
  bool GetInputLog(std::wstring& kText, bool bOlder);
  void ResetInputLogCursor();
  void SetSpamChkFlag(uint32_t flags) { m_uiSpamChkFlag = flags; }
  void SetMaxBlockTime(float fSeconds) { m_fMaxBlockTime = fSeconds; }
  void SetMaxInputLog(uint32_t count) { m_uiMaxInputLog = count; }
  void SetBlockSpamChat_ChainInput(float fInterval, float fPenalty) { m_kChainInput = {fInterval, 0, fPenalty}; }
  void SetBlockSpamChat_LooseChainInput(float fWindow, uint32_t count, float fPenalty) {
    m_kLooseChainInput = {fWindow, count, fPenalty};
  }
  void SetBlockSpamChat_MacroInput(uint32_t count, float fTolerance, float fPenalty) {
    m_kMacroInput = {fTolerance, count, fPenalty};
  }
  void SetBlockSpamChat_SameInput(float fWindow, uint32_t count, float fPenalty) {
    m_kSameInput = {fWindow, count, fPenalty};
  }
  float BlockTime() const { return m_fBlockTime; }

  // The chat bar's mode, colour and whisper target. A change of mode keeps
  // the mode it replaced.
  uint32_t GetChatMode() const { return m_uiChatMode; }
  uint32_t GetPrevChatMode() const { return m_uiPrevChatMode; }
  void SetChatMode(uint32_t mode);
  // The input type the chat windows were last arranged for, 1 to 4.
  uint32_t GetChatInputType() const { return m_uiChatInputType; }
  // The typed prefix of an input type: 1 "/s", 2 "/g", 3 "/p", 4 "/v";
  // any other type is the first.
  static const wchar_t* ChatInputPrefix(uint32_t type);
  // Keeps the input type (outside 1 to 4 it is 1) and lays the chat windows
  // out again with its filter tab.
  void ArrangeChatWindows(uint32_t type);
  uint32_t GetFontColor() const { return m_uiFontColor; }
  // Also the colour kept for the current mode.
  void SetFontColor(uint32_t color);
  const std::wstring& WhisperTarget() const { return m_kWhisperTarget; }

  // Partner lists.
  void AddWhisperList(const std::wstring& kName, bool bMoveToNewest);
  const std::list<std::wstring>& WhisperHistory() const { return m_kWhisperHistory; }
  void AddUserInfo(uint8_t kind, const std::wstring& kName, const Kt::GUID& kGuid);
  bool GuidToName(const Kt::GUID& kGuid, std::wstring& kName) const;
  bool NameToGuid(const std::wstring& kName, Kt::GUID& kGuid) const;
  void DemoteUserKind(uint8_t kind);
  bool RemoveUserByGuid(const Kt::GUID& kGuid);

  // The chat block list: a flag set a name, each bit one kind of blocking.
  bool AddBlockUser(const std::wstring& kName, uint8_t flags);
  bool IsBlocked(const std::wstring& kName, uint8_t mask) const;
  bool IsInBlockList(const std::wstring& kName) const;
  // The whole list replaced, as the arriving player's unit holds it.
  void SetChatBlockList(const std::map<std::wstring, uint8_t>& kList);
  // Asks the server to block a name (21601, flags 3); the list follows the
  // server's answer. Refused with a warning: the player's own name, a full
  // list, a listed name.
  void Regist_ChatBlockUser(const std::wstring& kName);
  // Removes a listed name at once and asks the server to unblock it
  // (21602).
  void UnRegist_ChatBlockUser(const std::wstring& kName);
  void RemoveChatBlockUser(const std::wstring& kName);
  // Fills LST_BLOCK_LIST of the window, names in order.
  void UpdateChatBlockList(XUI::CXUI_Wnd* pkWnd);
  // A listed name's flags become flags XOR mask, also written to flags;
  // false for an unlisted name.
  bool ToggleBlockFlags(const std::wstring& kName, uint8_t mask, uint8_t& flags);
  // Flips the mask's bits of a listed name and asks the server to do the
  // same (21603). An unlisted name is refused with a warning.
  void ModifyChatBlockMode(const std::wstring& kName, uint8_t mask);

  // Sends a chat line of the mode (50003) with its links; the target names
  // a whisper's addressee. True unless the line was refused as unsendable
  // markup or an unknown mode; refusals are told as log lines.
  bool SendChat_Message(uint8_t mode, const std::wstring& kText, const SItemLinkList& kLinks,
                        const std::wstring& kTarget);
  // Typed lines of the chat bar, the native chat window and the
  // person-to-person window; true when the line was consumed, sent or not.
  bool SendChatW(const std::wstring& kText, bool bRecordInput);
  bool SendFromChatWindow(const std::wstring& kText);
  // The chat bar's styled line: an empty one ends a whisper (back to normal
  // chat) and consecutive chat; trade lines at most one in 30 seconds.
  bool SendChatStyleString(const std::wstring& kText, const SItemLinkList& kLinks, bool bRecordInput);
  bool SendPersonalChat(const std::wstring& kText, uint32_t& uiOutColor, const std::wstring& kTarget);
  // False, told with the time left, while the player's chat is blocked.
  bool CheckChatBlockTime();
  // The warning line with the time left of the player's chat block;
  // nothing while the chat is not blocked.
  void ShowEffectRemainTime();
  // The typing indicator (50001) of the chat bar's mode: on, then off for
  // the mode it was switched on in.
  bool SendChat_InputNow(bool bTyping);

  // Received chat (50004, 50022): false when the sender is blocked.
  bool RecvChat(Kt::Stream& kPacket);
  // One system notice of 50406; false at a number it does not know, which
  // ends the batch.
  bool RecvSystemNotice(Kt::Stream& kPacket);
  // Another character's typing indicator (50002); true when its actor exists.
  bool RecvChat_InputNow(Kt::Stream& kPacket);
  // A chat balloon of the modes that show one over the character.
  void Character_ChatBaloon_Set(const Kt::GUID& kGuid, const std::wstring& kText, uint8_t mode);

  // Enter's chat input: for a player on a map, FocusChatBar.
  bool OpenChatInput();
  // Opens the chat bar with the keyboard in its edit; false without one
  // that takes input.
  bool FocusChatBar();
  // The chat bar's head for the mode: the label before the edit (a
  // whisper's with its target), the edit's text and the keyboard; while the
  // native chat window is open its input line takes "/", the label and the
  // target instead.
  void SetChatBarHead(uint8_t mode, const std::wstring& kTarget, const std::wstring& kEditText);
  // The native chat window's input line takes the keyboard.
  bool FocusChatWindow();
  // The chat bar's own switches and picks.
  bool ToggleConsecutiveChat();
  bool IsConsecutiveChat() const { return m_bConsecutiveChat; }
  void SetConsecutiveChat(bool on) { m_bConsecutiveChat = on; }
  // FRM_TOGGLECHAT of the chat bar shows while consecutive chat is on.
  void ToggleConsecutiveChatUI();
  void SetExistWhisperList(bool on) { m_bExistWhisperList = on; }
  bool GetExistWhisperList() const { return m_bExistWhisperList; }
  // The whisper partner after the current target, wrapping; empty when the
  // target is not a partner.
  std::wstring SetWhisperByTab();
  // Fills the whisper pick window and places it above the chat bar's
  // whisper button; without partners closes it and answers true.
  bool SetWhisperDlg(XUI::CXUI_Wnd* pkWnd);

  // Connect notices, shown one at a time in FRM_NFY_CONN, oldest first.
  void AddNotifyConnect(uint8_t kind, const std::wstring& kName, int32_t iClass, int32_t iImage,
                        const Kt::GUID& kGuid);
  void ShowNotifyConnectInfoUI();
  void PopNotifyList();
  Kt::GUID GetNotifyGuid() const;
  size_t NotifyCount() const { return m_kNotifyList.size(); }

  // Balloons over the player's own character.
  bool Self_InputNow(bool bShow, uint8_t mode);
  void ClearChatBalloon();
  // The alarm balloon and sound; unforced at most once in ten seconds.
  void ChatAram(const std::wstring& kSound, bool bForce);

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
  // The output's filter the player switched on: 1 chat, 2 guild, 3 party,
  // 4 trade.
  void SetChatFilter(int32_t filter) { m_iChatFilter = filter; }
  int32_t GetChatFilter() const { return m_iChatFilter; }
  void SetChatOutPos(int32_t x, int32_t y);
  // The saved positions change only in the field (station 0).
  void SetChatOutDefaultPos(int32_t x, int32_t y);
  void SetSysChatOutDefaultPos(int32_t x, int32_t y);
  void SetSysChatOutPos(int32_t x, int32_t y);
  void RestoreChatOutPos(XUI::CXUI_Wnd* pkWnd);
  void RestoreSysChatOutPos(XUI::CXUI_Wnd* pkWnd);
  // Snaps the system output window above the chat output window when it
  // lies within 50 points of there.
  void CheckSnapPos();
  bool IsSysChatOutSnap() const { return m_bSysChatOutSnap; }
  bool IsSysOutHide() const { return m_bSysOutHide; }
  void SetSysOutHide(bool on) { m_bSysOutHide = on; }
  void SetSysChatOutSnap(bool on) { m_bSysChatOutSnap = on; }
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
  // The definition string of the number as a warning; nothing without one.
  void AddWarnDataByDefString(int32_t iDefStringNo, int32_t iLevel);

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
  static float Now();
  // The command of a token list: by number after "MODE" (the number
  // token is taken out), else by the first word.
  const SChatCommand* TakeCommandWord(std::vector<std::wstring>& kTokens) const;
  void ApplyModeFontColor();
  void SetModeAndRest(uint8_t mode, const std::wstring& kTarget, const std::vector<std::wstring>& kTokens,
                      size_t restToken, const std::wstring& kLine, std::wstring& kRest);
  bool IsFlooding(const SChatInputLog& kCurrent, float now);
  bool RecvChatLine(uint8_t mode, bool bRefused, Kt::Stream& kPacket);
  void RecvPersonalChat(Kt::Stream& kPacket);
  void RecvSighting(uint8_t mode, Kt::Stream& kPacket);
  // Pushes the whisper's addressee; false (told) when it cannot be sent.
  bool PushWhisperTarget(Kt::Stream& kPacket, uint32_t modePos, const std::wstring& kTarget);
  void AddNoticeSystemLine(const std::wstring& kText, int32_t iLevel, bool bShowNotice = true);
  void AddNoticeFor(const std::wstring& kText, int32_t iLevel);
  void ShowInOutputWindows(const SChatLog& kLine, bool bNoDuplicate, bool bPlainName);
  void ShowInWindow(XUI::CXUI_Wnd* pkWnd, const SChatLog& kLine, bool bNoDuplicate, bool bPlainName);
  bool ShowsInSystemOutput(uint8_t mode) const;

  bool m_bShowNotice = true;
  uint32_t m_uiChatMode = 2;
  uint32_t m_uiPrevChatMode = 2;
  uint32_t m_uiChatInputType = 1;
  bool m_bLogEnabled = true;
  float m_fBlockTellTime = 0.0f;
  float m_fBlockTime = 0.0f;
  float m_fMaxBlockTime = 5.0f;
  uint32_t m_uiSpamChkFlag = 0;
  uint32_t m_uiMaxInputLog = 32;
  SSpamCheck m_kChainInput{0.77f, 0, 0.0f};
  SSpamCheck m_kLooseChainInput{0.21f, 2, 0.0f};
  SSpamCheck m_kMacroInput{0.2f, 10, 0.0f};
  SSpamCheck m_kSameInput{1.17f, 2, 0.0f};
  uint32_t m_uiFontColor = 0xFFFFFFFFu;
  bool m_bSysChatOutSnap = false;
  bool m_bSysOutHide = false;
  int32_t m_iChatOutX = -1;
  int32_t m_iChatOutY = -1;
  int32_t m_iSysChatOutX = -1;
  int32_t m_iSysChatOutY = -1;
  int32_t m_iChatStation = 0;
  int32_t m_iPrevChatStation = 0;
  int32_t m_iChatFilter = 1;
  std::list<SChatInputLog> m_kInputLog;
  std::list<std::wstring> m_kInputHistory;
  // Lines older than the newest the recall cursor stands at.
  size_t m_uiRecallCursor = 0;
  int32_t m_iRecallDirection = -1;
  std::list<SChatUserInfo> m_kUsers;
  std::map<std::wstring, std::list<SChatUserInfo>::iterator> m_kUsersByName;
  std::map<Kt::GUID, std::list<SChatUserInfo>::iterator> m_kUsersByGuid;
  std::list<std::wstring> m_kWhisperHistory;
  std::wstring m_kWhisperTarget;
  std::map<std::wstring, SChatCommand> m_kCommands;
  std::map<std::wstring, uint8_t> m_kBlockList;
  int32_t m_iTypingState = 0;
  std::list<SNoticeLine> m_kPendingNotices;
  std::list<SChatLog> m_kPendingLines;
  std::map<uint32_t, std::list<SChatLog>> m_kHeldLines;
  std::list<std::pair<uint8_t, uint32_t>> m_kModeFontColors;
  bool m_bConsecutiveChat = false;
  float m_fNextTradeTime = 0.0f;
  bool m_bExistWhisperList = false;
  bool m_bAlarmed = false;
  uint32_t m_uiLastAramTime = 0;
  std::list<SNotifyConnect> m_kNotifyList;
  mutable Kt::CCriticalSection m_kLock;
};
