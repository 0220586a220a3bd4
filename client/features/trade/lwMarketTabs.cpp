// The market window's five tabs: the buttons, the page shown and the tab
// the answers are read for.
#include <string>

#include "client/features/trade/QdMarket.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/lwMarketShop.h"
#include "client/script/InterfaceText.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr const wchar_t* kSearchPage = L"FRM_SEARCH";
// Indexed by tab number, so the order must match tabs 0 to 2.
constexpr const wchar_t* kListGroups[] = {L"FRM_SHOP_LIST_GROUP", L"FRM_SEARCH_LIST_GROUP", L"FRM_SHOP_ITEM_GROUP"};

// The tab buttons as the switch starts; false when one is missing.
bool ResetButtons(XUI::CXUI_Wnd* pkMain) {
  XUI::CXUI_Wnd* pkSearch = FindChild(pkMain, L"BTN_SEARCH");
  XUI::CXUI_Wnd* pkRegist = FindChild(pkMain, L"BTN_ITEM_REGIST");
  XUI::CXUI_Wnd* pkResult = FindChild(pkMain, L"BTN_SALE_RESULT");
  XUI::CXUI_Wnd* pkAction = FindChild(pkMain, L"BTN_ACTION");
  // All four are checked before any is changed, so a failed switch leaves the buttons as they
  // were.
  if (pkSearch == nullptr || pkRegist == nullptr || pkResult == nullptr || pkAction == nullptr) return false;
  pkSearch->SetEnable(true);
  pkRegist->SetEnable(true);
  // The sale result tab can be entered just when something has been sold.
  pkResult->SetEnable(!QdMarket::Instance().m_kSaleList.empty());
  pkAction->VVisible(true);
  pkAction->SetEnable(false);
  return true;
}

// Must follow a successful ResetButtons: the buttons are used here without a null check, and the
// tab's own button is disabled on top of the enabled state set there.
void SetButtonsForTab(XUI::CXUI_Wnd* pkMain, int32_t iTab) {
  XUI::CXUI_Wnd* pkAction = FindChild(pkMain, L"BTN_ACTION");
  switch (iTab) {
    case lwMarket::TAB_SHOP_LIST:
    case lwMarket::TAB_SEARCH: pkAction->VSetText(TTW(403041)); break;
    case lwMarket::TAB_SHOP_ITEMS: pkAction->VSetText(TTW(403042)); break;
    case lwMarket::TAB_SALE_REG:
      FindChild(pkMain, L"BTN_ITEM_REGIST")->SetEnable(false);
      pkAction->VSetText(TTW(403043));
      break;
    case lwMarket::TAB_SALE_LIST:
      FindChild(pkMain, L"BTN_SALE_RESULT")->SetEnable(false);
      pkAction->VVisible(false);
      break;
    default: break;
  }
}

// Tabs 0 to 2 share the search page, one list group each.
void ShowListGroup(XUI::CXUI_Wnd* pkMain, int32_t iTab) {
  XUI::CXUI_Wnd* pkSearch = FindChild(pkMain, kSearchPage);
  if (pkSearch == nullptr) return;
  pkSearch->VVisible(true);
  // All groups are hidden first, so just the one for this tab remains visible.
  for (const wchar_t* pcGroup : kListGroups) ShowChild(pkSearch, pcGroup, false);
  ShowChild(pkSearch, kListGroups[iTab], true);
  if (iTab == lwMarket::TAB_SEARCH) ShowChild(pkMain, L"BTN_ACTION", false);
  if (iTab == lwMarket::TAB_SHOP_ITEMS) {
    if (XUI::CXUI_Wnd* pkBack = FindChild(pkMain, L"BTN_BACK_MOVE")) {
      // The back button returns to the tab being left.
      const int32_t iLeft = QdMarket::Instance().m_byCurTab;
      pkBack->SetCustomData(&iLeft, sizeof(iLeft));
      pkBack->VVisible(true);
    }
  }
  // Set here as well as in SetButtonsForTab, because ShowTab can be called without it.
  SetChildText(pkMain, L"BTN_ACTION", TTW(iTab == lwMarket::TAB_SHOP_ITEMS ? 403042 : 403041));
}

}  // namespace

void lwMarket::MarketTabChange(int32_t iTab) {
  XUI::CXUI_Wnd* pkMain = FindActiveWindow(lwMarket::kMarketWindow);
  if (pkMain == nullptr) return;
  QdMarket::Instance().m_bSearchWait = false;
  if (!ResetButtons(pkMain)) return;
  // The reset comes first, then the tab's exceptions, and ShowTab last, since it hides the action
  // button for the search tab after the reset has shown it.
  SetButtonsForTab(pkMain, iTab);
  ShowTab(iTab);
  // Requested after ShowTab has stored the new tab, so the answer is read for the shop list.
  if (iTab == TAB_SHOP_LIST) RequestShopList();
}

void lwMarket::TabChangeState(int32_t iTab) { QdMarket::Instance().m_byCurTab = static_cast<uint8_t>(iTab); }

void lwMarket::ShowTab(int32_t iTab) {
  XUI::CXUI_Wnd* pkMain = FindActiveWindow(lwMarket::kMarketWindow);
  if (pkMain == nullptr) return;
  // Everything a tab may show is hidden first, including the back button, which ShowListGroup
  // brings back for the shop items tab.
  for (const wchar_t* pcId : {kSearchPage, L"FRM_SALE_REG", L"FRM_SALE_LIST", L"BTN_BACK_MOVE"}) {
    ShowChild(pkMain, pcId, false);
  }
  SetChildText(pkMain, L"SFRM_TITLEBAR", TTW(699) + L" {C=" + TTW(4001) + L"/}" + TTW(403000));
  if (iTab == TAB_SALE_REG) {
    // The form is refilled from the shop before the page appears, which drops edits left from an
    // earlier visit.
    lwMarketShop::ClearShopRegUI(lwUIWnd(FindChild(pkMain, L"FRM_SALE_REG")));
    RefreshSaleRegTab();
    ShowChild(pkMain, L"FRM_SALE_REG", true);
  }
  if (iTab == TAB_SALE_LIST) {
    ShowChild(pkMain, L"FRM_SALE_LIST", true);
    DrawSoldList(QdMarket::Instance().m_iSalePage);
  }
  // The range check keeps the index into kListGroups valid.
  if (iTab >= TAB_SHOP_LIST && iTab <= TAB_SHOP_ITEMS) ShowListGroup(pkMain, iTab);
  // Stored last, because ShowListGroup still needs the old tab for the back button.
  TabChangeState(iTab);
}
