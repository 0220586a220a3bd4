/*
 * Opens the window that fits the store packet just read. The goods must be read first, because the
 * store kind, the coin and CP checks and the tab counts are all asked of the same port afterwards.
 * A store with coin goods and no window of its own kind ends early at the coin changer; otherwise
 * the window opens, a tab group is chosen where the kind uses one, and a close action is
 * registered with the player's position.
 */
#include "client/net/state/StoreOpen.h"

#include <string>

#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IItemWindowPort.h"
#include "client/net/ports/IStateWindowPort.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

constexpr int kShopTabCount = 4;

// Empty for a store kind that picks its window by its goods.
std::wstring StoreWindowOfKind(int32_t kind) {
  switch (kind) {
    case 1:
      return L"FRM_SHOP_STOCK";
    case 2:
      return L"FRM_SHOP";
    case 3:
      return L"SFRM_EMPORIA_STORE";
    case 4:
      return L"FRM_SHOP_JOB";
    default:
      return std::wstring();
  }
}

// Kinds 1, 3 and 4 open without a tab choice; kind 2 and the kinds that pick their window by goods
// get one.
bool SelectsShopTab(int32_t kind) { return kind != 1 && kind != 3 && kind != 4; }

}  // namespace

int GetShopTabGroup(XUI::CXUI_Wnd* window) {
  IItemWindowPort* items = Ports().itemWindow;
  if (window == nullptr || items == nullptr) return 1;
  int group = 0;
  bool checked = false;
  // Goods counts of 0, 5, 3 and 0 hide tabs 1 and 4, show 2 and 3, check tab 2 and return 2.
  for (int tab = 1; tab <= kShopTabCount; ++tab) {
    const int32_t goods = items->GetTabGoodsCount(tab);
    if (group == 0 && goods != 0) group = tab;
    XUI::CXUI_Wnd* button = window->GetControl(L"CBTN_TAB" + std::to_wstring(tab));
    if (button == nullptr) continue;
    const bool shown = goods > 0;
    button->VVisible(shown);
    if (shown && !checked) {
      // The shown tab is checked and marked as the tab group's selected one.
      if (auto* check = dynamic_cast<XUI::CXUI_CheckButton*>(button)) {
        check->SetCheckState(true);
        check->SetSelected(true);
      }
      checked = true;
    }
  }
  return group != 0 ? group : 1;
}

void Recv_StoreOpen(Kt::Stream& packet) {
  IItemWindowPort* items = Ports().itemWindow;
  IStateWindowPort* windows = Ports().windows;
  if (items == nullptr || windows == nullptr) return;
  items->ReadStore(packet);
  const int32_t kind = items->GetStoreKind();
  std::wstring id = StoreWindowOfKind(kind);
  if (id.empty()) {
    if (items->HasCoinGoods()) {
      windows->OpenCoinChanger();
      return;
    }
    id = items->HasCpGoods() ? L"FRM_SHOP_CP" : L"FRM_SHOP";
  }
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Call(id, false, std::wstring());
  if (window == nullptr) return;
  if (SelectsShopTab(kind)) windows->ChangeShopViewGroup(GetShopTabGroup(window));
  IDispatchRegistry* registry = Ports().registry;
  IDispatchActor* actor = registry != nullptr ? registry->GetPlayerActor() : nullptr;
  // Without a player actor there is no position to measure from, so the window stays open with no
  // distance action.
  if (actor != nullptr) windows->AddUIActionByDist(id, "CloseUI", actor->GetPos());
}
