/*
 * Filters the open store's goods for the shop window and keeps the bag's tabs in step with the
 * goods group. The group and the class mask live in the shared layer state, so changing one
 * filters again with the other as last set. The job skill filter works on the store alone and
 * leaves both values untouched.
 */
#include "client/uiscript/UIShopViews.h"

#include <lua.hpp>

#include "base/text/TextConvert.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/UIInventoryViews.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "platform/crt/Integer.h"
#include "rules/store/QdStore.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// The bag tabs under the bag's title: each check button in its frame.
const std::pair<const wchar_t*, const wchar_t*> kShopBagTabs[] = {{L"SFRM_EQUIP_BG", L"CBTN_EQUIP"},
                                                                    {L"SFRM_CONSUM_BG", L"CBTN_CONSUM"},
                                                                    {L"SFRM_ETC_BG", L"CBTN_ETC"},
                                                                    {L"SFRM_CASH_BG", L"CBTN_CASH"}};

bool FilterOpenStore(int32_t group, uint64_t mask) {
  QdStore* store = UIOpenStore::Find();
  if (store == nullptr) return false;
  store->BuildItemsByType(group, mask);
  return true;
}

// Null when the frame or the button is missing, or when the control is not a check button.
XUI::CXUI_CheckButton* ShopBagTab(XUI::CXUI_Wnd* title, size_t tab) {
  XUI::CXUI_Wnd* frame = title->GetControl(kShopBagTabs[tab].first);
  return frame != nullptr ? dynamic_cast<XUI::CXUI_CheckButton*>(frame->GetControl(kShopBagTabs[tab].second))
                          : nullptr;
}

}  // namespace

namespace UIShopViews {

void Register(lua_State* L) {
  lua_tinker::def(L, "ChangeShopViewGroup", &ChangeShopViewGroup);
  lua_tinker::def(L, "ChangeShopViewSubOrder", &ChangeShopViewSubOrder);
  lua_tinker::def(L, "SelectFilter_JobSkillShop", &SelectFilter_JobSkillShop);
}

void ChangeShopViewGroup(int32_t group) {
  UIScriptLayerState& layer = UIScriptLayer();
  // Stored before the filter runs, so the choice is kept even while no store is open.
  layer.shopViewGroup = group;
  // The store is filtered by the group as passed. For group 5 the stored value becomes 3 further
  // down, once the bag's title is found, and a later mask change filters with that 3.
  FilterOpenStore(group, layer.shopSubOrder);
  XUI::CXUI_Wnd* bag = XUI::CXUI_Manager::Instance().FindActive(L"Inv");
  XUI::CXUI_Wnd* title = bag != nullptr ? bag->GetControl(L"SFRM_TITLE") : nullptr;
  if (title == nullptr) return;
  // An index into kShopBagTabs: group 4 selects the consumables tab, 5 the cash tab, and other
  // groups the equipment tab.
  size_t selected = 0;
  if (group == 4) {
    selected = 1;
  } else if (group == 5) {
    selected = 3;
    layer.shopViewGroup = 3;
  }
  for (size_t tab = 0; tab < std::size(kShopBagTabs); ++tab) {
    if (tab == selected) {
      // Tabs count from 0 and inventory groups from 1, so shop group 4 selects tab 1 and shows
      // inventory group 2. This doesn't depend on the tab's button being found.
      UIInventoryViews::ChangeInvViewGroup(static_cast<int32_t>(tab) + 1);
      UIInventoryViews::SetInvViewSize(lwUIWnd(bag));
    }
    if (XUI::CXUI_CheckButton* button = ShopBagTab(title, tab)) {
      // Runs for each tab, so the buttons of the other tabs are cleared as the chosen one is set.
      button->SetSelected(tab == selected);
      button->SetCheckState(tab == selected);
    }
  }
}

bool ChangeShopViewSubOrder(const char* mask) {
  UIScriptLayerState& layer = UIScriptLayer();
  // The mask comes as decimal text because a Lua number, a double by default, holds whole numbers
  // exactly only up to 53 bits. A null mask becomes 0, which lifts the class limit.
  layer.shopSubOrder = mask != nullptr ? crt::_wcstoui64(UNI(mask).c_str(), nullptr, 10) : 0;
  return FilterOpenStore(layer.shopViewGroup, layer.shopSubOrder);
}

bool SelectFilter_JobSkillShop(lwUIWnd line) {
  QdStore* store = UIOpenStore::Find();
  if (store == nullptr) return false;
  // The value to filter by is the number stored in the clicked line's custom data.
  store->BuildItemsByValue(line.GetCustomDataAsInt(), 0);
  return true;
}

}  // namespace UIShopViews
