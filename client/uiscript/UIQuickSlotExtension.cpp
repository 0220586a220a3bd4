/*
 * Shows or hides the extension bar from a saved option and switches the marks on the quick-slot
 * icons. CallQuickSlotEx may flip the option, then reads it back and sets the bar, its two buttons
 * and the chat position from it. The mark functions walk the icons of both bars, resolve the
 * number in each icon's slot through the services and compare it. Nothing is cached here: windows
 * are looked up by name on each call, and a missing one ends the work quietly.
 */
#include "client/uiscript/UIQuickSlotExtension.h"

#include <functional>
#include <string>

#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIQuickSlotGlobals.h"
#include "client/uiscript/UIWindowPoints.h"
#include "rules/units/CAbilObject.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

constexpr int32_t kNoQuickSlotGround = 0x80;
// A chat whose lower left corner is farther than this from the bar's location counts as moved
// away; at exactly 100 it still follows.
constexpr int32_t kChatFollowDistance = 100;

// Borrowed window pointers. FindQuickBar can leave them partly filled when it returns false, so
// use them only after true.
struct QuickBarButtons {
  XUI::CXUI_Wnd* bar = nullptr;
  XUI::CXUI_Wnd* open = nullptr;
  XUI::CXUI_Wnd* close = nullptr;
};

// "QuickInv" with both extension buttons; false on a ground without quick
// slots or when one is missing.
bool FindQuickBar(QuickBarButtons& found) {
  if ((UIScriptServices().GroundAttr() & kNoQuickSlotGround) != 0) return false;
  found.bar = XUI::CXUI_Manager::Instance().FindActive(L"QuickInv");
  XUI::CXUI_Wnd* background = found.bar != nullptr ? found.bar->GetControl(L"FRM_BG") : nullptr;
  if (background == nullptr) return false;
  found.open = background->GetControl(L"BTN_OPEN_EX_SLOT");
  found.close = background->GetControl(L"BTN_CLOSE_EX_SLOT");
  return found.open != nullptr && found.close != nullptr;
}

// The chat follows the bar: above the extension bar when that shows, or
// where "ChatOut" stands when the player moved it away from the bar.
void MoveChatWindows(XUI::CXUI_Wnd* bar, XUI::CXUI_Wnd* extension) {
  if (UIScriptServices().ChatLayoutHeld()) return;
  const UIRect base = UIScriptServices().DefaultChatRect();
  // The default position is shifted by how much the screen height differs from 768: at a height of
  // 1080, y grows by 312.
  POINT2 target(base.x, base.y + XUI::Globals().screenSize.y - 768);
  // Depends on the caller having set the extension's visibility already; called earlier, this
  // would place the chat for the previous state.
  if (extension->VIsVisible()) target.y -= extension->Height();
  bool keep = true;
  XUI::CXUI_Wnd* chat = XUI::CXUI_Manager::Instance().Call(L"ChatOut", false, L"");
  if (chat == nullptr) return;
  POINT3INT chatBottom = chat->Location();
  chatBottom.y += chat->Height();
  // With the bar at (0, 700), a chat at (0, 400) of height 200 ends at (0, 600) and follows. At
  // height 190 it ends 110 away, so its own lower left corner becomes the target and keep turns
  // false.
  if (PointDistance(bar->Location(), chatBottom) > kChatFollowDistance) {
    target = POINT2(chatBottom.x, chatBottom.y);
    keep = false;
  }
  UIScriptServices().LayOutChat(target, base.width, base.height, keep);
}

// The icons "QUICK<i>" its builder made beside it, with their mark.
void ForEachBarIcon(XUI::CXUI_Wnd* holder, const std::function<void(XUI::CXUI_Icon&)>& visit) {
  auto* builder = dynamic_cast<XUI::CXUI_Builder*>(holder->GetControl(L"BLD_QUICK"));
  if (builder == nullptr) return;
  // The copies are numbered from 0 to count - 1; a number without a window, or with one that is no
  // icon, is skipped.
  const int32_t count = builder->CopyCount();
  for (int32_t i = 0; i < count; ++i) {
    auto* icon = dynamic_cast<XUI::CXUI_Icon*>(holder->GetControl(L"QUICK" + std::to_wstring(i)));
    if (icon != nullptr) visit(*icon);
  }
}

// Both bars: the extension first when it is open, then the main bar.
void ForEachQuickIcon(const std::function<void(XUI::CXUI_Icon&)>& visit) {
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  if (XUI::CXUI_Wnd* extension = manager.FindActive(L"QuickInvEx")) ForEachBarIcon(extension, visit);
  XUI::CXUI_Wnd* bar = manager.FindActive(L"QuickInv");
  XUI::CXUI_Wnd* background = bar != nullptr ? bar->GetControl(L"FRM_BG") : nullptr;
  XUI::CXUI_Wnd* icons = background != nullptr ? background->GetControl(L"FRM_ICON") : nullptr;
  if (icons != nullptr) ForEachBarIcon(icons, visit);
}

// The number in the bar slot of the icon; false for an unreadable slot.
bool SlotNumber(const XUI::CXUI_Icon& icon, int32_t& number) {
  return UIScriptServices().QuickSlotNumber(static_cast<int32_t>(icon.IconInfo().key), number);
}

void ShowMark(XUI::CXUI_Icon& icon, bool shown) {
  if (XUI::CXUI_Wnd* mark = icon.GetControl(L"FRM_TOGGLE_IMG")) mark->VVisible(shown);
}

// A number without a skill definition counts as no job skill, so its mark is left alone.
bool IsJobSkillNo(int32_t skillNo) {
  const CAbilObject* definition = UIScriptServices().SkillDef(skillNo);
  return definition != nullptr && definition->GetAbil(12000) > 0;
}

}  // namespace

namespace UIQuickSlotExtension {

void Register(lua_State* L) {
  using lua_tinker::def;
  def(L, "CallQuickSlotEx", &CallQuickSlotEx);
  def(L, "ReCallQuickSlotEx", &ReCallQuickSlotEx);
  def(L, "SetJobSkillTogleState", &SetJobSkillTogleState);
  def(L, "TogleOffAllJobSkillQuicIcon", &TogleOffAllJobSkillQuicIcon);
}

void CallQuickSlotEx(bool toggle) {
  QuickBarButtons buttons;
  if (!FindQuickBar(buttons)) return;
  // Activated before the option is touched: if the window cannot be had, the saved option stays as
  // it was.
  XUI::CXUI_Wnd* extension = XUI::CXUI_Manager::Instance().Activate(L"QuickInvEx", false, L"");
  if (extension == nullptr) return;
  if (toggle) UIQuickSlotGlobals::SetExtendSlotView(!UIQuickSlotGlobals::GetExtendSlotView());
  // Read back rather than derived from toggle, since without an options store the flip has no
  // effect and the state reads as hidden.
  const bool shown = UIQuickSlotGlobals::GetExtendSlotView();
  extension->VVisible(shown);
  buttons.open->VVisible(!shown);
  buttons.close->VVisible(shown);
  MoveChatWindows(buttons.bar, extension);
}

void ReCallQuickSlotEx() {
  QuickBarButtons buttons;
  if (!FindQuickBar(buttons)) return;
  // With the option off the extension window is not even activated; only the buttons below are set
  // to the closed state.
  if (UIQuickSlotGlobals::GetExtendSlotView()) CallQuickSlotEx(false);
  const bool shown = UIQuickSlotGlobals::GetExtendSlotView();
  buttons.open->VVisible(!shown);
  buttons.close->VVisible(shown);
}

void SetJobSkillTogleState(int32_t skillNo, bool shown) {
  if (UIScriptServices().PlayerUnit() == nullptr) return;
  ForEachQuickIcon([skillNo, shown](XUI::CXUI_Icon& icon) {
    int32_t number = 0;
    // There is no stop at the first match, so a skill placed in several slots changes its mark in
    // all of them, on both bars.
    if (SlotNumber(icon, number) && number == skillNo) ShowMark(icon, shown);
  });
}

void TogleOffAllJobSkillQuicIcon() {
  if (UIScriptServices().PlayerUnit() == nullptr) return;
  ForEachQuickIcon([](XUI::CXUI_Icon& icon) {
    int32_t number = 0;
    if (SlotNumber(icon, number) && IsJobSkillNo(number)) ShowMark(icon, false);
  });
}

}  // namespace UIQuickSlotExtension
