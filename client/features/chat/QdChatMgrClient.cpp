/*
 * Keeps the chat output windows' saved places and decides which lines a filter shows. Both depend
 * on the chat station: at 0 saved places are restored and windows can be dragged, while at 1 and 2
 * configured options replace the list's own filter bits. Restoring the system window ends in a
 * snap check that may set it just above the chat window. Position changes and resets run under the
 * chat lock, which nested calls take again.
 */
#include "client/features/chat/QdChatMgrClient.h"

#include <cstdlib>

#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/uiscript/UIConfigGlobals.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kSnapDistance = 50;
constexpr int32_t kSnapGap = 5;
constexpr int32_t kOptionShown = 2;

bool OptionShown(const char* pcHead, const char* pcKey) { return lwConfig_GetValue(pcHead, pcKey) == kOptionShown; }

// The option that decides a mode's lines in the content screens and the
// cash shop; null for the modes that always show.
const char* FilterOptionKey(uint8_t mode, const char*& pcHead) {
  switch (mode) {
    case 2: case 4: case 5: case 8: case 10:
      pcHead = "CHATMODE_NORMAL";
      return "FILTER_NORMAL";
    case 3:
      pcHead = "CHATMODE_PARTY";
      return "FILTER_PARTY";
    case 6:
      pcHead = "CHATMODE_GUILD";
      return "FILTER_GUILD";
    case 39:
      pcHead = "CHATMODE_TRADE";
      return "FILTER_TRADE";
    default:
      // The head stays unset here, so callers must test the key before using it.
      return nullptr;
  }
}

XUI::CXUI_Manager* ChatWindows() { return XUI::Globals().manager; }

}  // namespace

QdChatMgrClient& QdChatMgrClient::Instance() { return Kt::TSingleton<QdChatMgrClient>::Instance(); }

QdChatMgrClient::QdChatMgrClient() { QdChatMgrUtil::ChatFilterClear(); }

QdChatMgrClient::~QdChatMgrClient() { m_bLogEnabled = false; }

void QdChatMgrClient::Clear() {
  Kt::CAutoLock kLock(m_kLock);
  QdChatMgrUtil::ClearFilterLists();
  m_kInputLog.clear();
  m_kInputHistory.clear();
  ResetInputLogCursor();
  m_fBlockTellTime = 0.0f;
  m_fBlockTime = 0.0f;
  // Both maps hold iterators into the user list, so they are emptied before it.
  m_kUsersByName.clear();
  m_kUsersByGuid.clear();
  m_kUsers.clear();
  m_kModeFontColors.clear();
}

void QdChatMgrClient::SetChatStation(int32_t station) {
  // Setting the same station twice makes the previous one equal to the current one.
  m_iPrevChatStation = m_iChatStation;
  m_iChatStation = station;
}

void QdChatMgrClient::SetChatOutPos(int32_t x, int32_t y) {
  Kt::CAutoLock kLock(m_kLock);
  m_iChatOutX = x;
  m_iChatOutY = y;
}

void QdChatMgrClient::SetSysChatOutPos(int32_t x, int32_t y) {
  Kt::CAutoLock kLock(m_kLock);
  m_iSysChatOutX = x;
  m_iSysChatOutY = y;
}

void QdChatMgrClient::SetChatOutDefaultPos(int32_t x, int32_t y) {
  Kt::CAutoLock kLock(m_kLock);
  if (m_iChatStation == 0) SetChatOutPos(x, y);
}

void QdChatMgrClient::SetSysChatOutDefaultPos(int32_t x, int32_t y) {
  Kt::CAutoLock kLock(m_kLock);
  if (m_iChatStation == 0) SetSysChatOutPos(x, y);
}

void QdChatMgrClient::RestoreChatOutPos(XUI::CXUI_Wnd* pkWnd) {
  if (pkWnd == nullptr) return;
  Kt::CAutoLock kLock(m_kLock);
  const bool bField = m_iChatStation == 0;
  // A negative coordinate, such as the initial -1, means no saved place: the window stays where it
  // is.
  if (bField && m_iChatOutX >= 0 && m_iChatOutY >= 0) pkWnd->VSetLocation(m_iChatOutX, m_iChatOutY, true);
  pkWnd->SetCanDrag(bField);
}

void QdChatMgrClient::RestoreSysChatOutPos(XUI::CXUI_Wnd* pkWnd) {
  if (pkWnd == nullptr) return;
  Kt::CAutoLock kLock(m_kLock);
  const bool bField = m_iChatStation == 0;
  if (bField && m_iSysChatOutX >= 0 && m_iSysChatOutY >= 0) {
    pkWnd->VSetLocation(m_iSysChatOutX, m_iSysChatOutY, true);
    // Must follow the move, because the check reads the window's current location.
    CheckSnapPos();
  }
  pkWnd->SetCanDrag(bField);
}

void QdChatMgrClient::CheckSnapPos() {
  Kt::CAutoLock kLock(m_kLock);
  XUI::CXUI_Manager* pkManager = ChatWindows();
  if (pkManager == nullptr) return;
  XUI::CXUI_Wnd* pkSys = pkManager->Call(L"SysChatOut", false, L"");
  XUI::CXUI_Wnd* pkChat = pkManager->Call(L"ChatOut", false, L"");
  if (pkSys == nullptr || pkChat == nullptr) return;
  const POINT3INT kSys = pkSys->Location();
  const POINT3INT kChat = pkChat->Location();
  const int32_t iHeight = pkSys->Height();
  // With the chat window at (10, 600) and a system window 200 high, the target is (10, 400). One
  // at (40, 430) is 30 off on both axes and goes to (10, 395), leaving the gap; 50 off on either
  // axis would not snap.
  if (std::abs(kSys.x - kChat.x) < kSnapDistance && std::abs(kSys.y - (kChat.y - iHeight)) < kSnapDistance) {
    pkSys->VSetLocation(kChat.x, kChat.y - iHeight - kSnapGap, true);
    m_bSysChatOutSnap = true;
  }
}

bool QdChatMgrClient::IsShowInFilter(const SChatLog& kLine, const SChatFilter& kFilter) const {
  const uint8_t mode = kLine.ChatMode();
  // The modulo keeps the shift within 32 bits, so mode 39 shares bit 7 with mode 7.
  if (m_iChatStation != 1 && m_iChatStation != 2) return (kFilter.bits & (1u << (mode % 32))) != 0;
  // Mode 39 is left out because it has its own trade option; for the others here either option is
  // enough.
  if (mode >= MODE_SYSTEM && mode != 39)
    return OptionShown("SYSTEMOUT_OPTION", "SYSTEMOUT_WINDOW") || OptionShown("CHATMODE_NORMAL", "FILTER_SYSTEM");
  const char* pcHead = nullptr;
  const char* pcKey = FilterOptionKey(mode, pcHead);
  return pcKey == nullptr || OptionShown(pcHead, pcKey);
}
