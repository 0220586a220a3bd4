/*
 * Shows numbered slot frames and reports where the last shown one ends, so that a caller can fit
 * its backgrounds to them. The extend guide is stretched over a run of such frames and gets a
 * centred button that carries the kind. The move and resize helpers accept null, so callers can
 * pass a child lookup straight in.
 */
#include "client/uiscript/UIInventorySlots.h"

#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

int32_t Bottom(XUI::CXUI_Wnd* window) { return window->Location().y + window->Height(); }

}  // namespace

namespace UIInventorySlots {

std::wstring ExtendText(int32_t kind) {
  std::wstring text = TTW(406131);
  std::wstring name;
  if (kind >= 1 && kind <= 4) {
    name = TTW(406133 + kind);
  } else if (kind == 5 || (kind >= 12 && kind <= 14)) {
    // The safe is page 1 and kinds 12 to 14 follow it: 12 gives 2, 14 gives 4.
    name = TTW(406138) + std::to_wstring(kind == 5 ? 1 : kind - 10);
  } else {
    return text;
  }
  std::wstring replaced;
  ReplaceAll(text, L"#TYPE#", name, replaced);
  return replaced;
}

int32_t ShowSlotWindows(XUI::CXUI_Wnd* parent, const std::wstring& prefix, int32_t count, int32_t built) {
  if (parent == nullptr) return 0;
  int32_t bottom = 0;
  for (int32_t i = 0; i < built; ++i) {
    XUI::CXUI_Wnd* slot = parent->GetControl(prefix + std::to_wstring(i));
    if (slot == nullptr) return 0;
    slot->VVisible(i < count);
    // Overwritten by each shown slot, so the highest index decides: with count 10 and 40 built,
    // slot 9 gives the bottom and slots 10 to 39 are hidden.
    if (i < count) bottom = Bottom(slot);
  }
  return bottom;
}

int32_t ShowExtendInvGuide(XUI::CXUI_Wnd* parent, const std::wstring& prefix, int32_t kind, int32_t first,
                           int32_t count) {
  if (parent == nullptr) return 0;
  int32_t top = 0;
  int32_t bottom = 0;
  for (int32_t i = first; i < first + count; ++i) {
    XUI::CXUI_Wnd* slot = parent->GetControl(prefix + std::to_wstring(i));
    if (slot == nullptr) return 0;
    slot->VVisible(true);
    if (i == first) top = slot->Location().y;
    bottom = Bottom(slot);
  }
  XUI::CXUI_Wnd* guide = parent->GetControl(L"SFRM_EXTENDINV_GUIDE");
  if (guide == nullptr) return bottom;
  guide->VVisible(count != 0);
  // The guide spans from the first frame's top to the last one's bottom: 300 and 390 give a height
  // of 90. Sizing comes before the button is centred, which reads the new height.
  guide->VSetSize(POINT2(guide->Width(), bottom - top), true);
  guide->VSetLocation(guide->Location().x, top, true);
  XUI::CXUI_Wnd* button = guide->GetControl(L"BTN_EXTEND");
  if (button == nullptr) return bottom;
  button->VSetText(ExtendText(kind));
  button->SetCustomData(&kind, sizeof kind);
  button->VSetLocation(static_cast<int32_t>((guide->Width() - button->Width()) * 0.5),
                       static_cast<int32_t>((guide->Height() - button->Height()) * 0.5), true);
  return bottom;
}

void OffsetOrSetLocation(XUI::CXUI_Wnd* window, int32_t x, int32_t y, bool absolute) {
  if (window == nullptr) return;
  const POINT3INT at = window->Location();
  if (absolute) {
    // From (10, 20), the pair (0, 50) gives (10, 50) here and (10, 70) in the relative branch.
    window->VSetLocation(x != 0 ? x : at.x, y != 0 ? y : at.y, true);
  } else {
    window->VSetLocation(at.x + x, at.y + y, true);
  }
}

void ResizeOrSetSize(XUI::CXUI_Wnd* window, int32_t width, int32_t height, bool absolute) {
  if (window == nullptr) return;
  const POINT2 size = window->VGetSize();
  if (absolute) {
    window->VSetSize(POINT2(width != 0 ? width : size.x, height != 0 ? height : size.y), true);
  } else {
    window->VSetSize(POINT2(size.x + width, size.y + height), true);
  }
}

}  // namespace UIInventorySlots
