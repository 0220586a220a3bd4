#pragma once
// The slot windows of the bag and safe views: numbered slot frames shown up
// to a slot count, the guide over the slots a page could still be extended
// by, and the relative or absolute moves the view layouts make.
#include <cstdint>
#include <string>

namespace XUI {
class CXUI_Wnd;
}

namespace UIInventorySlots {

// The children prefix0 .. prefix(built - 1) of the parent: shown below the
// count, hidden from it. The bottom (y + height) of the last one shown; 0
// when none was, or at once when a child is missing.
int32_t ShowSlotWindows(XUI::CXUI_Wnd* parent, const std::wstring& prefix, int32_t count, int32_t built);
// Text 406131 with "#TYPE#" naming the kind: the bag's name for bags 1 to
// 4, the safe's page for the safe and its rental pages; left in place for
// other kinds.
std::wstring ExtendText(int32_t kind);
// Shows the slot frames first .. first + count - 1 and lays the parent's
// "SFRM_EXTENDINV_GUIDE" over them (hidden for count 0), its "BTN_EXTEND"
// naming the kind and holding it. The bottom of the last frame shown; 0 for
// count 0 or a missing frame.
int32_t ShowExtendInvGuide(XUI::CXUI_Wnd* parent, const std::wstring& prefix, int32_t kind, int32_t first,
                           int32_t count);
// Relative: adds to the location (size). Absolute: sets it, a 0 keeping
// that coordinate. A null window is left alone; the window is notified.
void OffsetOrSetLocation(XUI::CXUI_Wnd* window, int32_t x, int32_t y, bool absolute);
void ResizeOrSetSize(XUI::CXUI_Wnd* window, int32_t width, int32_t height, bool absolute);

}  // namespace UIInventorySlots
