/*
 * Connects the gem store window's Lua functions to the script services. Most registered functions
 * pass straight through, while ClickGemStoreListItem keeps the visible selection marker and the
 * selected store entry in step. The selection state on the window side lives in the marker's
 * visibility and custom data, not in this code.
 */
#include "client/uiscript/UIGemStoreGlobals.h"

#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "xui/base/CXUI_Wnd.h"

namespace UIGemStoreGlobals {

void Register(lua_State* L) {
  using lua_tinker::def;
  def(L, "IsNotEmptyDefGemStore", &IsNotEmptyDefGemStore);
  def(L, "ClickGemStoreListItem", &ClickGemStoreListItem);
  // The unary plus turns a lambda without captures into a plain function pointer, the same form as
  // the named functions registered above.
  def(L, "ClearGemStoreData", +[] { UIScriptServices().ClearGemStore(); });
  def(L, "GemStoreDrawIconImage", +[](lwUIWnd icon) { UIScriptServices().DrawGemStoreIconImage(icon.GetWnd()); });
  def(L, "GemStoreDrawIconTooltip", +[](lwUIWnd icon) { UIScriptServices().DrawGemStoreIconTooltip(icon.GetWnd()); });
  def(L, "SendReqGemTrade", +[] { return UIScriptServices().SendGemTrade(false); });
  def(L, "SendReqGemTradeTree", +[] { return UIScriptServices().SendGemTrade(true); });
  def(L, "GetGemStoreTitleMenu", +[] { return UIScriptServices().GemStoreTitleMenu(); });
}

bool IsNotEmptyDefGemStore(lwGUID npc, int32_t menu) { return UIScriptServices().DefGemStoreHasMenu(npc.GetGUID(), menu); }

void ClickGemStoreListItem(lwUIWnd button) {
  XUI::CXUI_Wnd* window = button.GetWnd();
  const int32_t index = button.GetCustomDataAsInt();
  XUI::CXUI_Wnd* parent = window != nullptr ? window->Parent() : nullptr;
  // The marker is a sibling of the clicked button, so the buttons under one parent share a single
  // marker.
  XUI::CXUI_Wnd* select = parent != nullptr ? parent->GetControl(L"IMG_SELECT") : nullptr;
  if (index == 0 || select == nullptr) return;
  // The marker keeps the slot's build index: one item may stand in two slots.
  const int32_t slot = window->BuildIndex();
  lwUIWnd marker(select);
  // The marker must also be visible, so a hidden one never counts as a selection. Clicking index 5
  // in slot 2 selects (5, 2), and clicking it again deselects; the same index in slot 3 moves the
  // marker instead.
  if (marker.GetCustomDataAsInt() == slot && select->VIsVisible()) {
    select->VVisible(false);
    select->ClearCustomData();
    UIScriptServices().DeselectGemStoreEntry();
    return;
  }
  select->VSetLocation3(window->Location(), true);
  select->VVisible(true);
  marker.SetCustomDataAsInt(slot);
  UIScriptServices().SelectGemStoreEntry(index, slot);
}

}  // namespace UIGemStoreGlobals
