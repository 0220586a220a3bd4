/*
 * Fits an inventory window to the slot count of the page it shows. SafeViewLayout chooses the
 * small or the big frame, shows as many slot windows as the page has, adds locked ones where they
 * are offered, and passes the resulting height to PlaceBelowSlots, which restacks everything
 * beneath. Widths are changed by a difference that is nonzero only when the frame switches, so
 * laying out the same page again does not widen the window further.
 */
#include "client/uiscript/UISafeViewLayout.h"

#include <algorithm>

#include "base/text/ServiceRegion.h"
#include "client/ui/Qd2DString.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIInventorySlots.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Builder.h"

namespace {

using UIInventorySlots::OffsetOrSetLocation;
using UIInventorySlots::ResizeOrSetSize;

// Passed as the last argument of the size and location helpers: absolute sets a value, relative
// adds to the present one.
constexpr bool kAbsolute = true;
constexpr bool kRelative = false;
// Locked slots shown beyond a page's own, at most.
constexpr int32_t kMaxLockedSlots = 24;

// The same kinds that the safe view's groups map to; 15 is not among them.
bool IsSafePage(int32_t kind) { return kind == 5 || (kind >= 12 && kind <= 14) || (kind >= 16 && kind <= 19); }

bool IsBigLayoutRegion(int32_t region) {
  switch (region) {
    case 1: case 3: case 4: case 6: case 7: case 8: case 9: case 10: case 11: case 13: case 15: case 25: case 63:
      return true;
    default:
      return false;
  }
}

bool ShowsLockedSlots(int32_t region) { return region == 4 || region == 7 || region == 13 || region == 15; }

// The slots a page could still gain, shown locked: the rental pages that
// are usable and the extension page, in a few regions.
int32_t LockedSlots(int32_t kind, int32_t slots, int32_t cells, int32_t region) {
  // Cells are the slot windows the builder made, so a page that fills them has no room for locked
  // ones.
  if (slots >= cells || !ShowsLockedSlots(region)) return 0;
  const bool offered = kind == 15 || (kind >= 12 && kind <= 14 && UIScriptServices().InventoryPageUsable(kind));
  // With 60 cells, 40 slots give 20 locked ones; 20 slots would give 40 and are cut to 24.
  return offered ? std::min(cells - slots, kMaxLockedSlots) : 0;
}

// Everything below the slots follows their height and the frame's width
// change.
void PlaceBelowSlots(XUI::CXUI_Wnd* window, XUI::CXUI_Wnd* background, XUI::CXUI_Wnd* slotBackground,
                     int32_t height, int32_t dx) {
  XUI::CXUI_Wnd* title = window->GetControl(L"FRM_TITLE");
  ResizeOrSetSize(title, dx, 0, kRelative);
  ResizeOrSetSize(window, dx, 0, kRelative);
  if (title != nullptr) OffsetOrSetLocation(title->GetControl(L"SFRM_BTN_BG"), dx, 0, kRelative);
  // For a slot height of 200 the background becomes 302 high and the slot background 206.
  ResizeOrSetSize(background, 0, height + 102, kAbsolute);
  ResizeOrSetSize(slotBackground, 0, height + 6, kAbsolute);
  ResizeOrSetSize(slotBackground->GetControl(L"SFRM_BG_SD"), 0, slotBackground->Height(), kAbsolute);
  // Read after the resize above, since the rows below hang on the new height: a slot background at
  // y 40 and 206 high puts this row at 249.
  const int32_t timeY = slotBackground->Location().y + slotBackground->Height() + 3;
  OffsetOrSetLocation(background->GetControl(L"SFRM_TIME"), 0, timeY, kAbsolute);
  XUI::CXUI_Wnd* time = window->GetControl(L"FRM_TIME");
  OffsetOrSetLocation(time, 0, timeY + 3, kAbsolute);
  ResizeOrSetSize(time, dx, 0, kRelative);
  if (time != nullptr) time->SetTextPos(POINT2(time->TextPos().x + dx, time->TextPos().y));
  // Without the time window the row falls back to the position that window would have been given.
  const int32_t rowY = time != nullptr ? time->Location().y : timeY + 3;
  if (XUI::CXUI_Wnd* intercept = window->GetControl(L"FRM_INTERCEPT_TEXT")) {
    ResizeOrSetSize(intercept, dx, 0, kRelative);
    OffsetOrSetLocation(intercept, 0, rowY, kAbsolute);
    // Centred anew, because the width has just changed by dx.
    intercept->SetTextPos(POINT2(intercept->Width() / 2, intercept->TextPos().y));
  }
  XUI::CXUI_Wnd* expand = window->GetControl(L"BTN_EXPAND");
  OffsetOrSetLocation(expand, dx, 0, kRelative);
  OffsetOrSetLocation(expand, 0, rowY + 2, kAbsolute);
  if (XUI::CXUI_Wnd* interceptor = window->GetControl(L"SFRM_INTERCEPTER")) {
    // Covers the slot area, with its text centred in height: 206 high with text of 14 gives y 96.
    interceptor->VSetSize(slotBackground->VGetSize(), true);
    const int32_t textHeight = Qd2DString::CalcTextSize(interceptor->StyleText(), -1, false).y;
    interceptor->SetTextPos(POINT2(interceptor->Width() / 2, interceptor->Height() / 2 - textHeight / 2));
  }
  // Comes last, as the window's height is taken from the final place of the time row plus a margin
  // of 12.
  if (time != nullptr) ResizeOrSetSize(window, 0, time->Location().y + time->Height() + 12, kAbsolute);
}

}  // namespace

namespace UISafeViewLayout {

bool UsesBigLayout(int32_t kind, int32_t slots, int32_t region) {
  // The region decides only for pages outside the safe. Safe pages, and other pages in regions not
  // listed, go by the count: 36 slots stay small, 37 turn big.
  if (!IsSafePage(kind) && IsBigLayoutRegion(region)) return true;
  return slots >= 37;
}

void SafeViewLayout(XUI::CXUI_Wnd* window, int32_t kind) {
  int32_t slots = 0;
  QdUIScriptServices& services = UIScriptServices();
  if (window == nullptr || services.PlayerUnit() == nullptr || !services.InventorySlotCount(kind, slots)) return;
  XUI::CXUI_Wnd* small = window->GetControl(L"SFRM_ITEM_BG");
  XUI::CXUI_Wnd* big = window->GetControl(L"SFRM_ITEM_BIG");
  if (small == nullptr || big == nullptr) return;
  const int32_t region = Kt::TextServiceRegion();
  // Must be noted before the switch below, or a change of frame could not be detected.
  const bool smallBefore = small->VIsVisible();
  small->VVisible(!UsesBigLayout(kind, slots, region));
  big->VVisible(!small->VIsVisible());
  XUI::CXUI_Wnd* frame = small->VIsVisible() ? small : big;
  const int32_t widthChange = big->Width() - small->Width();
  // With frames 300 and 420 wide, going from small to big gives 120, going back gives -120, and
  // keeping the frame gives 0.
  const int32_t dx = smallBefore == small->VIsVisible() ? 0 : (smallBefore ? widthChange : -widthChange);

  auto* builder = dynamic_cast<XUI::CXUI_Builder*>(frame->GetControl(L"BLD_INV_ICON"));
  XUI::CXUI_Wnd* background = frame->GetControl(L"FRM_BG");
  XUI::CXUI_Wnd* slotBackground = background != nullptr ? background->GetControl(L"SFRM_BG") : nullptr;
  if (builder == nullptr || slotBackground == nullptr) return;
  const int32_t cells = builder->CopyCount();
  // Slot backgrounds and item icons are separate sets of windows, so both are shown for the same
  // count; the height comes from the backgrounds.
  int32_t height = UIInventorySlots::ShowSlotWindows(slotBackground, L"SFRM_ICON_BG", slots, cells);
  UIInventorySlots::ShowSlotWindows(frame, L"ICON_ITEM", slots, cells);
  const int32_t locked = LockedSlots(kind, slots, cells, region);
  const int32_t lockedBottom = UIInventorySlots::ShowExtendInvGuide(slotBackground, L"SFRM_ICON_BG", kind, slots, locked);
  // Locked slots reach below the page's own, so their bottom replaces the height; 0 leaves it as
  // it was.
  if (lockedBottom != 0) height = lockedBottom;
  PlaceBelowSlots(window, background, slotBackground, height, dx);
}

}  // namespace UISafeViewLayout
