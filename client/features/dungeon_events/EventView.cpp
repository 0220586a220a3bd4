/*
 * Shows the running events and coupon events in one window and claims coupon rewards. A script
 * asks for the event list; its answer is stored and the coupon list is asked for, and only that
 * second answer opens the window. QdEventViewClient keeps the data, while the windows carry event
 * numbers and list indexes as custom data. A later click reads those numbers back to know what to
 * show or claim.
 */
#include "client/features/dungeon_events/EventView.h"

#include <array>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/dungeon_events/QdEventViewClient.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/ui/FitTextToWnd.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/DefString.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace EventView {

namespace {

constexpr uint16_t PT_C_A_REQ_EVENT_LIST = 85;
constexpr uint16_t PT_A_C_ANS_EVENT_LIST = 86;
constexpr uint16_t PT_C_A_REQ_COUPON_EVENT_REWARD = 17161;
constexpr uint16_t PT_A_C_ANS_COUPON_EVENT_REWARD = 17162;
constexpr uint16_t PT_C_A_REQ_COUPON_EVENT_LIST = 17163;
constexpr uint16_t PT_A_C_ANS_COUPON_EVENT_LIST = 17164;

constexpr const wchar_t* kEventWindow = L"SFRM_EVENT";
constexpr int32_t kPeriodText = 1989;
constexpr int32_t kEventButtonText = 1987;
constexpr int32_t kCouponButtonText = 1961;
constexpr int32_t kItemListText = 19931;
// Failure codes 0x8000xxxx land on small text numbers; the sum wraps.
constexpr uint32_t kClaimErrorTexts = 2147468151u;
constexpr uint32_t kItemListType = 1002;
constexpr uint32_t kClaimFirstType = 1001;
constexpr uint32_t kClaimLastType = 1999;
constexpr int32_t kRewardGroups = 3;
constexpr int32_t kRewardPlaces = 10;
constexpr int32_t kCouponItems = 3;
constexpr int32_t kTitleMargin = 20;

QdEventViewClient& View() { return QdEventViewClient::Instance(); }

void SendEmpty(uint16_t usType) { g_kNetwork.SendPacket(Kt::Stream(usType)); }

// Numbered(L"LST_EVENT", 1) gives "LST_EVENT1"; the window's parts are found by such names.
std::wstring Numbered(const wchar_t* pcPrefix, int32_t iNumber) { return pcPrefix + std::to_wstring(iNumber); }

void SetNumber(XUI::CXUI_Wnd& kWnd, uint32_t iNumber) { kWnd.SetCustomData(&iNumber, sizeof(iNumber)); }

// Fails when fewer than four bytes are stored, as after ClearCustomData, so callers can tell "no
// number" from the number 0.
bool NumberOf(const XUI::CXUI_Wnd& kWnd, uint32_t& iNumber) {
  return kWnd.GetCustomDataSize() >= sizeof(iNumber) && kWnd.CopyCustomDataTo(&iNumber, sizeof(iNumber));
}

XUI::CXUI_List* ListOf(const XUI::CXUI_Wnd& kWindow, int32_t iIndex) {
  XUI::CXUI_Wnd* pkWnd = kWindow.GetControl(Numbered(L"LST_EVENT", iIndex));
  if (pkWnd == nullptr || pkWnd->VType() != XUI::TYPE_LIST) return nullptr;
  return dynamic_cast<XUI::CXUI_List*>(pkWnd);
}

// Items and entries are walked in step after the count is set, and the walk stops if the items run
// out. An item without a window still uses up its entry, so the later titles keep their places.
void FillList(XUI::CXUI_List& kList, const QdEventViewClient::CONT_TITLE& kEntries) {
  lwUIWnd(&kList).SetListItemCount(static_cast<int32_t>(kEntries.size()));
  XUI::tagListItem* pkItem = kList.FirstItem();
  for (const auto& kEntry : kEntries) {
    if (pkItem == nullptr) break;
    if (pkItem->pWnd != nullptr) {
      SetFitTextToWnd(pkItem->pWnd, kEntry.second, L"...", pkItem->pWnd->Width() - kTitleMargin);
      SetNumber(*pkItem->pWnd, kEntry.first);
    }
    pkItem = kList.NextItem(pkItem);
  }
}

// The kind is the number at the end of a part's name: the part that matches is shown and the other
// one hidden. Missing parts are skipped.
void ShowOnlyKind(XUI::CXUI_Wnd* pkParent, const wchar_t* pcPrefix, int32_t iKind) {
  if (pkParent == nullptr) return;
  for (int32_t i = 0; i < 2; ++i) {
    if (XUI::CXUI_Wnd* pkPart = pkParent->GetControl(Numbered(pcPrefix, i))) pkPart->VVisible(i == iKind);
  }
}

// Hides the group's icons that have their disabled-frame partner; with an
// item list, shows those whose place holds an item.
void SetRewardIcons(XUI::CXUI_Wnd& kArea, int32_t iGroup, const uint32_t* pkItems) {
  for (int32_t p = 0; p < kRewardPlaces; ++p) {
    // Places run on across the groups while the item index starts again: group 2, p 3 is
    // ICON_REWARD23 but pkItems[3].
    const int32_t iPlace = iGroup * kRewardPlaces + p;
    XUI::CXUI_Wnd* pkIcon = kArea.GetControl(Numbered(L"ICON_REWARD", iPlace));
    if (pkIcon == nullptr || kArea.GetControl(Numbered(L"FRM_DISABLE", iPlace)) == nullptr) continue;
    const bool bShow = pkItems != nullptr && pkItems[p] != 0;
    pkIcon->VVisible(bShow);
    if (bShow) SetNumber(*pkIcon, pkItems[p]);
  }
}

// Rewards fill the groups in order, and one is used up only where a caption exists. With
// FRM_REWARD1 missing, two rewards go to groups 0 and 2. Groups left over are emptied, and rewards
// beyond the third are not shown.
void ShowRewards(XUI::CXUI_Wnd& kArea, const QdEventViewClient::CONT_ENTRY_REWARD& kRewards) {
  auto it = kRewards.begin();
  for (int32_t g = 0; g < kRewardGroups; ++g) {
    XUI::CXUI_Wnd* pkCaption = kArea.GetControl(Numbered(L"FRM_REWARD", g));
    if (pkCaption == nullptr) continue;
    if (it == kRewards.end()) {
      pkCaption->VSetText(std::wstring());
      SetRewardIcons(kArea, g, nullptr);
      continue;
    }
    pkCaption->VSetText(it->second.kText);
    SetRewardIcons(kArea, g, it->second.aiValue);
    ++it;
  }
}

void ClearRewards(XUI::CXUI_Wnd& kArea) {
  for (int32_t g = 0; g < kRewardGroups; ++g) {
    if (XUI::CXUI_Wnd* pkCaption = kArea.GetControl(Numbered(L"FRM_REWARD", g))) pkCaption->VSetText(std::wstring());
    SetRewardIcons(kArea, g, nullptr);
  }
}

bool ShowCouponItems(XUI::CXUI_Wnd& kArea, const SCouponEventInfo& kCoupon) {
  // All frames are hidden first, so items of the coupon shown before do not stay when this one has
  // fewer or none.
  for (int32_t k = 0; k < kCouponItems; ++k) {
    if (XUI::CXUI_Wnd* pkItem = kArea.GetControl(Numbered(L"SFRM_ITEM", k))) pkItem->VVisible(false);
  }
  if (kCoupon.iType != kItemListType) {
    kArea.VSetText(std::wstring());
    return true;
  }
  kArea.VSetText(TTW(kItemListText));
  const CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  for (int32_t k = 0; k < kCouponItems; ++k) {
    const uint32_t iItemNo = kCoupon.aiItemNo[k];
    XUI::CXUI_Wnd* pkItem = kArea.GetControl(Numbered(L"SFRM_ITEM", k));
    const CItemDef* pkDef = iItemNo != 0 ? kDefs.GetDef(static_cast<int32_t>(iItemNo)) : nullptr;
    const wchar_t* pcName = nullptr;
    // An item without a frame, a definition or a name leaves its place hidden and does not stop
    // the others.
    if (pkItem == nullptr || pkDef == nullptr || !GetDefString(pkDef->GetNameNo(), pcName) || pcName == nullptr) {
      continue;
    }
    pkItem->VVisible(true);
    pkItem->VSetText(pcName);
    if (auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(pkItem->GetControl(L"ICN_ICON"))) {
      // The icon's own record is read and only its icon number replaced, which keeps its other
      // settings.
      XUI::tagIconRecord kRecord = pkIcon->IconInfo();
      kRecord.icon = static_cast<int32_t>(iItemNo);
      pkIcon->SetIconInfo(kRecord);
      const std::array<uint32_t, 2> kData{iItemNo, iItemNo};
      pkIcon->SetCustomData(kData.data(), sizeof(kData));
    }
  }
  return true;
}

bool IsVisiblePart(const XUI::CXUI_Wnd& kParent, const std::wstring& kId) {
  const XUI::CXUI_Wnd* pkPart = kParent.GetControl(kId);
  return pkPart != nullptr && pkPart->VIsVisible();
}

// Only sends the request; the window opens once both answers have come.
void LuaCallEventViewUI() { SendEmpty(PT_C_A_REQ_EVENT_LIST); }

// Every item of both lists must be a check button; the clicked one ends
// checked and locked.
bool UncheckAll(XUI::CXUI_Wnd& kWindow) {
  for (int32_t i = 0; i < 2; ++i) {
    XUI::CXUI_List* pkList = ListOf(kWindow, i);
    if (pkList == nullptr) continue;
    for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
      auto* pkButton = dynamic_cast<XUI::CXUI_CheckButton*>(pkItem->pWnd);
      // The false makes the click handler stop before it checks the clicked button.
      if (pkButton == nullptr) return false;
      pkButton->SetClickLock(false);
      pkButton->SetCheckState(false);
    }
  }
  return true;
}

// Climbs from the clicked button to its list and on to the window, and gives up if that chain is
// not as expected. The old choice is cleared before the new one is set, so one button stays
// checked across both lists.
void LuaViewSelectEventInfo(lwUIWnd kItem) {
  auto* pkButton = dynamic_cast<XUI::CXUI_CheckButton*>(kItem.GetWnd());
  if (pkButton == nullptr || pkButton->Parent() == nullptr) return;
  XUI::CXUI_Wnd* pkList = pkButton->Parent();
  XUI::CXUI_Wnd* pkWindow = pkList->Parent();
  if (pkList->VType() != XUI::TYPE_LIST || pkWindow == nullptr || !UncheckAll(*pkWindow)) return;
  pkButton->SetCheckState(true);
  pkButton->SetClickLock(true);
  uint32_t iNumber = 0;
  if (!NumberOf(*pkButton, iNumber)) return;
  uint32_t iListIndex = 0;
  // BuildEventLists stored 0 on the event list and 1 on the coupon list. A list without a number
  // counts as the event list.
  const int32_t iKind = NumberOf(*pkList, iListIndex) && iListIndex != 0 ? kCouponKind : kEventKind;
  ShowEventInfo(iNumber, *pkWindow, iKind);
}

// What the button does depends on which area ShowEventInfo left visible: the first opens the
// coupon window, the second claims the reward of the coupon event shown.
void LuaGetEventItem(lwUIWnd kButton) {
  XUI::CXUI_Wnd* pkButton = kButton.GetWnd();
  XUI::CXUI_Wnd* pkParent = pkButton != nullptr ? pkButton->Parent() : nullptr;
  if (pkParent == nullptr) return;
  if (IsVisiblePart(*pkParent, L"SFRM_EVENT_TYPE0")) {
    if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) pkManager->Call(L"SFRM_EVENT_COUPON", true, L"");
  }
  if (!IsVisiblePart(*pkParent, L"SFRM_EVENT_TYPE1")) return;
  uint32_t iNumber = 0;
  SCouponEventInfo kCoupon;
  // The number was put on the button by ShowEventInfo, which clears it when nothing was found, so
  // a click then sends nothing.
  if (!NumberOf(*pkButton, iNumber) || !View().FindCouponEvent(iNumber, kCoupon)) return;
  // Both ends are included, so coupons of the item list type, 1002, can be claimed too.
  if (kCoupon.iType < kClaimFirstType || kCoupon.iType > kClaimLastType) return;
  Kt::Stream kPacket(PT_C_A_REQ_COUPON_EVENT_REWARD);
  kPacket.Push(iNumber);
  g_kNetwork.SendPacket(kPacket);
}

void OpenEventWindow() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->Call(kEventWindow, false, L"") : nullptr;
  if (pkWindow == nullptr) return;
  if (QdUIScene* pkScene = CurrentUIScene()) pkScene->RegistPositionBoundWnd(kEventWindow, L"CloseUI");
  // The lists are built first, as the argument, and their result picks the event shown on opening.
  ShowEventInfo(BuildEventLists(*pkWindow), *pkWindow, kEventKind);
}

}  // namespace

void ProcessEventViewPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case PT_A_C_ANS_EVENT_LIST:
      View().ReadEventList(kPacket);
      SendEmpty(PT_C_A_REQ_COUPON_EVENT_LIST);
      break;
    case PT_A_C_ANS_COUPON_EVENT_LIST:
      View().ReadCouponEventList(kPacket);
      OpenEventWindow();
      break;
    case PT_A_C_ANS_COUPON_EVENT_REWARD: {
      uint32_t iCode = 0;
      // A zero code, or a packet too short to hold one, shows no message.
      if (kPacket.Pop(iCode) && iCode != 0) {
        // For example, 0x80004268 is 2147483648 + 17000; adding the constant wraps past 2^32 and
        // gives text 1503.
        CallScript("CommonMsgBoxByTextTable", static_cast<int32_t>(iCode + kClaimErrorTexts), true);
      }
      break;
    }
    default:
      break;
  }
}

// Fills both lists and returns the number of the first event, or 0 when there is none. The coupon
// list never changes the result.
uint32_t BuildEventLists(XUI::CXUI_Wnd& kWindow) {
  uint32_t iFirst = 0;
  for (int32_t i = 0; i < 2; ++i) {
    XUI::CXUI_List* pkList = ListOf(kWindow, i);
    if (pkList == nullptr) continue;
    // Stored even when the list turns out empty; the click handler reads it to tell the two lists
    // apart.
    SetNumber(*pkList, static_cast<uint32_t>(i));
    QdEventViewClient::CONT_TITLE kEntries;
    const bool bCollected = i == 0 ? View().CollectEvents(kEntries) : View().CollectCouponEvents(kEntries);
    if (!bCollected) {
      pkList->ClearList();
      continue;
    }
    FillList(*pkList, kEntries);
    if (i == 0 && !kEntries.empty()) iFirst = kEntries.begin()->first;
  }
  return iFirst;
}

// Fills the detail side of the window for one event. If one of the four fixed parts is missing, it
// returns false and leaves the window untouched.
bool ShowEventInfo(uint32_t iNumber, XUI::CXUI_Wnd& kWindow, int32_t iKind) {
  XUI::CXUI_Wnd* pkTitle = kWindow.GetControl(L"SFRM_EVENT_TITLE");
  XUI::CXUI_Wnd* pkPeriod = kWindow.GetControl(L"SFRM_PERIOD");
  XUI::CXUI_Wnd* pkContent = kWindow.GetControl(L"SFRM_CONTENT");
  XUI::CXUI_Wnd* pkButton = kWindow.GetControl(L"BTN_TAKE_ITEM");
  if (pkTitle == nullptr || pkPeriod == nullptr || pkContent == nullptr || pkButton == nullptr) return false;
  SCouponEvent kEvent;
  QdEventViewClient::CONT_ENTRY_REWARD kRewards;
  SCouponEventInfo kCoupon;
  bool bFound = false;
  if (iKind == kCouponKind) {
    bFound = View().FindCouponEvent(iNumber, kCoupon);
    // The coupon's data is copied into the event record, so title, content and period are written
    // by the same lines for both kinds.
    kEvent.iEventNo = kCoupon.iEventNo;
    kEvent.kTitle = kCoupon.kTitle;
    kEvent.kContent = kCoupon.kContent;
    kEvent.kBegin = Kt::PackedTime(kCoupon.kStartTime);
    kEvent.kEnd = Kt::PackedTime(kCoupon.kEndTime);
  } else {
    bFound = View().FindEvent(iNumber, kEvent, kRewards);
  }
  // The areas are switched before the result is looked at, so an event that was not found still
  // shows the empty area of its own kind.
  ShowOnlyKind(kWindow.GetControl(L"FRM_BACKGROUND"), L"SFRM_EVENT_ITEM_BG", iKind);
  ShowOnlyKind(&kWindow, L"SFRM_EVENT_TYPE", iKind);
  XUI::CXUI_Wnd* pkArea = kWindow.GetControl(Numbered(L"SFRM_EVENT_TYPE", iKind));
  if (pkArea == nullptr) return false;
  if (!bFound) {
    pkTitle->VSetText(std::wstring());
    pkContent->VSetText(std::wstring());
    pkPeriod->VSetText(std::wstring());
    // Without this the button would keep the number of the event shown before and could still
    // claim it.
    pkButton->ClearCustomData();
    ClearRewards(*pkArea);
    return false;
  }
  pkTitle->VSetText(kEvent.kTitle);
  pkContent->VSetText(kEvent.kContent);
  pkPeriod->VSetText(TTW(kPeriodText) + L" : " + FormatEventDate(kEvent.kBegin) + L" ~ " +
                     FormatEventDate(kEvent.kEnd));
  SetNumber(*pkButton, iNumber);
  if (iKind == kCouponKind) {
    pkButton->VSetText(TTW(kCouponButtonText));
    return ShowCouponItems(*pkArea, kCoupon);
  }
  pkButton->VSetText(TTW(kEventButtonText));
  ShowRewards(*pkArea, kRewards);
  return true;
}

// Years count from 2000 and nothing is padded with zeros: year 24, month 3, day 9 at 7:05 gives
// "2024-3-9 7:5".
std::wstring FormatEventDate(const Kt::PackedTime& kTime) {
  return std::to_wstring(kTime.Year() + 2000) + L"-" + std::to_wstring(kTime.Month()) + L"-" +
         std::to_wstring(kTime.Day()) + L" " + std::to_wstring(kTime.Hour()) + L":" + std::to_wstring(kTime.Minute());
}

// These are the names the interface scripts use; renaming one breaks the scripts that call it.
void RegisterScripts(lua_State* L) {
  using lua_tinker::def;
  def(L, "CallEventViewUI", &LuaCallEventViewUI);
  def(L, "ViewSelectEventInfo", &LuaViewSelectEventInfo);
  def(L, "GetEventItem", &LuaGetEventItem);
}

}  // namespace EventView
