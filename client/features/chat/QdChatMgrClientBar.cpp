/*
 * Drives the windows around chatting: the chat bar's focus and toggle, the whisper name list, the
 * connection notices and the balloons over the player's character. Notices form a queue:
 * AddNotifyConnect appends, ShowNotifyConnectInfoUI displays the front entry, and that entry stays
 * queued until PopNotifyList drops it, so GetNotifyGuid has to be read before the pop. Methods
 * that use the shared members hold m_kLock, and AddNotifyConnect calls ShowNotifyConnectInfoUI
 * with it held, so the lock has to be re-entrant.
 */
#include <algorithm>

#include "base/memory/CAutoLock.h"
#include "base/util/ClockService.h"
#include "client/actor/QdActor.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/EmotiRequests.h"
#include "client/ui/QdEmotiMgr.h"
#include "client/ui/QdUISound.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IPilotRegistry.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int32_t kAlarmText = 799250;
// Milliseconds, used both as the alarm balloon's duration and as the time in which a repeated
// alarm is dropped.
constexpr uint32_t kAlarmMs = 10000;
constexpr uint8_t kAlarmBalloon = 2;

// Null without a registry, without a player actor, or when the actor is no QdActor; dynamic_cast
// passes null through, so callers need a single check.
QdActor* PlayerActor() {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  return pkRegistry != nullptr ? dynamic_cast<QdActor*>(pkRegistry->GetPlayerActor()) : nullptr;
}

// Kinds 1 and 2 take the label text and input colour of chat modes 5 and 6; an unlisted kind gets
// an empty label, not a failure.
std::wstring NotifyLabel(uint8_t kind) {
  switch (kind) {
    case 1: return L"{C=0xFF88FF47/}" + TTW(400104);
    case 2: return L"{C=0xFFFD90FE/}" + TTW(400106);
    case 3: return L"{C=0xFFFF8E49/}" + TTW(700519);
    default: return L"";
  }
}

}  // namespace

bool QdChatMgrClient::OpenChatInput() {
  // Only a player on a map chats: on the log-in screens Enter is the
  // dialogs' own.
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  if (pkRegistry == nullptr || pkRegistry->GetPlayerPilot() == nullptr) return false;
  return FocusChatBar();
}

bool QdChatMgrClient::FocusChatBar() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkBar = pkManager != nullptr ? pkManager->Call(L"ChatBar", false, L"") : nullptr;
  XUI::CXUI_Wnd* pkEdit = pkBar != nullptr ? pkBar->GetControl(L"EDT_CHAT") : nullptr;
  if (pkEdit == nullptr || !pkEdit->VSetEditFocus(true)) return false;
  // The script hears of it only after the edit took the focus, so a failed attempt leaves its
  // state alone.
  CallScript("OnDelTimer_HideChatBar");
  return true;
}

bool QdChatMgrClient::ToggleConsecutiveChat() {
  Kt::CAutoLock kLock(m_kLock);
  m_bConsecutiveChat = !m_bConsecutiveChat;
  return m_bConsecutiveChat;
}

// Flips nothing itself: it copies m_bConsecutiveChat to the bar's toggle frame, so it belongs
// after ToggleConsecutiveChat.
void QdChatMgrClient::ToggleConsecutiveChatUI() {
  Kt::CAutoLock kLock(m_kLock);
  XUI::CXUI_Wnd* pkBar = QdChatMgrUtil::FindActiveWindow(L"ChatBar");
  XUI::CXUI_Wnd* pkToggle = pkBar != nullptr ? pkBar->GetControl(L"FRM_TOGGLECHAT") : nullptr;
  if (pkToggle != nullptr) pkToggle->VVisible(m_bConsecutiveChat);
}

// Proposes the name after the current target and leaves m_kWhisperTarget as it is. With history A,
// B, C the target B gives C, C wraps round to A, and no target gives A; a target outside the
// history gives an empty string.
std::wstring QdChatMgrClient::SetWhisperByTab() {
  Kt::CAutoLock kLock(m_kLock);
  if (m_kWhisperHistory.empty()) return L"";
  if (m_kWhisperTarget.empty()) return m_kWhisperHistory.front();
  auto it = std::find(m_kWhisperHistory.begin(), m_kWhisperHistory.end(), m_kWhisperTarget);
  if (it == m_kWhisperHistory.end()) return L"";
  ++it;
  return it != m_kWhisperHistory.end() ? *it : m_kWhisperHistory.front();
}

// True means only that the history was empty and the window was closed; a filled list returns
// false, just as a missing window or list does.
bool QdChatMgrClient::SetWhisperDlg(XUI::CXUI_Wnd* pkWnd) {
  Kt::CAutoLock kLock(m_kLock);
  if (pkWnd == nullptr) return false;
  if (m_kWhisperHistory.empty()) {
    pkWnd->VClose();
    return true;
  }
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWnd->GetControl(L"LST_SELECT_TYPE"));
  if (pkList == nullptr) return false;
  pkList->ClearList();
  int32_t height = 0;
  for (const std::wstring& kName : m_kWhisperHistory) {
    XUI::tagListItem* pkItem = pkList->AddItem(kName, 0);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) continue;
    pkItem->pWnd->VSetText(kName);
    // Only rows that got a window count, so the list ends up exactly as tall as what it shows.
    height += pkItem->pWnd->VGetSize().y;
  }
  pkList->SetSize(pkList->VGetSize().x, height, true);
  pkWnd->SetSize(pkWnd->VGetSize().x, height, true);
  XUI::CXUI_Wnd* pkBar = QdChatMgrUtil::FindActiveWindow(L"ChatBar");
  XUI::CXUI_Wnd* pkButton = pkBar != nullptr ? pkBar->GetControl(L"BTN_WHISPER") : nullptr;
  if (pkButton != nullptr) {
    const POINT3INT kBar = pkBar->Location();
    const POINT3INT kButton = pkButton->Location();
    // The button's place is relative to the bar, hence the sum. Taking off the height puts the
    // list's bottom edge on the button's top: bar at 700, button at 10 and a height of 60 give y
    // 650.
    pkWnd->VSetLocation(kBar.x + kButton.x, kBar.y + kButton.y - height, true);
  }
  return false;
}

void QdChatMgrClient::AddNotifyConnect(uint8_t kind, const std::wstring& kName, int32_t iClass, int32_t iImage,
                                       const Kt::GUID& kGuid) {
  Kt::CAutoLock kLock(m_kLock);
  for (const SNotifyConnect& kEntry : m_kNotifyList) {
    // The name alone decides, whatever the kind, and the entry on display is still in the list, so
    // a second notice for it is dropped too.
    if (kEntry.name == kName) return;
  }
  const std::wstring kMessage = NotifyLabel(kind) + L" : {O=U/}" + kName + L"{O=0/}" + TTW(799333);
  m_kNotifyList.push_back(SNotifyConnect{kind, kName, iClass, iImage, kGuid, kMessage});
  ShowNotifyConnectInfoUI();
}

void QdChatMgrClient::ShowNotifyConnectInfoUI() {
  Kt::CAutoLock kLock(m_kLock);
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  // One notice at a time: while the window is up a new entry just waits, and showing it takes
  // another call after the window has closed and the front was popped.
  if (m_kNotifyList.empty() || pkManager == nullptr || pkManager->FindActive(L"FRM_NFY_CONN") != nullptr) return;
  XUI::CXUI_Wnd* pkWnd = pkManager->Call(L"FRM_NFY_CONN", false, L"");
  if (pkWnd == nullptr) return;
  const SNotifyConnect& kEntry = m_kNotifyList.front();
  XUI::CXUI_Wnd* pkGuild = pkWnd->GetControl(L"IMG_GUILD_MARK");
  XUI::CXUI_Wnd* pkClass = pkWnd->GetControl(L"IMG_CLASS");
  XUI::CXUI_Wnd* pkCouple = pkWnd->GetControl(L"IMG_COUPLE");
  if (pkGuild == nullptr || pkClass == nullptr || pkCouple == nullptr) return;
  UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(pkClass), kEntry.classNo);
  pkGuild->SetUVIndex(kEntry.image);
  // Exactly one of the three pictures shows for kinds 1 to 3, and none for another kind.
  pkClass->VVisible(kEntry.kind == 1);
  pkGuild->VVisible(kEntry.kind == 2);
  pkCouple->VVisible(kEntry.kind == 3);
  // An invisible click area over the name: measured in its font, then emptied.
  if (XUI::CXUI_Wnd* pkName = pkWnd->GetControl(L"FRM_ID_RECT")) {
    // The name is kept as custom data because the visible text is emptied below.
    pkName->SetCustomDataAsStr(kEntry.name);
    pkName->VSetText(kEntry.name);
    const POINT2 kSize = pkName->StyleTextSize();
    pkName->SetSize(kSize.x, kSize.y, true);
    pkName->VSetText(L"");
  }
  pkWnd->VSetText(kEntry.message);
}

void QdChatMgrClient::PopNotifyList() {
  Kt::CAutoLock kLock(m_kLock);
  if (!m_kNotifyList.empty()) m_kNotifyList.pop_front();
}

Kt::GUID QdChatMgrClient::GetNotifyGuid() const {
  Kt::CAutoLock kLock(m_kLock);
  // An empty queue yields a default-built GUID, which callers have to tell from a real one.
  return m_kNotifyList.empty() ? Kt::GUID() : m_kNotifyList.front().guid;
}

// The typing balloon is given a duration of 0 where the alarm passes kAlarmMs; the call with bShow
// false hides it. The result is false only when there is no player actor.
bool QdChatMgrClient::Self_InputNow(bool bShow, uint8_t mode) {
  QdActor* pkActor = PlayerActor();
  if (pkActor == nullptr) return false;
  if (bShow) {
    pkActor->ShowChatBalloon(mode, TTW(TYPING_TEXT), 0, true);
  } else {
    pkActor->HideChatBalloon();
  }
  return true;
}

void QdChatMgrClient::ClearChatBalloon() {
  if (QdActor* pkActor = PlayerActor()) pkActor->HideChatBalloon();
}

void QdChatMgrClient::ChatAram(const std::wstring& kSound, bool bForce) {
  Kt::CAutoLock kLock(m_kLock);
  const uint32_t now = Kt::ClockService::Current().Tick();
  // Unsigned subtraction survives the tick counter's wrap: from 4294967000 to 1000 it yields 1296.
  // m_bAlarmed lets the first alarm through even when the tick is still below kAlarmMs.
  if (m_bAlarmed && now - m_uiLastAramTime < kAlarmMs && !bForce) return;
  QdActor* pkActor = PlayerActor();
  if (pkActor == nullptr) return;
  pkActor->ShowChatBalloon(kAlarmBalloon, TTW(kAlarmText), static_cast<int32_t>(kAlarmMs), true);
  QdUISound::Instance().VPlayByID(kSound);
  // The character greets the alarm with the first emotion when it may.
  constexpr int32_t kAlarmEmotion = 1;
  if (CheckCanDoEmotion(pkActor, kAlarmEmotion)) QdEmotiMgr::Instance().Perform(*pkActor, kAlarmEmotion);
  // Noted only once the alarm was really given, so a call without an actor does not silence the
  // next one; a forced alarm restarts the period as well.
  m_uiLastAramTime = now;
  m_bAlarmed = true;
}
