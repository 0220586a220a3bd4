/*
 * Works out how many additional bag slots the worn items open and lays a guide over the rows that
 * are still closed. UpdateExtendInvGuide finds the slot grid, passes its column count to
 * NoSourceWorn, and uses the returned slot count and text choice to show, size and place the guide
 * frame. Values come from UIExtendSlotMoves, and nothing is kept between calls, so a change of
 * worn items shows only after another call.
 */
#include "client/uiscript/UIExtendInvGuide.h"

#include <algorithm>

#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIExtendSlotMoves.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/QdBase_Item.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Builder.h"

namespace {

constexpr int32_t kMaxExtraSlots = 24;
constexpr int32_t kRowHeight = 44;
constexpr int32_t kGuideText = 265;
constexpr int32_t kNoSourceText = 268;

// A worn item that still counts: present and not past its use time.
bool WornItem(const SItemPos& position, QdBase_Item& item) {
  return UIScriptServices().InventoryItemAt(position, item) && !item.IsEmpty() && !item.IsUseTimeOver();
}

// The extra slots the worn sources open, at most 24; true when the player's
// inventory holds none of them. Without the player nothing is looked up.
bool NoSourceWorn(int32_t columns, int32_t& extra) {
  extra = 0;
  if (UIScriptServices().PlayerUnit() == nullptr || !UIScriptServices().HasInventory()) return false;
  bool found = false;
  QdBase_Item pet;
  if (WornItem(SItemPos(7, 26), pet)) {
    found = true;
    // The value is a number of rows, widened to 64 bits before multiplying. With 6 columns, 2 rows
    // give 12 slots and 5 rows give 30, which is cut to 24.
    const int64_t rows = UIExtendSlotMoves::PetExtendValue(pet);
    extra = static_cast<int32_t>(std::clamp<int64_t>(rows * columns, 0, kMaxExtraSlots));
  }
  for (const SItemPos& position : {SItemPos(11, 30), SItemPos(11, 10)}) {
    QdBase_Item item;
    const int64_t rows = WornItem(position, item) ? UIExtendSlotMoves::ItemExtendValue(item) : 0;
    if (rows <= 0) continue;
    found = true;
    extra = std::max(extra, static_cast<int32_t>(std::min<int64_t>(rows * columns, kMaxExtraSlots)));
  }
  return !found;
}

}  // namespace

void UpdateExtendInvGuide(XUI::CXUI_Wnd* window) {
  XUI::CXUI_Wnd* items = window != nullptr ? window->GetControl(L"SFRM_ITEM_BG") : nullptr;
  XUI::CXUI_Wnd* shadow = items != nullptr ? items->GetControl(L"SFRM_SDW") : nullptr;
  auto* builder = shadow != nullptr ? dynamic_cast<XUI::CXUI_Builder*>(shadow->GetControl(L"BLD_ICON_BG")) : nullptr;
  if (builder == nullptr) return;
  const int32_t columns = builder->CountX();
  int32_t extra = 0;
  const int32_t textNo = NoSourceWorn(columns, extra) ? kNoSourceText : kGuideText;
  XUI::CXUI_Wnd* guide = window->GetControl(L"SFRM_EXTENDINV_GUIDE");
  // The guide is looked up only after the slot count is known, because both its text and its
  // visibility depend on that count.
  if (guide == nullptr) return;
  guide->VVisible(extra != kMaxExtraSlots);
  if (!guide->VIsVisible()) return;
  guide->VSetText(TTW(textNo));
  int32_t height = items->Height();
  // Rows are rounded up: 12 slots in 6 columns take (12 + 5) / 6 = 2 rows, so the guide becomes 2
  // * 44 + 6 = 94 shorter than the item frame. The column test also keeps the division from
  // dividing by zero.
  if (extra > 0 && columns > 0) height -= (extra + columns - 1) / columns * kRowHeight + 6;
  guide->VSetSize(POINT2(guide->Width(), height), true);
  const POINT3INT at = items->Location();
  // The lower edges of guide and item frame are lined up, leaving the opened rows free at the top.
  // This reads the guide's height, so the resize has to come first.
  guide->VSetLocation3(at.x, at.y + items->Height() - guide->Height(), at.z, true);
  CallScript("UI_T_Y_ToCenter", lwUIWnd(guide));
}
