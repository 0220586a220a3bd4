/*
 * Sorts a notice by its kind and carries it to the screen, the chat log and a closing timer. Three
 * kinds end early: one is ignored and two are handed on. The rest find or open their window, let
 * ShowEventText or ShowMegaphone fill it, and use the returned SShown to choose the log line's
 * mode and whether a timer is set. A missing window or control stops the notice before it is
 * logged.
 */
#include "client/features/chat/RecvMegaPhoneMsg.h"

#include <string>

#include "base/text/TextConvert.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/firelove/FireLoveMegaphone.h"
#include "client/net/ports/SChatLog.h"
#include "client/net/records/SChatSender.h"
#include "client/net/records/SItemLinkList.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/feature/QdEventTimer.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint32_t kChannelScope = 2;
constexpr uint32_t kServerScope = 3;
constexpr uint32_t kSilentKind = 1;
constexpr uint32_t kEventTextKind = 2;
constexpr uint32_t kFireLoveKind = 3;
constexpr uint32_t kSweetHeartKind = 4;
constexpr uint8_t kPlainMode = 1;
constexpr uint8_t kChannelMode = 18;
constexpr uint8_t kServerMode = 19;
constexpr uint8_t kEventTextMode = 28;
constexpr int32_t kEventTitleText = 2111;
constexpr size_t kEventTitleUnits = 260;
constexpr float kCloseSeconds = 6.0f;

const wchar_t* MegaphoneWindow(uint32_t kind) {
  return kind == kEventTextKind ? L"FRM_EVT_SMS_MSG" : L"FRM_MEGAPHONE_MSG";
}

// What the window shows: the chat mode of the line and whether the window
// closes by itself.
struct SShown {
  // These defaults stand for a megaphone whose scope is neither channel nor server: the line is
  // logged in plain mode, while the window's text and timer are left alone.
  uint8_t mode = kPlainMode;
  bool closes = false;
};

// A channel megaphone never takes the place of a server one on screen.
SShown ShowMegaphone(const SChatSender& notice, bool isNew, XUI::CXUI_Wnd& text, XUI::CXUI_Wnd& channel,
                     XUI::CXUI_Wnd& server) {
  SShown shown;
  const std::wstring line = notice.kName + L" : " + notice.kSecondText;
  if (notice.dwFirst == kChannelScope) {
    // In a window just opened, the server control's visibility says nothing about an earlier
    // message, so isNew overrides it.
    if (isNew || !server.VIsVisible()) {
      channel.VVisible(true);
      server.VVisible(false);
      text.VSetText(line);
      shown.closes = true;
    }
    // Set outside the condition, so a channel line that was held back is still logged as mode 18.
    // Its closes stays false, and the server message keeps its own timer.
    shown.mode = kChannelMode;
  } else if (notice.dwFirst == kServerScope) {
    channel.VVisible(false);
    server.VVisible(true);
    text.VSetText(line);
    shown = {kServerMode, true};
  }
  return shown;
}

SShown ShowEventText(const SChatSender& notice, XUI::CXUI_Wnd& window, XUI::CXUI_Wnd& text) {
  window.VSetText(FormatTTW(kEventTitleText, kEventTitleUnits, notice.kName.c_str(), notice.kThirdText.c_str()));
  text.VSetText(notice.kSecondText);
  return {kEventTextMode, true};
}

// The line's links end with one naming the line itself ("CH" and its
// GUID, null here).
void LogLine(const SChatSender& notice, const SItemLinkList& links, uint8_t mode) {
  SChatLog line(mode);
  line.name = notice.kName;
  line.links = links;
  // Must follow the assignment of the links, which would otherwise overwrite this group.
  line.links.kGroups.push_back({SItemLink{L"CH", line.sender.str(), {}}});
  QdChatMgrClient::Instance().AddLogMessage(line, notice.kSecondText, false, 0, 1, 0, 0);
}

// The kind is part of the timer's name, so kind 2 uses "CloseMegaPhoneUI2", apart from the
// megaphone timers. Channel and server megaphones of one kind share a name.
void AddCloseTimer(uint32_t kind, const wchar_t* windowId) {
  tagTimerEvent timer;
  timer.Set(kCloseSeconds, "CloseUI(\"" + MB(windowId) + "\")", 1);
  QdEventTimer::Instance().AddTimer(("CloseMegaPhoneUI" + std::to_string(kind)).c_str(), timer, false);
}

}  // namespace

void RecvMegaPhoneMsg(const SChatSender& notice, const SItemLinkList& links) {
  const uint32_t kind = notice.dwSecond;
  if (kind == kSilentKind) return;
  if (kind == kSweetHeartKind) {
    CallScript("SweetHeartNPC_Talk", static_cast<int32_t>(notice.dwLast));
    return;
  }
  if (kind == kFireLoveKind) {
    ShowFireLoveMegaphone(notice.kSecondText, notice.kThirdText, static_cast<int32_t>(notice.dwLast));
    return;
  }
  const wchar_t* windowId = MegaphoneWindow(kind);
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* window = manager.FindActive(windowId);
  // Has to be noted before Activate, which makes the pointer useless for telling an old window
  // from a new one.
  const bool isNew = window == nullptr;
  if (isNew) window = manager.Activate(windowId, false, std::wstring());
  if (window == nullptr) return;
  XUI::CXUI_Wnd* text = window->GetControl(L"FRM_TEXT");
  XUI::CXUI_Wnd* channel = window->GetControl(L"FRM_CH_MEGAPHONE");
  XUI::CXUI_Wnd* server = window->GetControl(L"FRM_SV_MEGAPHONE");
  if (text == nullptr) return;
  // The event window needs only its text control. For the other window both controls must exist,
  // since the call below dereferences them.
  if (kind != kEventTextKind && (channel == nullptr || server == nullptr)) return;
  const SShown shown = kind == kEventTextKind ? ShowEventText(notice, *window, *text)
                                              : ShowMegaphone(notice, isNew, *text, *channel, *server);
  LogLine(notice, links, shown.mode);
  if (shown.closes) AddCloseTimer(kind, windowId);
}
