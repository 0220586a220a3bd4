/*
 * Turns text into chat log lines and on-screen notices. AddLogMessage is the meeting point: the
 * message box, warning and text-number calls pass a line there, where it is stamped and coloured,
 * then held under its hold key or routed to the windows. Held lines wait until ReleaseHeldLines
 * routes them. Notices share the pending queue and the numbered WarnOut_ forms. These methods call
 * one another while holding m_kLock, so that lock has to stay re-entrant.
 */
#include "base/memory/CAutoLock.h"
#include "base/text/TextConvert.h"
#include "base/util/Clock.h"
#include "client/app/QdOskavel.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "rules/tables/DefString.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint32_t kNoticeExpiryMs = 1000;

// Line feeds go, carriage returns become blanks: a log line is one line.
std::wstring OneLogLine(const std::wstring& kText) {
  std::wstring kLine;
  kLine.reserve(kText.size());
  for (wchar_t c : kText) {
    // A carriage return and line feed pair thus leaves one blank between the two parts, not two.
    if (c == L'\n') continue;
    kLine.push_back(c == L'\r' ? L' ' : c);
  }
  return kLine;
}

float ApplicationTime() { return g_pkApp != nullptr ? g_pkApp->GetAccumTime() : 0.0f; }

QdChatMgrClient::TimeSource& ChatTimeSource() {
  static QdChatMgrClient::TimeSource pfnTime = &ApplicationTime;
  return pfnTime;
}

std::wstring NoticeFormId(uint32_t n) { return L"WarnOut_" + std::to_wstring(n); }

}  // namespace

void QdChatMgrClient::SetTimeSource(TimeSource pfnTime) {
  // Null puts the application clock back, so Now always has a function to call.
  ChatTimeSource() = pfnTime != nullptr ? pfnTime : &ApplicationTime;
}

float QdChatMgrClient::Now() { return ChatTimeSource()(); }

void QdChatMgrClient::AddLogMessage(SChatLog& kLine, const std::wstring& kText, bool bShowNotice, int32_t iLevel,
                                    uint8_t ucPosFlag, uint8_t ucWndFlag1, uint8_t ucWndFlag2) {
  Kt::CAutoLock kLock(m_kLock);
  kLine.time = Now();
  kLine.text = OneLogLine(kText);
  kLine.color = ChatInputColor(kLine.ChatMode());
  // A line with a hold key stops here, already stamped and coloured, and raises no notice even
  // when bShowNotice is set.
  if (kLine.HoldKey() != 0) {
    m_kHeldLines[kLine.HoldKey()].push_back(kLine);
    return;
  }
  RouteChatLine(kLine, ucWndFlag1 != 0, ucWndFlag2 != 0);
  // The notice takes the raw text with its line breaks, while the log has the flattened one.
  if (bShowNotice) AddNotice(kText, iLevel, ucPosFlag, ucWndFlag1);
}

void QdChatMgrClient::AddLogMessageTT(int32_t iTextNo, SChatLog& kLine, bool bShowNotice, int32_t iLevel,
                                      uint8_t ucPosFlag, uint8_t ucWndFlag1) {
  Kt::CAutoLock kLock(m_kLock);
  // A number the table lacks gives an empty text, logged as it is.
  const std::wstring& kText = TTW(iTextNo);
  // The notice is switched off here and raised below from kLine.text, which AddLogMessage has just
  // flattened. The hold key test repeats the rule that a held line raises none.
  AddLogMessage(kLine, kText, false, iLevel, ucPosFlag, ucWndFlag1, 0);
  if (bShowNotice && kLine.HoldKey() == 0) AddNotice(kLine.text, iLevel, ucPosFlag, ucWndFlag1);
}

void QdChatMgrClient::ReleaseHeldLines(uint32_t key) {
  Kt::CAutoLock kLock(m_kLock);
  auto it = m_kHeldLines.find(key);
  if (it == m_kHeldLines.end()) return;
  // The list leaves the map before routing starts, so the key is already free while its lines are
  // shown. They keep the time they were added with.
  const std::list<SChatLog> kLines = std::move(it->second);
  m_kHeldLines.erase(it);
  for (const SChatLog& kLine : kLines) RouteChatLine(kLine, false, false);
}

size_t QdChatMgrClient::HeldLineCount(uint32_t key) const {
  Kt::CAutoLock kLock(m_kLock);
  auto it = m_kHeldLines.find(key);
  return it != m_kHeldLines.end() ? it->second.size() : 0;
}

void QdChatMgrClient::ShowMsgBoxLog(const std::wstring& kText) {
  if (kText.empty()) return;
  Kt::CAutoLock kLock(m_kLock);
  SChatLog kLine(MODE_SYSTEM);
  AddLogMessage(kLine, kText, false, 0, 1, 0, 0);
  CallScript("CommonMsgBox", MB(kText), 1);
}

void QdChatMgrClient::ShowMsgBoxLogTT(int32_t iTextNo) { ShowMsgBoxLog(TTW(iTextNo)); }

int32_t QdChatMgrClient::AddWarnData(const std::wstring& kText, int32_t iLevel, uint8_t ucFlag) {
  if (!m_bLogEnabled) return 0;
  SChatLog kLine(MODE_WARNING);
  // Position flag 1 selects the top stack. A nonzero ucFlag suppresses a repeat of the text last
  // shown, in the log and in the notice.
  AddLogMessage(kLine, kText, true, iLevel, 1, ucFlag, 0);
  return 0;
}

void QdChatMgrClient::AddWarnDataByDefString(int32_t iDefStringNo, int32_t iLevel) {
  const std::wstring* pkText = nullptr;
  if (GetDefString(iDefStringNo, pkText) && pkText != nullptr) AddWarnData(*pkText, iLevel, 0);
}

void QdChatMgrClient::ClearNotice() {
  {
    // The lock covers just the queue and is released before the forms are closed.
    Kt::CAutoLock kLock(m_kLock);
    m_kPendingNotices.clear();
  }
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  for (uint32_t n = 0; pkManager->FindActive(NoticeFormId(n)) != nullptr; ++n) pkManager->Close(NoticeFormId(n));
}

void QdChatMgrClient::HideNotices() {
  Kt::CAutoLock kLock(m_kLock);
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  const uint32_t now = Kt::TimeGetTime();
  for (uint32_t n = 0;; ++n) {
    XUI::CXUI_Wnd* pkForm = pkManager->FindActive(NoticeFormId(n));
    if (pkForm == nullptr) return;
    // Unsigned subtraction survives the timer's wrap: called at 0xFFFFFFF0 and now at 5 gives an
    // age of 21 ms.
    if (now - pkForm->CalledTime() >= kNoticeExpiryMs) {
      pkManager->Close(NoticeFormId(n));
      continue;
    }
    // A younger notice is queued again with its text and colours; its start time is not carried
    // along.
    SNoticeLine kNotice;
    pkForm->CopyCustomDataTo(&kNotice.data, sizeof(kNotice.data));
    kNotice.text = pkForm->Text();
    m_kPendingNotices.push_back(kNotice);
  }
}
