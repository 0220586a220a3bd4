/*
 * Puts an inventory view into one of three states for a kind: open with its time line, a share
 * safe with the premium text, or covered with the expand button enabled. The open state is set
 * first and the other two alter it, so a call does not depend on what the last one left. The kind
 * then goes into the icons of the item area that the slot count and region select.
 */
#include "client/uiscript/UIInvIntercepter.h"

#include <string>

#include "base/text/ServiceRegion.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIQuickSlotGlobals.h"
#include "client/uiscript/UISafeViewLayout.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/premium/QdPremiumService.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

constexpr int32_t kSafeKind = 5;
constexpr int32_t kLockedText = 2902;
constexpr int32_t kLockedShareText = 2925;
constexpr int32_t kPremiumShareText = 64004;

// Picks the locked text and opens the premium branch: kind 16 gets text 2925, kind 5 gets 2902.
bool IsShareSafe(int32_t kind) { return kind >= 16 && kind <= 19; }

// The item icons of the view's item area show the kind.
void ShowKindOnIcons(XUI::CXUI_Wnd& window, int32_t kind) {
  int32_t slots = 0;
  UIScriptServices().InventorySlotCount(kind, slots);
  const bool big = UISafeViewLayout::UsesBigLayout(kind, slots, Kt::TextServiceRegion());
  XUI::CXUI_Wnd* area = window.GetControl(big ? L"SFRM_ITEM_BIG" : L"SFRM_ITEM_BG");
  auto* builder =
      area != nullptr ? dynamic_cast<XUI::CXUI_Builder*>(area->GetControl(L"BLD_INV_ICON")) : nullptr;
  if (builder == nullptr) return;
  for (int32_t i = 0; i < builder->CopyCount(); ++i) {
    auto* icon = dynamic_cast<XUI::CXUI_Icon*>(area->GetControl(L"ICON_ITEM" + std::to_wstring(i)));
    if (icon == nullptr) return;
    // The record is read whole and written back, so only its group changes.
    XUI::tagIconRecord record = icon->IconInfo();
    record.group = kind;
    icon->SetIconInfo(record);
  }
}

}  // namespace

void UpdateInvIntercepter(XUI::CXUI_Wnd* window, int32_t kind) {
  if (window == nullptr) return;
  window->SetCustomData(&kind, sizeof kind);
  CUnit* player = UIScriptServices().PlayerUnit();
  if (player == nullptr || !UIScriptServices().HasInventory()) return;
  XUI::CXUI_Wnd* time = window->GetControl(L"FRM_TIME");
  XUI::CXUI_Wnd* cover = window->GetControl(L"SFRM_INTERCEPTER");
  XUI::CXUI_Wnd* text = window->GetControl(L"FRM_INTERCEPT_TEXT");
  XUI::CXUI_Wnd* expand = window->GetControl(L"BTN_EXPAND");
  if (time == nullptr || cover == nullptr || text == nullptr || expand == nullptr) return;
  expand->SetCustomData(&kind, sizeof kind);
  time->VVisible(true);
  expand->SetEnable(false);
  cover->VVisible(false);
  text->VVisible(false);
  text->VSetText(TTW(IsShareSafe(kind) ? kLockedShareText : kLockedText));
  UIQuickSlotGlobals::DrawInvRemainTime(lwUIWnd(time), false);
  // The premium case is tested first, so such a share safe is not covered even when its page is
  // unusable; its expand button stays disabled. The safe, kind 5, is not covered in either branch.
  if (IsShareSafe(kind) && IsPremiumShareRentalSafe(kind, player)) {
    time->VVisible(false);
    text->VVisible(true);
    text->VSetText(TTW(kPremiumShareText));
  } else if (kind != kSafeKind && !UIScriptServices().InventoryPageUsable(kind)) {
    time->VVisible(false);
    expand->SetEnable(true);
    cover->VVisible(true);
    text->VVisible(true);
  }
  ShowKindOnIcons(*window, kind);
}
