#include <algorithm>

#include "base/memory/CAutoLock.h"
#include "base/text/TextConvert.h"
#include "client/features/chat/ChatCodes.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/QdChatWindow.h"
#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int kChatTextLogChannel = 20;
constexpr uint8_t kNormalChatMode = 2;

std::wstring ColorTagOf(uint32_t color) {
  std::wstring kTag;
  ColorTag(kTag, color);
  return kTag;
}

// The sender's name area of the log windows' modes that name one.
bool ModeNamesSender(uint8_t mode) {
  switch (mode) {
    case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 10: case 18: case 19: case 28: case 33: case 34:
    case 39:
      return true;
    default:
      return false;
  }
}

void WriteChatTextLog(const SChatLog& kLine) {
  if (!NiLogger::IsChannelEnabled(kChatTextLogChannel)) return;
  std::wstring kModeName;
  QdChatMgrClient::GetChatModeText(kLine.ChatMode(), kModeName, false);
  std::wstring kText = L"[" + kModeName + L"]";
  if (!kLine.name.empty()) kText += kLine.name + L" : ";
  kText += kLine.text + L"\n";
  NiLogger(kChatTextLogChannel, "%s", MB(kText).c_str());
}

// The name, linked to the line's last link group (the sender), and the
// text.
std::wstring NameAndText(const SChatLog& kLine, bool bPlainName) {
  if (kLine.name.empty()) return kLine.text;
  const size_t uiSenderGroup = kLine.links.kGroups.empty() ? 0 : kLine.links.kGroups.size() - 1;
  const std::wstring kLink = L"{EP=" + std::to_wstring(uiSenderGroup) + L"/}" + kLine.name;
  return (bPlainName ? kLink : L"{O=U/}" + kLink + L"{END=0/}{O=0/}") + L" : " + kLine.text;
}

// The colour the log windows give a line: its own, or its mode's alternate
// colour when the line is marked as alternate.
uint32_t LogLineColor(const SChatLog& kLine) {
  if (!kLine.alternate) return kLine.color;
  uint32_t auiColors[2];
  QdChatMgrClient::GetChatModeColor(kLine.ChatMode(), true, auiColors);
  return auiColors[0];
}

// The log list line: the mode's label in the input colour, then the name
// and the text in the line's colour.
std::wstring ComposeLogLine(const SChatLog& kLine, bool bPlainName) {
  std::wstring kModeName;
  QdChatMgrClient::GetChatModeText(kLine.ChatMode(), kModeName, false);
  return ColorTagOf(QdChatMgrClient::ChatInputColor(kLine.ChatMode())) + L"[" + kModeName + L"]" +
         ColorTagOf(LogLineColor(kLine)) + NameAndText(kLine, bPlainName);
}

// The expedition's leader and its four teams each name in a colour of
// their own.
uint32_t ExpeditionColor(int32_t iTeam, bool bLeader, uint32_t uiLineColor) {
  constexpr uint32_t kLeaderColor = 0xFFF76300;
  constexpr uint32_t kTeamColors[] = {0xFFA0F70B, 0xFFFEF967, 0xFF90D8FF, 0xFFBBA4FC};
  if (bLeader) return kLeaderColor;
  return iTeam >= 1 && iTeam <= 4 ? kTeamColors[iTeam - 1] : uiLineColor;
}

// Party and guild lines light their filter button's new-line mark; false
// when the button is missing.
bool MarkNewChatLog(XUI::CXUI_Wnd* pkChatOut, uint8_t mode) {
  const wchar_t* pcButton = mode == 3 ? L"BTN_CHATFILTER_PARTY" : mode == 6 ? L"BTN_CHATFILTER_GUILD" : nullptr;
  if (pcButton == nullptr) return true;
  XUI::CXUI_Wnd* pkButton = pkChatOut->GetControl(pcButton);
  if (pkButton == nullptr) return false;
  if (XUI::CXUI_Wnd* pkMark = pkButton->GetControl(L"FRM_NEW_CHATLOG")) pkMark->VVisible(true);
  return true;
}

void UpdateLogWndInternal(XUI::CXUI_Wnd* pkWnd, const std::wstring& kListId, const SChatLog& kLine,
                          const std::wstring& kText, bool bNoDuplicate, bool bPlainName) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWnd->GetControl(kListId));
  if (pkList == nullptr) return;
  if (bNoDuplicate && !pkList->VIsEmpty()) {
    const XUI::tagListItem* pkLast = pkList->VGetItemAt(pkList->VGetItemCount() - 1);
    if (pkLast != nullptr && pkLast->pWnd != nullptr && pkLast->pWnd->Text() == kText) return;
  }
  XUI::tagListItem* pkItem = pkList->AddItem(kText, kLine.ChatMode());
  if (pkItem == nullptr || pkItem->pWnd == nullptr) {
    NiLogger(8, "XUI List Add item failed");
    NiLogger(16, "[ASSERT](%s-%d) 0\n", "QdChatMgrUtil::UpdateLogWndInternal", __LINE__);
    return;
  }
  XUI::CXUI_Wnd* pkItemWnd = pkItem->pWnd;
  if (XUI::CXUI_Wnd* pkNameArea = pkItemWnd->GetControl(L"FRM_ID_RECT")) {
    if (!ModeNamesSender(kLine.ChatMode())) {
      pkNameArea->SetSize(0, 0, true);
    } else if (!bPlainName) {
      // The click area covers the mode's label and the name, measured in its
      // own font; both are one line, so it keeps one line's height.
      std::wstring kModeName;
      QdChatMgrClient::GetChatModeText(kLine.ChatMode(), kModeName, false);
      pkNameArea->SetCustomDataAsStr(kLine.name);
      pkNameArea->VSetText(L"[" + kModeName + L"]");
      const POINT2 kLabel = pkNameArea->StyleTextSize();
      pkNameArea->VSetText(kLine.name);
      const POINT2 kName = pkNameArea->StyleTextSize();
      pkNameArea->SetSize(kLabel.x + kName.x, std::max(kLabel.y, kName.y), true);
      pkNameArea->VSetText(L"");
    }
  }
  pkItemWnd->VSetText(kText);
  pkItemWnd->AddStyleTextLinks(ItemLinkPropertyLists(kLine.links));
  pkItemWnd->SetSize(pkItemWnd->Width(), pkItemWnd->StyleTextSize().y + 1, true);
  while (pkList->VGetItemCount() > QdChatMgrClient::LOG_LIST_LIMIT) pkList->DeleteItem(pkList->FirstItem());
  pkList->SetScrollValue(std::max(0, pkList->VGetTotalItemHeight() - pkList->Height()));
  pkList->VAdjustMiddleBtnPos();
}

// While the native chat window stands in for the output windows, the line
// goes to the filter's tab there, and into the closed chat output's list so
// that the list is whole when the output comes back.
void ShowInNativeWindow(const SChatLog& kLine, const std::wstring& kText, int32_t iFilterKey,
                        const std::wstring& kListId, bool bPlainName) {
  XUI::tagTextStyle kStyle;
  kStyle.dwColor = LogLineColor(kLine);
  kStyle.pFont = XUI::CXUI_FontManager::Instance().GetFont(L"Font_Chat");
  XUI::CXUI_Style_String kStyled(kStyle, kText);
  for (const XUI::StylePropertyList& kList : ItemLinkPropertyLists(kLine.links)) kStyled.AddPropertyList(kList);
  QdChatWindow::Instance().AddNewString(iFilterKey - 1, kStyled, true);
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  XUI::CXUI_Wnd* pkChatOut = pkManager->Call(L"ChatOut", false, L"");
  if (pkChatOut == nullptr) return;
  UpdateLogWndInternal(pkChatOut, kListId, kLine, kText, false, bPlainName);
  pkManager->Close(L"ChatOut");
}

bool NativeWindowOpen() { return QdChatWindow::Instance().IsOpen(); }

// The expedition register's tail shows the normal chat of the expedition's
// members, without the mode's label.
void ShowInExpeditionTail(const SChatLog& kLine, bool bNoDuplicate, bool bPlainName) {
  XUI::CXUI_Wnd* pkRegister = QdChatMgrUtil::FindOpenWindow(L"FRM_EXPEDITION_REGISTER");
  XUI::CXUI_Wnd* pkTail = pkRegister != nullptr ? pkRegister->GetControl(L"FRM_TAIL") : nullptr;
  const auto& fnTeam = ChatSeams::Get().expeditionTeam;
  int32_t iTeam = 0;
  bool bLeader = false;
  if (pkTail == nullptr || !fnTeam || !fnTeam(kLine.sender, iTeam, bLeader)) return;
  const std::wstring kText = ColorTagOf(QdChatMgrClient::ChatInputColor(kLine.ChatMode())) +
                             ColorTagOf(ExpeditionColor(iTeam, bLeader, LogLineColor(kLine))) +
                             NameAndText(kLine, bPlainName);
  for (const auto& kEntry : QdChatMgrUtil::ChatFilters()) {
    if ((kEntry.second.bits & (1u << (kLine.ChatMode() % 32))) != 0)
      UpdateLogWndInternal(pkTail, kEntry.second.listId, kLine, kText, bNoDuplicate, bPlainName);
  }
}

}  // namespace

bool QdChatMgrClient::ShowsInSystemOutput(uint8_t mode) const {
  return mode > 9 && mode != 10 && mode != 39 && !m_bSysOutHide;
}

void QdChatMgrClient::RouteChatLine(const SChatLog& kLine, bool bNoDuplicate, bool bPlainName) {
  Kt::CAutoLock kLock(m_kLock);
  WriteChatTextLog(kLine);
  const bool bNative = NativeWindowOpen();
  if (!bNative && QdChatMgrUtil::FindOpenWindow(L"ChatOut") == nullptr) {
    m_kPendingLines.push_back(kLine);
    return;
  }
  // Whoever whispered by GUID is the newest partner to answer.
  if (kLine.ChatMode() == MODE_WHISPER_BY_GUID && !kLine.name.empty() && !kLine.alternate)
    AddWhisperList(kLine.name, true);
  if (kLine.ChatMode() == kNormalChatMode) ShowInExpeditionTail(kLine, bNoDuplicate, bPlainName);
  if (bNative || QdChatMgrUtil::FindOpenWindow(L"SysChatOut") != nullptr) {
    ShowInOutputWindows(kLine, bNoDuplicate, bPlainName);
    return;
  }
  if (m_kPendingLines.size() >= PENDING_LINE_LIMIT) m_kPendingLines.pop_front();
  m_kPendingLines.push_back(kLine);
}

void QdChatMgrClient::FlushPendingLines() {
  Kt::CAutoLock kLock(m_kLock);
  if (m_kPendingLines.empty()) return;
  if (QdChatMgrUtil::FindOpenWindow(L"ChatOut") == nullptr && QdChatMgrUtil::FindOpenWindow(L"SysChatOut") == nullptr &&
      !NativeWindowOpen()) {
    return;
  }
  const std::list<SChatLog> kLines = std::move(m_kPendingLines);
  m_kPendingLines.clear();
  for (const SChatLog& kLine : kLines) ShowInOutputWindows(kLine, false, false);
}

void QdChatMgrClient::ShowInOutputWindows(const SChatLog& kLine, bool bNoDuplicate, bool bPlainName) {
  XUI::CXUI_Wnd* pkChatOut = QdChatMgrUtil::FindOpenWindow(L"ChatOut");
  ShowInWindow(pkChatOut, kLine, bNoDuplicate, bPlainName);
  // The native window has taken the line once already.
  if (pkChatOut == nullptr && NativeWindowOpen()) return;
  if (ShowsInSystemOutput(kLine.ChatMode()))
    ShowInWindow(QdChatMgrUtil::FindOpenWindow(L"SysChatOut"), kLine, bNoDuplicate, bPlainName);
}

void QdChatMgrClient::ShowInWindow(XUI::CXUI_Wnd* pkWnd, const SChatLog& kLine, bool bNoDuplicate, bool bPlainName) {
  if (pkWnd == nullptr && !NativeWindowOpen()) return;
  const std::wstring kText = ComposeLogLine(kLine, bPlainName);
  for (const auto& kEntry : QdChatMgrUtil::ChatFilters()) {
    if (!IsShowInFilter(kLine, kEntry.second)) continue;
    if (pkWnd == nullptr) {
      ShowInNativeWindow(kLine, kText, kEntry.first, kEntry.second.listId, bPlainName);
      continue;
    }
    XUI::CXUI_Wnd* pkChatOut = QdChatMgrUtil::FindOpenWindow(L"ChatOut");
    if (pkChatOut == nullptr || pkChatOut->GetControl(L"CHAT_BG") == nullptr) return;
    if (!MarkNewChatLog(pkChatOut, kLine.ChatMode())) return;
    UpdateLogWndInternal(pkWnd, kEntry.second.listId, kLine, kText, bNoDuplicate, bPlainName);
  }
}
