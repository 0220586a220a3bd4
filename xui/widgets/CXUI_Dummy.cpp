#include "xui/widgets/CXUI_Dummy.h"

#include "base/util/Clock.h"
#include "platform/crt/Integer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/WndType.h"

namespace XUI {
namespace {

uint32_t& LastPress() {
  static uint32_t time = 0;
  return time;
}

}  // namespace

CXUI_Dummy*& CXUI_Dummy::Hovered() {
  static CXUI_Dummy* hovered = nullptr;
  return hovered;
}

CXUI_Dummy::CXUI_Dummy() { CXUI_Wnd::VRegistAttr(L"PASS_EVENT", L"1"); }

CXUI_Dummy::~CXUI_Dummy() {
  if (Hovered() == this) Hovered() = nullptr;
}

int32_t CXUI_Dummy::VType() const { return TYPE_DUMMY; }

void CXUI_Dummy::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Wnd::VRegistAttr(name, value);
  if (name == L"IS_CHILD_DISPLAY") showChildren_ = crt::_wtoi(value.c_str()) != 0;
}

void CXUI_Dummy::VRefresh() {
  CXUI_Wnd::VRegistAttr(L"USE_OFFSCREEN", L"0");
  CXUI_Wnd::VRegistAttr(L"PASS_EVENT", L"1");
  CXUI_Wnd::VRefresh();
}

bool CXUI_Dummy::VDisplay() {
  if (!VIsVisible()) return false;
  if (showChildren_) {
    VisitChildren([](CXUI_Wnd* child) {
      child->VDisplay();
      return false;
    });
  }
  return true;
}

bool CXUI_Dummy::VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) {
  if (!VIsVisible() || IsClosed() || !IsEnable()) {
    VSetMouseDown(false);
    return false;
  }
  if (VisitChildren([&](CXUI_Wnd* child) { return child->VPeekEvent(message, movement, code); })) return true;
  return VHandlePointer(message, movement, code);
}

bool CXUI_Dummy::VHandlePointer(int32_t message, POINT3INT movement, int32_t code) {
  CXUI_Globals& g = Globals();
  const bool inside = IsMouseOver();
  int32_t event = EVENT_NONE;
  if (message == MSG_BUTTON_DOWN && inside) {
    if (code == BUTTON_LEFT) {
      VSetMouseDown(true);
      const uint32_t now = Kt::TimeGetTime();
      if (g.IsDoubleClick(LastPress(), PressPosition(), now, false)) {
        event = ON_L_BTN_DBL_DOWN;
        LastPress() = 0;
        SetDoubleClick(true);
      } else {
        LastPress() = now;
        SetPressPosition(g.mousePos);
        event = ON_L_BTN_DOWN;
      }
    } else if (code == BUTTON_RIGHT) {
      event = ON_R_BTN_DOWN;
    }
  } else if (message == MSG_BUTTON_UP && inside) {
    if (code == BUTTON_LEFT) {
      VSetMouseDown(false);
      event = ON_L_BTN_UP;
    } else if (code == BUTTON_RIGHT) {
      event = ON_R_BTN_UP;
    }
  } else if (message == MSG_MOUSE_MOVE) {
    if (!inside) {
      if (Hovered() != this) return !PassEvent();
      VSetMouseDown(false);
      FireEvent(ON_MOUSE_OUT);
      Hovered() = nullptr;
      return false;
    }
    if (Hovered() != this) {
      if (Hovered() != nullptr) {
        Hovered()->FireEvent(ON_MOUSE_OUT);
        Hovered()->VSetMouseDown(false);
      }
      Hovered() = this;
      event = ON_MOUSE_OVER;
    }
    CXUI_Wnd* parent = Parent();
    if (IsMouseDown() && CanDrag() && parent != nullptr && parent->CanDrag()) {
      parent->VSetLocation3(parent->Location() + movement, true);
    }
    if (movement.z != 0) {
      SetCustomData(&movement.z, sizeof movement.z);
      event = movement.z > 0 ? ON_WHEEL_UP : ON_WHEEL_DOWN;
    }
  } else if (message != MSG_BUTTON_DOWN && message != MSG_BUTTON_UP) {
    return false;
  }
  FireEvent(event);
  return !PassEvent();
}

CXUI_Wnd* CXUI_Dummy::VClone() {
  CXUI_Dummy* copy = new CXUI_Dummy;
  copy->CopyFrom(*this);
  copy->showChildren_ = showChildren_;
  return copy;
}

}  // namespace XUI
