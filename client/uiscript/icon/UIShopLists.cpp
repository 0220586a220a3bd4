/*
 * Fills the lists of two shops from the open store and turns the player's choice back into a store
 * index. The emporia functions rely on list lines standing in the order of the store's view, since
 * the purchase passes on a line's position. The job-skill shop keeps the page shown in the
 * page-number window's custom data and puts store indices into the icons' keys. Both work on the
 * store that UIOpenStore finds at the time of the call.
 */
#include "client/uiscript/icon/UIShopLists.h"

#include <algorithm>
#include <initializer_list>
#include <lua.hpp>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "client/uiscript/icon/UIShopRequests.h"
#include "rules/items/CItemDef.h"
#include "rules/store/QdStore.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "rules/units/JobSkillRules.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr int32_t kAllTypesText = 799501;
constexpr uint16_t kDescriptionAbil = 5001;

// Empty when the number has no definition string.
std::wstring DefText(int32_t number) {
  const std::wstring* text = nullptr;
  return GetDefString(number, text) ? *text : std::wstring();
}

void SetChildText(XUI::CXUI_Wnd& parent, const wchar_t* id, const std::wstring& text) {
  if (XUI::CXUI_Wnd* child = parent.GetControl(id)) child->VSetText(text);
}

// Null when the shop has no window or its "LIST_ITEMS" child is missing or is not a list.
XUI::CXUI_List* EmporiaList(const lwUIWnd& shop) {
  XUI::CXUI_Wnd* window = shop.GetWnd();
  return window != nullptr ? dynamic_cast<XUI::CXUI_List*>(window->GetControl(L"LIST_ITEMS")) : nullptr;
}

// The item number goes into the icon's custom data. An item without a definition gets an empty
// name and description, and one the store has no goods entry for shows the price 0.
void FillEmporiaLine(XUI::CXUI_Wnd& line, const QdStore& store, int32_t itemNo) {
  if (XUI::CXUI_Wnd* icon = line.GetControl(L"ICN_ITEM")) lwUIWnd(icon).SetCustomDataAsInt(itemNo);
  const CItemDef* def = UIIconLayers::ItemDefinition(itemNo);
  SetChildText(line, L"FRM_ITEM_NAME", def != nullptr ? DefText(def->GetNameNo()) : std::wstring());
  tagTblDefStore goods;
  const int32_t price = store.GetGoods(itemNo, goods) == Kt::S_OK ? QdStore::GoodsPrice(goods) : 0;
  SetChildText(line, L"FRM_BUY_MONEY", UIScriptServices().CoinMoneyText(price));
  const std::wstring description = def != nullptr ? DefText(def->GetAbil(kDescriptionAbil)) : std::wstring();
  SetFitTextToWnd(line.GetControl(L"SFRM_DESCRIPTION"), description, L"..", 0);
}

// A child chain from the window; null at the first missing link.
XUI::CXUI_Wnd* Descend(XUI::CXUI_Wnd* window, std::initializer_list<const wchar_t*> ids) {
  for (const wchar_t* id : ids) {
    if (window == nullptr) return nullptr;
    window = window->GetControl(id);
  }
  return window;
}

std::wstring KindPrefix(int32_t kind) {
  switch (kind) {
    case 1:
      return TTW(799583);
    case 11:
      return TTW(799584);
    default:
      return TTW(799585);
  }
}

// The store view's indices of the goods to learn from: job-skill items
// (tools and materials) are left out.
std::vector<int32_t> LearnList(const QdStore& store) {
  std::vector<int32_t> list;
  for (size_t index = 0; index < store.GetItemCount(); ++index) {
    const QdBase_Item* item = store.GetItem(index);
    if (item == nullptr) break;
    if (!JobSkill_IsMaterial(item->ItemNo())) list.push_back(static_cast<int32_t>(index));
  }
  return list;
}

// Page 0 stands for the page ShowLearnPage last stored in the window, or 1 when nothing is stored
// yet.
int32_t ShownPage(XUI::CXUI_Wnd& pageNumber, int32_t page) {
  if (page != 0) return page;
  return pageNumber.GetCustomDataSize() >= sizeof(int32_t) ? lwUIWnd(&pageNumber).GetCustomDataAsInt() : 1;
}

// Cuts the learn list into pages of as many icons as the builder's grid holds and gives each icon
// the store index it shows.
void ShowLearnPage(XUI::CXUI_Wnd& itemBg, XUI::CXUI_Wnd& pageNumber, int32_t page) {
  XUI::CXUI_Wnd* icons = Descend(&itemBg, {L"SFRM_SDW", L"FRM_ICON"});
  auto* builder = dynamic_cast<XUI::CXUI_Builder*>(icons != nullptr ? icons->GetControl(L"BLD_ICON") : nullptr);
  QdStore* store = UIOpenStore::Find();
  if (builder == nullptr || UIScriptServices().PlayerUnit() == nullptr || store == nullptr) return;
  const std::vector<int32_t> list = LearnList(*store);
  const int32_t perPage = builder->CountX() * builder->CountY();
  // Rounds up, so a part-filled page counts: 25 goods at 10 a page give (25 + 9) / 10 = 3. A grid
  // without cells gives 0 pages and avoids a division by zero.
  const int32_t pages = perPage > 0 ? (static_cast<int32_t>(list.size()) + perPage - 1) / perPage : 0;
  // Limits the page from above; with an empty list both numbers become 0.
  page = std::min(page, pages);
  Kt::vstring text(L"#CUR# / #MAX#");
  text.Replace(L"#CUR#", page).Replace(L"#MAX#", pages);
  pageNumber.VSetText(text);
  // Stored after the limit is applied, so a later call with page 0 starts from the page really
  // shown.
  lwUIWnd(&pageNumber).SetCustomDataAsInt(page);
  for (int32_t slot = 0; slot < perPage; ++slot) {
    auto* icon = dynamic_cast<XUI::CXUI_Icon*>(icons->GetControl(L"InvIcon" + std::to_wstring(slot)));
    if (icon == nullptr) continue;
    // Pages count from 1 and slots from 0: page 3, slot 4 at 10 a page is 2 * 10 + 4 = 24. Page 0
    // gives negative positions, which the range test below turns into empty slots.
    const int64_t at = static_cast<int64_t>(page - 1) * perPage + slot;
    XUI::tagIconRecord record = icon->IconInfo();
    // An empty slot gets UINT32_MAX because 0 is a valid store index.
    record.key = at >= 0 && at < static_cast<int64_t>(list.size()) ? static_cast<uint32_t>(list[at]) : UINT32_MAX;
    icon->SetIconInfo(record);
  }
}

}  // namespace

namespace UIShopLists {

void Register(lua_State* L) {
  lua_tinker::def(L, "CallEmporiaShop", &CallEmporiaShop);
  lua_tinker::def(L, "DoBuyEmporiaShop", &DoBuyEmporiaShop);
  lua_tinker::def(L, "CallJobSkillShop", &CallJobSkillShop);
  lua_tinker::def(L, "SetFilter_JobSkillShop", &SetFilter_JobSkillShop);
  lua_tinker::def(L, "LearnFilter_JobSkillShop", &LearnFilter_JobSkillShop);
}

void Install() { AddScriptRegistration(&Register); }

void CallEmporiaShop(lwUIWnd shop) {
  XUI::CXUI_List* list = EmporiaList(shop);
  if (list == nullptr) return;
  // Cleared before the store is looked up, so without an open store the list ends up empty and
  // keeps no old lines.
  list->ClearList();
  QdStore* store = UIOpenStore::Find();
  if (store == nullptr) return;
  // Rebuilds the store's view that the loop reads and that BuyShopSlotItem later indexes.
  store->BuildItemsByType(0, 0);
  for (size_t index = 0; index < store->GetItemCount(); ++index) {
    XUI::tagListItem* line = list->AddItem(std::wstring(), 0);
    if (line != nullptr && line->pWnd != nullptr) FillEmporiaLine(*line->pWnd, *store, store->GetItem(index)->ItemNo());
  }
}

// The line's position is used as the store index, so the view must still be the one
// CallEmporiaShop filled the lines from. The search ends at the first checked line, and with none
// checked nothing is bought.
void DoBuyEmporiaShop(lwUIWnd shop) {
  XUI::CXUI_List* list = EmporiaList(shop);
  if (list == nullptr) return;
  int32_t index = 0;
  // The index advances for lines without a window too, which keeps it equal to the line's
  // position.
  for (XUI::tagListItem* line = list->FirstItem(); line != nullptr; line = list->NextItem(line), ++index) {
    auto* select = line->pWnd != nullptr ? dynamic_cast<XUI::CXUI_CheckButton*>(line->pWnd->GetControl(L"CBTN_SELECT"))
                                         : nullptr;
    if (select != nullptr && select->GetCheckState()) return BuyShopSlotItem(index);
  }
}

// The filter is filled even when no store is open, as its lines come from a table and not from the
// goods.
void CallJobSkillShop(lwUIWnd shop) {
  UIScriptLayer().shopViewGroup = 1;
  if (QdStore* store = UIOpenStore::Find()) store->BuildAllItems();
  SetFilter_JobSkillShop(shop);
}

void SetFilter_JobSkillShop(lwUIWnd shop) {
  auto* list = dynamic_cast<XUI::CXUI_List*>(
      Descend(shop.GetWnd(), {L"SFRM_SHOP", L"SFRM_ITEM_BG", L"SFRM_SELECT_ITEMTYPE_LIST", L"LST_SELECT_TYPE"}));
  if (list == nullptr) return;
  list->ClearList();
  const auto& skills = Kt::TSingleton<CTableDataManager>::Instance().Table<188>();
  // The list is already cleared here, so an empty table leaves it without even the all-types line.
  if (skills.empty()) return;
  // The text is given to the list entry and also to the window made for the line, when there is
  // one.
  const auto addLine = [list](const std::wstring& text, int32_t type) {
    XUI::tagListItem* line = list->AddItem(text, type);
    if (line != nullptr && line->pWnd != nullptr) line->pWnd->VSetText(text);
  };
  // Type 0 marks the all-types line; the others carry their row's key as type.
  addLine(TTW(kAllTypesText), 0);
  for (const auto& [key, row] : skills) {
    const std::wstring* name = nullptr;
    if (JobSkill_IsMainKind(row.kind) && GetDefString(key.key, name)) addLine(KindPrefix(row.kind) + *name, key.key);
  }
}

void LearnFilter_JobSkillShop(bool flag, int32_t page) {
  XUI::CXUI_Wnd* itemBg =
      Descend(XUI::CXUI_Manager::Instance().FindActive(L"FRM_SHOP_JOB"), {L"SFRM_SHOP", L"SFRM_ITEM_BG"});
  XUI::CXUI_Wnd* pageNumber = itemBg != nullptr ? itemBg->GetControl(L"FRM_PAGE_NUM") : nullptr;
  if (pageNumber == nullptr) return;
  // Page 0 is resolved first, so the script gets a page number; the limit to the last page is
  // applied later, in ShowLearnPage.
  page = ShownPage(*pageNumber, page);
  if (!flag) CallScript("OnShopPageView", lwUIWnd(itemBg), page);
  ShowLearnPage(*itemBg, *pageNumber, page);
}

}  // namespace UIShopLists
