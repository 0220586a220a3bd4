// The market's script globals for browsing: entering and leaving, the two
// lists' pages, the search filters and the search itself, selecting a line
// and entering a shop.
#include "client/features/trade/lwMarketBrowse.h"

#include <string>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdOskavel.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdMarKetSearchMgr.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/QdMarketShopMgr.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/lwMarketBuy.h"
#include "client/features/trade/lwMarketReg.h"
#include "client/features/trade/tagMarketSearchCond.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/world/QdWorld.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr float kSearchCoolDown = 5.0f;
constexpr int32_t kGradeRegion = 63;
constexpr int32_t kAnyGrade = 7;
// A player whose value for this ability is not 0 may open the market on ground without the market
// attribute.
constexpr uint16_t kAbilMarketAnywhere = 4401;
constexpr int32_t kMarketGround = 16;

// Without an application object the time is 0, so callers need no check of their own.
float Now() { return g_pkApp != nullptr ? g_pkApp->GetAccumTime() : 0.0f; }

XUI::CXUI_Wnd* MarketWindow() { return FindActiveWindow(lwMarket::kMarketWindow); }

// Stores the number as the window's custom data, where CustomInt reads it back for the filters of
// a search.
void SetCustomInt(XUI::CXUI_Wnd* pkWnd, int32_t iValue) {
  if (pkWnd != nullptr) pkWnd->SetCustomData(&iValue, sizeof(iValue));
}

// Shows the mark on the line alone among its list's lines.
bool MarkLine(XUI::CXUI_Wnd* pkLine, const wchar_t* pcMark) {
  auto* pkList = pkLine != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkLine->Parent()) : nullptr;
  if (pkList == nullptr) return false;
  // The mark is taken off all lines first, the chosen one included, so showing it has to come
  // after the loop.
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
    ShowChild(pkItem->pWnd, pcMark, false);
  }
  ShowChild(pkLine, pcMark, true);
  return true;
}

// Shift-click puts the line's item name into the search field.
void SearchForLineItem(XUI::CXUI_Wnd* pkLine) {
  XUI::CXUI_Wnd* pkIcon = FindChild(pkLine, L"IMG_ICON");
  if (pkIcon == nullptr) return;
  Kt::Stream kPacked;
  pkIcon->GetCustomDataAsPacket(kPacked);
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  // The icon holds the whole item in packet form. Data that can't be read, an item without a
  // definition or a missing name leaves the search field as it is.
  if (!kItem.ReadFromPacket(kPacked)) return;
  const CItemDef* pkDef = ItemDefOf(kItem.ItemNo());
  const wchar_t* pcName = nullptr;
  if (pkDef != nullptr && GetDefString(pkDef->GetNameNo(), pcName)) lwMarketBrowse::SetSearchText(pcName);
}

void SendPage(int32_t iPage) {
  tagMarketSearchCond kCond = QdMarKetSearchMgr::Instance().GetSearchCond();
  // A page has ten results: page 0 starts at result 0, page 3 at result 30. The change is made to
  // a copy of the stored condition, so the filters stay those of the last search even if the
  // controls have been altered since.
  kCond.i64FirstResult = static_cast<int64_t>(iPage) * 10;
  lwMarket::SendSearchRequest(kCond);
}

// The search page's filter controls every search needs.
struct SearchFilters {
  XUI::CXUI_CheckButton* pkByItem = nullptr;
  XUI::CXUI_CheckButton* pkBySeller = nullptr;
  XUI::CXUI_Edit* pkValue = nullptr;
  XUI::CXUI_Edit* pkLow = nullptr;
  XUI::CXUI_Edit* pkHigh = nullptr;
  XUI::CXUI_Wnd* pkRank = nullptr;
  XUI::CXUI_Wnd* pkClass = nullptr;

  // False when one is missing.
  bool Find(XUI::CXUI_Wnd* pkPage) {
    pkByItem = FindCheckButton(pkPage, L"CBTN_ITEM");
    pkBySeller = FindCheckButton(pkPage, L"CBTN_SELLER");
    pkValue = FindEdit(pkPage, L"EDT_SEARCH_VALUE");
    pkLow = FindEdit(pkPage, L"EDT_LV_LOW_LIMIT");
    pkHigh = FindEdit(pkPage, L"EDT_LV_HIGH_LIMIT");
    pkRank = FindChild(pkPage, L"SFRM_ITEM_LANK");
    pkClass = FindChild(pkPage, L"SFRM_ITEM_CLASS");
    // ReadFilters and ClearSearchInfoUI use the pointers without further checks, so a control
    // added to this struct belongs in this test as well.
    return pkByItem != nullptr && pkBySeller != nullptr && pkValue != nullptr && pkLow != nullptr &&
           pkHigh != nullptr && pkRank != nullptr && pkClass != nullptr;
  }
};

// The filters into the condition; false (nothing to send) when a control
// is missing, neither search-by button is checked or the text is too long.
bool ReadFilters(XUI::CXUI_Wnd* pkPage, tagMarketSearchCond& kCond) {
  SearchFilters kFilters;
  if (!kFilters.Find(pkPage)) return false;
  // The names bind to the members of SearchFilters by position. Reordering or inserting a member
  // there means changing this list and the one in ClearSearchInfoUI, or a name would stand for
  // another control.
  auto& [pkByItem, pkBySeller, pkValue, pkLow, pkHigh, pkRank, pkClass] = kFilters;
  // When both buttons are checked, the search goes by item.
  if (pkByItem->GetCheckState()) {
    kCond.bySearchTarget = 0;
  } else if (pkBySeller->GetCheckState()) {
    kCond.bySearchTarget = 1;
  } else {
    return false;
  }
  // Relies on the caller having set byItemType already. For types 2 to 4 the typed number replaces
  // the subtype and no search text is set; for the others the text is taken, and a text of exactly
  // the maximum length still passes.
  if (kCond.byItemType >= 2 && kCond.byItemType <= 4) {
    kCond.dwSubType = static_cast<uint32_t>(EditNumber(*pkValue));
  } else if (pkValue->EditText().size() > tagMarketSearchCond::kMaxSearchText) {
    const std::wstring kText = FormatTTW(7101, 0, static_cast<int32_t>(tagMarketSearchCond::kMaxSearchText));
    CallScript("CommonMsgBox", MB(kText).c_str());
    return false;
  } else {
    kCond.kSearchText = pkValue->EditText();
  }
  kCond.dwLevelMin = static_cast<uint32_t>(EditNumber(*pkLow));
  kCond.dwLevelMax = static_cast<uint32_t>(EditNumber(*pkHigh));
  // Rank, grade and class are read from the numbers stored on their frames, not from the texts
  // shown there.
  kCond.dwRank = static_cast<uint32_t>(CustomInt(pkRank));
  kCond.dwGrade = kAnyGrade;
  // Just one service region filters by grade and needs the grade control for it. Elsewhere the
  // condition keeps the value 7, which is also what ClearSearchInfoUI stores on the control.
  if (Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion() == kGradeRegion) {
    XUI::CXUI_Wnd* pkGrade = FindChild(pkPage, L"SFRM_ITEM_GRADE");
    if (pkGrade == nullptr) return false;
    kCond.dwGrade = static_cast<uint32_t>(CustomInt(pkGrade));
  }
  kCond.qwClassMask = QdMarket::GetClassMask(CustomInt(pkClass));
  XUI::CXUI_CheckButton* pkCash = FindCheckButton(pkPage, L"CBTN_ONLY_CASH");
  // The cash button is optional: without it the search covers both kinds of money, whereas a
  // missing control of SearchFilters stops the search.
  kCond.byCashOnly = pkCash != nullptr && pkCash->GetCheckState() ? 1 : 0;
  kCond.i64FirstResult = 0;
  return true;
}

}  // namespace

namespace lwMarketBrowse {

// Works as a switch: it closes the market window if there is one, and otherwise asks the server to
// enter. The checks before it apply to both directions, so a refusal also leaves an open market
// open.
void CallOpenMarket() {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr || !CallLuaFuncBool("CheckActionForEnterCashShop")) return;
  const CUnit* pkPlayer = LocalPlayerUnit();
  const auto* pkAsPlayer = dynamic_cast<const QdPlayer*>(pkPlayer);
  // A player with a vendor GUID set gets a warning line and goes no further.
  if (pkAsPlayer != nullptr && pkAsPlayer->GetVendorGuid().IsNotNull()) {
    AddWarnDataTT(799452, 1);
    return;
  }
  // Either condition is enough: the ability lets the player in on any ground, and the ground
  // attribute lets in a player without the ability.
  if (pkPlayer != nullptr && pkPlayer->GetAbil(kAbilMarketAnywhere) == 0 && !pkWorld->IsGroundAttr(kMarketGround)) {
    CallScript("CommonMsgBoxByTextTable", 403080, 1);
    return;
  }
  if (MarketWindow() == nullptr) {
    InOpenMarket();
  } else {
    XUI::Globals().manager->Close(lwMarket::kMarketWindow);
  }
}

// Sends a packet that has a number and no content. No window is opened here.
void InOpenMarket() { g_kNetwork.SendPacket(Kt::Stream(16158)); }

void OutOpenMarket() {
  g_kNetwork.SendPacket(Kt::Stream(16160));
  QdMarKetSearchMgr::Instance().Clear();
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  // The same lock key is released for both values of its flag.
  kPilots.UnlockPlayerInput({lwMarket::kMarketInputLock, false});
  kPilots.UnlockPlayerInput({lwMarket::kMarketInputLock, true});
  // The registration window is a window of its own and is closed along with the market.
  if (XUI::CXUI_Wnd* pkReg = FindActiveWindow(L"SFRM_ARTICLE_REG_WIN")) lwMarketReg::CloseAddRegWindow(pkReg);
}

// The shop pages are turned locally: the list is drawn again from the shop manager, without a
// request, and only if the page really changed.
void PrevShopPageInfo() {
  if (QdMarketShopMgr::Instance().PrevPage()) lwMarket::DrawShopList();
}

void NextShopPageInfo() {
  if (QdMarketShopMgr::Instance().NextPage()) lwMarket::DrawShopList();
}

void DrawShopPageInfo(lwUIWnd kTarget) {
  if (XUI::CXUI_Wnd* pkWnd = kTarget.GetWnd()) pkWnd->VSetText(lwMarket::PageInfoText(QdMarketShopMgr::Instance()));
}

void PrevSearchPageInfo() {
  QdMarKetSearchMgr& kSearch = QdMarKetSearchMgr::Instance();
  // PrevPage moves the current page before it is read, so the request already carries the new
  // page. At the first page it returns false and nothing is sent.
  if (kSearch.PrevPage()) SendPage(kSearch.GetCurPage());
}

void NextSearchPageInfo() {
  QdMarKetSearchMgr& kSearch = QdMarKetSearchMgr::Instance();
  if (kSearch.NextPage()) SendPage(kSearch.GetCurPage());
}

void DrawSearchPageInfo(lwUIWnd kTarget) {
  if (XUI::CXUI_Wnd* pkWnd = kTarget.GetWnd()) pkWnd->VSetText(lwMarket::PageInfoText(QdMarKetSearchMgr::Instance()));
}

// Puts the filters back to the state of an unfiltered search: by item, empty edits, rank 5, grade
// 7, class 0. Each frame gets its text and its number together, since the search reads the number
// and the player sees the text.
void ClearSearchInfoUI(lwUIWnd kPage, int32_t iTextA, int32_t iTextB) {
  XUI::CXUI_Wnd* pkPage = kPage.GetWnd();
  SearchFilters kFilters;
  // Runs before the first change, so a page that lacks a needed control is left as it was and its
  // item type is not reset either.
  if (!kFilters.Find(pkPage)) return;
  auto& [pkByItem, pkBySeller, pkValue, pkLow, pkHigh, pkRank, pkClass] = kFilters;
  pkByItem->SetCheckState(true);
  pkBySeller->SetCheckState(false);
  for (XUI::CXUI_Edit* pkEdit : {pkValue, pkLow, pkHigh}) pkEdit->SetEditText(L"", false);
  pkRank->VSetText(TTW(iTextA));
  SetCustomInt(pkRank, 5);
  if (XUI::CXUI_Wnd* pkGrade = FindChild(pkPage, L"SFRM_ITEM_GRADE")) {
    pkGrade->VSetText(TTW(iTextA));
    SetCustomInt(pkGrade, kAnyGrade);
  }
  pkClass->VSetText(TTW(iTextB));
  SetCustomInt(pkClass, 0);
  if (XUI::CXUI_CheckButton* pkCash = FindCheckButton(pkPage, L"CBTN_ONLY_CASH")) pkCash->SetCheckState(false);
  // Comes after the edits are emptied and also lifts a number-only restriction that an earlier
  // type left on the value field.
  SelectItemType(0, -1);
}

void SelectItemType(int32_t iType, int32_t iSubType) {
  QdMarKetSearchMgr& kSearch = QdMarKetSearchMgr::Instance();
  // Menu types 91, 92 and 93 become search types 2, 3 and 4. Their subtype isn't taken from
  // iSubType, because ReadFilters fills it from the number typed in.
  const bool bNumber = iType >= 91 && iType <= 93;
  kSearch.SetSearchItemType(bNumber ? iType - 89 : iType);
  if (!bNumber) kSearch.SetSearchSubType(iSubType);
  XUI::CXUI_Edit* pkValue = FindEdit(FindChild(MarketWindow(), L"FRM_SEARCH"), L"EDT_SEARCH_VALUE");
  if (pkValue != nullptr) pkValue->VRegistAttr(L"EDIT_ONLY_NUM", bNumber ? L"1" : L"0");
}

// Starts a new search from the page's filters. Item type and subtype come from the search manager,
// where SelectItemType put them, and go into the condition first because ReadFilters chooses by
// type how to read the value field.
void SearchItemList(lwUIWnd kPage, lwUIWnd kButton) {
  QdMarket& kMarket = QdMarket::Instance();
  // While the wait flag is set a search is dropped without a message. The time is not tested here:
  // the flag is cleared in SearchBtnState alone.
  if (kMarket.m_bSearchWait || LocalPlayerUnit() == nullptr) return;
  QdMarKetSearchMgr& kSearch = QdMarKetSearchMgr::Instance();
  tagMarketSearchCond kCond;
  kCond.byItemType = static_cast<uint8_t>(kSearch.GetSearchItemType());
  kCond.dwSubType = static_cast<uint32_t>(kSearch.GetSearchSubType());
  // A refused filter leaves the function before the page is reset and the wait begins, so the
  // player can correct the input and search again at once.
  if (!ReadFilters(kPage.GetWnd(), kCond)) return;
  kSearch.SetCurPage(0);
  lwMarket::SendSearchRequest(kCond);
  // With the clock at 100.0 the block lasts until 105.0.
  kMarket.m_fSearchBlockUntil = Now() + kSearchCoolDown;
  kMarket.m_bSearchWait = true;
  if (XUI::CXUI_Wnd* pkButton = kButton.GetWnd()) pkButton->SetEnable(false);
  lwMarket::TabChangeState(lwMarket::TAB_SEARCH);
}

// Has to be called repeatedly while a wait runs, as nothing else here ends it. Once the time is
// reached it clears the flag and enables the button; later calls return at the first test.
void SearchBtnState(lwUIWnd kButton) {
  QdMarket& kMarket = QdMarket::Instance();
  if (!kMarket.m_bSearchWait || Now() < kMarket.m_fSearchBlockUntil) return;
  kMarket.m_bSearchWait = false;
  if (XUI::CXUI_Wnd* pkButton = kButton.GetWnd()) pkButton->SetEnable(true);
}

void DrawShopListUpdate(lwUIWnd kBack) {
  const int32_t iTab = CustomInt(kBack.GetWnd());
  lwMarket::MarketTabChange(iTab);
  // The results are requested again when the player returns to the search tab; the other tabs are
  // only switched to.
  if (iTab == lwMarket::TAB_SEARCH) lwMarket::SendSearchRequest();
}

void OnClickListItem(lwUIWnd kLine) {
  XUI::CXUI_Wnd* pkLine = kLine.GetWnd();
  if (!MarkLine(pkLine, L"FRM_ITEM_CLICK")) return;
  // MarketAction disables this button after use, and selecting a line is what enables it again.
  if (XUI::CXUI_Wnd* pkAction = FindChild(MarketWindow(), L"BTN_ACTION")) pkAction->SetEnable(true);
  if (UIWindowGlobals::KeyIsDown(lwMarket::kShiftKey, true)) SearchForLineItem(pkLine);
}

// The meaning of the button follows the current tab: enter the selected shop, buy the selected
// article or take the selected registration out. On another tab it does nothing but disable the
// button.
void MarketAction(lwUIWnd kButton) {
  switch (QdMarket::Instance().m_byCurTab) {
    case lwMarket::TAB_SHOP_LIST: RequestEnterShop(); break;
    case lwMarket::TAB_SHOP_ITEMS: lwMarketBuy::CallBuyUIForSelectedLine(); break;
    case lwMarket::TAB_SALE_REG: lwMarketReg::DelRegListItem(lwUIWnd(FindChild(MarketWindow(), L"FRM_SALE_REG"))); break;
    default: break;
  }
  if (XUI::CXUI_Wnd* pkButton = kButton.GetWnd()) pkButton->SetEnable(false);
}

void OnOverSearchListItem(lwUIWnd kLine) { MarkLine(kLine.GetWnd(), L"FRM_ITEM_OVER"); }

// Enters the shop of the selected line, from the search results or from the shop list. Without a
// selected line nothing is sent.
void SelectShopInOK(bool bFromSearch) {
  XUI::CXUI_Wnd* pkLine = lwMarket::SelectedLine(bFromSearch ? L"FRM_SEARCH_LIST_GROUP" : L"FRM_SHOP_LIST_GROUP");
  if (pkLine == nullptr) return;
  XUI::CXUI_Wnd* pkSearch = FindChild(MarketWindow(), L"FRM_SEARCH");
  const Kt::GUID kShopGuid = pkLine->OwnerGuid();
  // The shop's GUID is kept on the item group as custom data. A missing group doesn't stop the
  // player from entering.
  if (XUI::CXUI_Wnd* pkItems = FindChild(pkSearch, L"FRM_SHOP_ITEM_GROUP")) {
    pkItems->SetCustomData(&kShopGuid, sizeof(kShopGuid));
  }
  Kt::Stream kPacket(16150);
  kPacket.Push(kShopGuid);
  g_kNetwork.SendPacket(kPacket);
  // Remembered as soon as the request is sent, without waiting for an answer. The buy code takes
  // the shop of a line on the shop's tab from here.
  QdMarketShopMgr::Instance().SetEnteredOwnerGuid(kShopGuid);
}

void RequestEnterShop() { SelectShopInOK(false); }

bool SetSearchText(const std::wstring& kText) {
  XUI::CXUI_Edit* pkValue = FindEdit(FindChild(MarketWindow(), L"FRM_SEARCH"), L"EDT_SEARCH_VALUE");
  if (kText.empty() || pkValue == nullptr) return false;
  pkValue->SetEditText(kText, false);
  return true;
}

}  // namespace lwMarketBrowse
