/*
 * Holds one icon record and turns mouse presses and releases into click events for scripts.
 * VPeekEvent offers input to the children first, then works on the record: a left press copies it
 * to the shared pickedIcon, and a release over an icon empties that again. Input that is neither
 * handled nor fired goes on to HandleInput.
 */
#include "xui/widgets/CXUI_Icon.h"

#include "base/util/Clock.h"
#include "platform/crt/Integer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/WndType.h"

namespace XUI {
namespace {

// One last-click time for all icons.
uint32_t& IconClickTime() {
  static uint32_t time = 0;
  return time;
}

}  // namespace

int32_t CXUI_Icon::VType() const { return TYPE_ICON; }

void CXUI_Icon::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Wnd::VRegistAttr(name, value);
  const int32_t number = crt::_wtoi(value.c_str());
  if (name == L"ICON_GRP") record_.group = number;
  if (name == L"ICON_KEY") record_.key = static_cast<uint32_t>(number);
  if (name == L"ICON_STATIC" && number != 0) static_ = true;
}

bool CXUI_Icon::SetIconInfo(const IconRecord& record) {
  const bool changed = record.icon != record_.icon;
  record_ = record;
  // The whole record is stored either way, but the offscreen image is invalidated only when the
  // icon itself differs.
  if (changed && UseOffscreen()) SetInvalidate(true);
  return true;
}

bool CXUI_Icon::VDisplay() { return CXUI_Wnd::VDisplay() && record_.icon != 0; }

bool CXUI_Icon::VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) {
  if (!VIsVisible() || IsClosed() || !IsEnable()) return false;
  if (VisitChildren([&](CXUI_Wnd* child) { return child->VPeekEvent(message, movement, code); })) return true;
  CXUI_Globals& g = Globals();
  int32_t event = EVENT_NONE;
  bool handled = false;
  const bool inside = IsMouseOver();
  if (message == MSG_BUTTON_DOWN && inside) {
    g.mouseOver = this;
    if (code == BUTTON_LEFT) {
      VSetMouseDown(true);
      VFocus(this);
      const uint32_t now = Kt::TimeGetTime();
      if (g.IsDoubleClick(IconClickTime(), PressPosition(), now)) {
        event = ON_L_BTN_DBL_DOWN;
        // Clearing the time keeps a third quick press from being paired with the first one.
        IconClickTime() = 0;
      } else {
        IconClickTime() = now;
        // A static icon still fires its events but can't be picked up.
        if (!static_) g.pickedIcon = record_;
        event = ON_L_BTN_DOWN;
        SetPressPosition(g.mousePos);
      }
    } else if (code == BUTTON_RIGHT) {
      event = ON_R_BTN_DOWN;
    }
    handled = true;
  } else if (message == MSG_BUTTON_UP && inside) {
    if (code == BUTTON_LEFT) {
      VSetMouseDown(false);
      event = ON_L_BTN_UP;
    } else if (code == BUTTON_RIGHT) {
      event = ON_R_BTN_UP;
    }
    handled = true;
  }
  const bool fired = FireEvent(event);
  // Emptied after the event has fired, so the release script can still read what was dropped. The
  // right button empties it too.
  if (message == MSG_BUTTON_UP && handled) g.pickedIcon = tagIconRecord();
  if (!handled && !fired) return HandleInput(message, movement, code);
  return !PassEvent();
}

CXUI_Wnd* CXUI_Icon::VClone() {
  CXUI_Icon* copy = new CXUI_Icon;
  copy->CopyFrom(*this);
  copy->static_ = static_;
  copy->record_ = record_;
  return copy;
}

}  // namespace XUI
