/*
 * Gives scripts the quick-slot pages, the extension-bar option and the page views of the safe and
 * guild inventories. A page turn goes through the services first and is then reported to the
 * server. The container views light one of four page buttons, translate the script's group into an
 * inventory kind and hand that to the services; the safe view is also laid out for the kind.
 * DrawInvRemainTime works the other way round and reads the kind from its parent window's custom
 * data.
 */
#include "client/uiscript/UIQuickSlotGlobals.h"

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIWindowPoints.h"
#include "client/uiscript/UIOptionAccess.h"
#include "client/uiscript/UISafeViewLayout.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// The four page buttons; empty when one is missing or no check button.
std::vector<XUI::CXUI_CheckButton*> BagButtons(XUI::CXUI_Wnd* window) {
  // All or nothing: callers index 0 to 3 after testing only for empty, so a partial list must not
  // leave here.
  std::vector<XUI::CXUI_CheckButton*> buttons;
  for (int i = 0; i < 4; ++i) {
    auto* button = dynamic_cast<XUI::CXUI_CheckButton*>(window->GetControl(L"CBTN_BAG" + std::to_wstring(i)));
    if (button == nullptr) return {};
    buttons.push_back(button);
  }
  return buttons;
}

// The check state and the selected flag are set together so that they agree; a button being
// deselected gives up its focus first.
void SelectBagButton(XUI::CXUI_CheckButton* button, bool selected) {
  if (!selected) button->VLoseFocus(false);
  button->SetCheckState(selected);
  button->SetSelected(selected);
}

// The inventory kind a safe page group shows; 0 for no page.
int32_t SafeKindOf(int32_t group) {
  // Group 2 gives 13 and group 5 gives 17. The step from + 11 to + 12 leaves out kind 15, which no
  // group yields.
  if (group == 0) return 5;
  if (group >= 1 && group <= 3) return group + 11;
  if (group >= 4 && group <= 7) return group + 12;
  return 0;
}

}  // namespace

namespace UIQuickSlotGlobals {

void Register(lua_State* L) {
  using lua_tinker::def;
  def(L, "GetExtendSlotView", &GetExtendSlotView);
  def(L, "SetExtendSlotView", &SetExtendSlotView);
  def(L, "ChangeQuickSlotViewPage", &ChangeQuickSlotViewPage);
  def(L, "GetQuickSlotViewPage", &GetQuickSlotViewPage);
  def(L, "IsQuickSkillSlotActive", &IsQuickSkillSlotActive);
  def(L, "CallSafeAdditionUI", &CallSafeAdditionUI);
  def(L, "ChangeCashBoxViewGroup", &ChangeCashBoxViewGroup);
  def(L, "ChangeGuildInvViewGroup", &ChangeGuildInvViewGroup);
  def(L, "DrawInvRemainTime", &DrawInvRemainTime);
}

bool GetExtendSlotView() {
  UIOptionAccess* options = UIScriptServices().Options();
  return options != nullptr && options->GetValue("SAVE_INFO", "SHOW_EXTEND_QUICK_SLOT") != 0;
}

void SetExtendSlotView(bool show) {
  UIOptionAccess* options = UIScriptServices().Options();
  if (options == nullptr) return;
  // The null text keeps an existing text. The value must be applied before saving, because the
  // applied set is the one saved; false keeps the key-set record from being sent.
  options->SetValue("SAVE_INFO", "SHOW_EXTEND_QUICK_SLOT", show ? 1 : 0, nullptr);
  options->ApplyConfig();
  options->Save(false);
}

// Only the sign of direction counts. Returns the new page counted from 1, so 0 can mean that
// nothing was turned.
int32_t ChangeQuickSlotViewPage(int32_t direction) {
  int32_t page = 0;
  if (direction == 0 || UIScriptServices().PlayerUnit() == nullptr ||
      !UIScriptServices().TurnQuickSlotPage(direction > 0, page)) {
    return 0;
  }
  // Reached only after a successful turn. The packet carries the page counted from 0 in one byte,
  // the script gets it counted from 1: page 2 is sent as 2 and returned as 3.
  Kt::Stream packet(kPageChangePacket);
  packet.Push(static_cast<uint8_t>(page));
  UIScriptServices().SendPacket(packet);
  return page + 1;
}

int32_t GetQuickSlotViewPage() {
  int32_t page = 0;
  if (UIScriptServices().PlayerUnit() == nullptr || !UIScriptServices().QuickSlotPage(page)) return 0;
  return page + 1;
}

bool IsQuickSkillSlotActive(int32_t position) {
  int32_t number = 0;
  if (UIScriptServices().PlayerUnit() == nullptr) return false;
  return UIScriptServices().QuickSlotNumber(position, number) && number != 0;
}

// Without onlyIfOpen this is a toggle: an open window closes, a closed one opens. With it, an open
// window is just placed and set up again, and a closed one stays closed.
void CallSafeAdditionUI(const char* id, bool onlyIfOpen) {
  if (id == nullptr) return;
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* window = manager.FindActive(UNI(id));
  if (!onlyIfOpen) {
    if (window != nullptr) {
      window->SetInvalidate(true);
      window->VClose();
      return;
    }
    window = UIWindowGlobals::ActivateUI(id, false, nullptr).GetWnd();
  }
  XUI::CXUI_Wnd* inventory = manager.FindActive(L"Inv");
  if (window == nullptr || inventory == nullptr) return;
  // Docked to the lower edge of the inventory: with that at y 100 and 400 high, the window goes to
  // y 500.
  window->VSetLocation(inventory->Location().x, inventory->Location().y + inventory->Height(), true);
  UIScriptServices().SetUpAdditionalBag(window);
}

void ChangeCashBoxViewGroup(lwUIWnd window, int32_t group) {
  XUI::CXUI_Wnd* target = window.GetWnd();
  if (target == nullptr) return;
  const std::vector<XUI::CXUI_CheckButton*> buttons = BagButtons(target);
  if (buttons.empty()) return;
  const int32_t kind = SafeKindOf(group);
  // Groups 0 to 3 and 4 to 7 share the four buttons: group 6 selects button 2, as 2 + 4 is 6. A
  // group outside both ranges has kind 0 and deselects all four.
  for (int32_t i = 0; i < 4; ++i) SelectBagButton(buttons[i], kind != 0 && (i == group || i + 4 == group));
  UIScriptServices().SetUpSafeView(target, kind);
  UISafeViewLayout::SafeViewLayout(target, kind);
}

void ChangeGuildInvViewGroup(int32_t group) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_GUILD_INVENTORY");
  if (window == nullptr) return;
  const std::vector<XUI::CXUI_CheckButton*> buttons = BagButtons(window);
  if (buttons.empty()) return;
  // Guild groups count from 1, unlike the safe groups: group 1 selects button 0.
  for (int32_t i = 0; i < 4; ++i) SelectBagButton(buttons[i], i == group - 1);
  int32_t kind = 0;
  ToGuildInvKind(group, kind);
  UIScriptServices().SetGuildInventoryView(kind);
}

void DrawInvRemainTime(lwUIWnd window, bool refreshWhenExpired) {
  XUI::CXUI_Wnd* target = window.GetWnd();
  XUI::CXUI_Wnd* parent = target != nullptr ? target->Parent() : nullptr;
  int64_t remaining = 0;
  if (parent == nullptr || UIScriptServices().PlayerUnit() == nullptr) return;
  int32_t kind = 0;
  parent->CopyCustomDataTo(&kind, sizeof kind);
  // The page of safe group 0 gets a fixed text, and its remaining time is never asked for.
  if (kind == 5) {
    target->VSetText(TTW(2908));
    return;
  }
  if (!UIScriptServices().InventoryRemainingSeconds(kind, remaining)) return;
  // An expired page is either set up anew, leaving this text untouched, or shown as zero days,
  // hours and minutes.
  if (refreshWhenExpired && remaining <= 0) {
    UIScriptServices().SetUpSafeView(parent, kind);
    return;
  }
  if (remaining < 0) remaining = 0;
  // Whole units, with the leftover seconds dropped: 93784 seconds give 1 day, 2 hours and 3
  // minutes. Days do not wrap.
  const auto days = static_cast<int32_t>(remaining / 86400);
  const auto hours = static_cast<int32_t>(remaining / 3600 % 24);
  const auto minutes = static_cast<int32_t>(remaining / 60 % 60);
  target->VSetText(FormatTTW(2904, 260, days, hours, minutes));
}

}  // namespace UIQuickSlotGlobals
