/*
 * Binds script calls for trades, event coupons, notices, gem stores and the timed order check.
 * Most calls are thin: they check their arguments, then hand over to the script services or send a
 * small packet. Two flows span several calls. A coupon passes from the entry form to a second
 * window, which holds it until it is sent; the order check sets a remaining time, opens its window
 * and relies on SendOrderTimer to redraw and close it.
 */
#include "client/uiscript/UIEventGlobals.h"

#include <algorithm>
#include <string>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/IUIMissionPort.h"
#include "client/uiscript/QdMacroCheck.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIWindowPoints.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIMacroCheck.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Format.h"
#include "platform/win32/Clipboard.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t kOrderAnswerPacket = 16502;
constexpr uint16_t kGemStorePacket = 17121;
constexpr uint16_t kDefGemStorePacket = 17125;
constexpr int32_t kEventStoreType = 10;
// Both bounds are allowed lengths: 8 and 32 characters pass, 7 and 33 do not.
constexpr size_t kShortestCoupon = 8;
constexpr size_t kLongestCoupon = 32;

// The mission windows own the coupon request; it takes narrow text.
bool SendCoupon(const std::wstring& coupon) {
  IUIMissionPort* missions = FeaturePorts().missions;
  // False also when no mission port is set, which callers see as not sent.
  return missions != nullptr && missions->SendTakeCoupon(MB(coupon).c_str());
}

void WarnText(int32_t number) { UIScriptServices().AddWarnData(TTW(number), 1, 0); }

}  // namespace

namespace UIEventGlobals {

void Register(lua_State* L) {
  using lua_tinker::def;
  def(L, "NewTradeStart", &NewTradeStart);
  def(L, "OnTradeConfirmButton", +[](bool ready) { UIScriptServices().ConfirmTrade(ready); });
  def(L, "GetTradeGuid", &GetTradeGuid);
  def(L, "SetTradeGuid", +[](lwGUID trade) { UIScriptServices().SetTradeGuid(trade.GetGUID()); });
  def(L, "ClearTradeInfo", +[] { UIScriptServices().ClearTradeInfo(); });
  def(L, "CopyPlayerNameToClipBoard", &CopyPlayerNameToClipBoard);
  def(L, "GetCoupleName", &GetCoupleName);
  def(L, "RecvCouponWord", &RecvCouponWord);
  def(L, "SendEventCoupon", &SendEventCoupon);
  def(L, "SendEventNameCoupon", &SendEventNameCoupon);
  def(L, "Notice_Show", &NoticeShow);
  def(L, "GetNextIngameNoticeShowTimeInSec", &GetNextIngameNoticeShowTimeInSec);
  def(L, "CallMacroCheckUI_IfNotComplete", &CallMacroCheckUI_IfNotComplete);
  def(L, "IsOnMacroCheck", &IsOnMacroCheck);
  def(L, "SendOrderPassward", &SendOrderPassward);
  def(L, "SendOrderTimer", &SendOrderTimer);
  def(L, "CloseOrderUI", &CloseOrderUI);
  // Both store calls send the same packet; they differ just in the type remembered on the client.
  def(L, "SendReqGemStore", +[](lwGUID npc) { SendReqGemStore(npc, 0); });
  def(L, "SendReqEventStore", +[](lwGUID npc) { SendReqGemStore(npc, kEventStoreType); });
  def(L, "SendReqDefGemStore", &SendReqDefGemStore);
  def(L, "GetGemStoreType", +[] { return UIScriptServices().GemStoreType(); });
  def(L, "SetGemStoreType", +[](int32_t type) { UIScriptServices().SetGemStoreType(type); });
}

// The call-order window closes itself through its timer.
void CloseOrderUI() {}

void SendReqGemStore(lwGUID npc, int32_t storeType) {
  // The NPC is recorded before the request goes out, so it is already in place when an answer is
  // handled.
  UIScriptServices().SetGemStoreNpc(npc.GetGUID(), false);
  Kt::Stream packet(kGemStorePacket);
  packet.Push(npc.GetGUID());
  UIScriptServices().SendPacket(packet);
  // The type is not part of the packet; it is kept for GetGemStoreType.
  UIScriptServices().SetGemStoreType(storeType);
}

void SendReqDefGemStore(lwGUID npc, int32_t menu, bool defence) {
  // The defence flag stays on the client; the packet carries the NPC and the menu. The remembered
  // store type is left unchanged.
  UIScriptServices().SetGemStoreNpc(npc.GetGUID(), defence);
  Kt::Stream packet(kDefGemStorePacket);
  packet.Push(npc.GetGUID());
  packet.Push(menu);
  UIScriptServices().SendPacket(packet);
}

void NewTradeStart(lwGUID trade, lwGUID other) {
  // A trade needs both GUIDs; if either is nil it is logged and no trade starts.
  if (trade.IsNil() || other.IsNil()) {
    NiLogger(9, "[NewTradeStart] GUID Is Null kTradeGuid:%s  kOtherGuid:%s\n", trade.GetString().c_str(),
             other.GetString().c_str());
    return;
  }
  UIScriptServices().NewTradeStart(trade.GetGUID(), other.GetGUID());
}

lwGUID GetTradeGuid() { return lwGUID(UIScriptServices().TradeGuid()); }

bool CopyPlayerNameToClipBoard(lwGUID guid) {
  if (guid.IsNil()) return false;
  std::wstring name;
  // The party members are searched when the first lookup has no name for the GUID; the clipboard
  // is not touched until a name is found.
  if (!GetPilotNameByGuid(guid.GetGUID(), name) && !GetPartyMemberName(guid.GetGUID(), name)) return false;
  if (!win32::Clipboard::Open()) return false;
  win32::Clipboard::SetText(name);
  // Windows lets one program hold the clipboard at a time, so it must be closed again or others
  // could not use it.
  win32::Clipboard::Close();
  return true;
}

const char* GetCoupleName() { return lwWString(UIScriptServices().CoupleName()).GetStr(); }

// The word's length decides whether the window moves on; the coupon kept
// is what the edit holds.
void RecvCouponWord(lwWString word) {
  const size_t length = word.GetWString().size();
  if (length < kShortestCoupon || length > kLongestCoupon) {
    WarnText(1971);
    return;
  }
  XUI::CXUI_Wnd* form = XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_EVENT_COUPON");
  XUI::CXUI_Wnd* edit = form != nullptr ? form->GetControl(L"EDT_COUPON") : nullptr;
  // The entry form is closed last, after its text has been stored in the second window. If the
  // edit is missing or that window does not open, the form stays as it was.
  if (edit == nullptr) return;
  XUI::CXUI_Wnd* trying = UIWindowGlobals::ActivateUI("SFRM_TRY_EVENT_COUPON", false, nullptr).GetWnd();
  if (trying == nullptr) return;
  trying->SetCustomDataAsStr(edit->Text());
  form->VClose();
}

void SendEventCoupon() {
  XUI::CXUI_Wnd* trying = XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_TRY_EVENT_COUPON");
  // Less than one character of custom data means that no coupon was stored.
  if (trying == nullptr || trying->GetCustomDataSize() < sizeof(char16_t)) return;
  std::wstring coupon;
  trying->GetCustomDataAsStr(coupon);
  // The window closes just when the request was sent, and otherwise stays open with its coupon.
  if (SendCoupon(coupon)) trying->VClose();
}

void SendEventNameCoupon() { SendCoupon(std::wstring()); }

void NoticeShow(lwWString text, int32_t level, bool flag) {
  UIScriptServices().AddWarnData(text.GetWString(), level, flag ? 1 : 0);
}

int32_t GetNextIngameNoticeShowTimeInSec() {
  const int64_t intoHour = UIScriptServices().GameSeconds() % 3600;
  // The result runs from 1 to 3600: 7250 seconds is 50 into the hour and gives 3550, while a full
  // hour gives 3600, not 0. The remainder of a negative time is negative in C++, so an hour is
  // added: -10 becomes 3590 and gives 10.
  return static_cast<int32_t>(3600 - (intoHour < 0 ? intoHour + 3600 : intoHour));
}

int32_t CallMacroCheckUI_IfNotComplete(int32_t elapsedMs) {
  QdMacroCheck& check = QdMacroCheck::Instance();
  // Returns 1 when the check is already complete, 16 on ground with that attribute, and 0 both
  // without a world time and after the window was called.
  if (QdMacroCheck::IsComplete()) return 1;
  float worldTime = 0.0f;
  if (!UIScriptServices().WorldTime(worldTime)) return 0;
  if (UIScriptServices().GroundAttr() == 16) return 16;
  // Whole seconds are taken off the limit: with a limit of 60, 2500 ms leaves 58. This precedes
  // the window call, and SendOrderTimer counts down from it.
  check.SetRemainTime(check.GetTimeLimit() - elapsedMs / 1000);
  UIMacroCheck::CallPassCodeWnd(static_cast<char16_t>(check.GetKey()), check.GetAnswerCount(),
                                static_cast<uint16_t>(check.GetFailCount()));
  return 0;
}

bool IsOnMacroCheck() {
  if (XUI::CXUI_Manager::Instance().FindOpen(L"FRM_CALL_ORDER") == nullptr) return false;
  // Asking has a visible effect: each call that finds the window open also shows a warning.
  WarnText(790206);
  return true;
}

void SendOrderPassward(int32_t answer) {
  Kt::Stream packet(kOrderAnswerPacket);
  // The answer is sent as given; whether it is right is not judged here.
  packet.Push(answer);
  UIScriptServices().SendPacket(packet);
}

// The time left is never shown below zero.
void SendOrderTimer(lwUIWnd window) {
  XUI::CXUI_Wnd* target = window.GetWnd();
  if (target == nullptr) return;
  // The window's custom data holds the game second at which the countdown began.
  int64_t start = 0;
  target->CopyCustomDataTo(&start, sizeof start);
  // With 90 seconds remaining, a start at 1000 and the time now 1025, 65 are left and the text
  // reads 1:05.
  const int64_t left = QdMacroCheck::Instance().GetRemainTime() - (UIScriptServices().GameSeconds() - start);
  const int64_t shown = std::max<int64_t>(0, left);
  target->VSetText(crt::Format(L"%lld:%02lld", static_cast<long long>(shown / 60), static_cast<long long>(shown % 60)));
  CUnit* player = UIScriptServices().PlayerUnit();
  // Running out of time does not close the window by itself. It closes when the check is complete
  // or the player's ability 101 is zero or less, and stays open while there is no player unit. The
  // text is set before this, while the window is still open.
  if (player != nullptr && (QdMacroCheck::IsComplete() || player->GetAbil(101) <= 0)) {
    UIWindowGlobals::CloseUI("FRM_CALL_ORDER");
  }
}

}  // namespace UIEventGlobals
