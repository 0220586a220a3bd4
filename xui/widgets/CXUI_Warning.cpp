#include "xui/widgets/CXUI_Warning.h"

#include "xui/base/WndType.h"

namespace XUI {

CXUI_Warning::CXUI_Warning() {
  SetFontFlag(FontFlags() | FONT_CENTER);
  VRegistAttr(L"ALIVE_TIME_IGNORE_MOUSE_OVER", L"1");
}

int32_t CXUI_Warning::VType() const { return TYPE_WARNING; }

bool CXUI_Warning::VDisplay() {
  if (!VIsVisible()) return false;
  FireEvent(ON_DISPLAY);
  AlphaStep();
  DisplayText();
  VisitChildren([](CXUI_Wnd* child) {
    child->VDisplay();
    return false;
  });
  return true;
}

CXUI_Wnd* CXUI_Warning::VClone() {
  CXUI_Warning* copy = new CXUI_Warning;
  copy->CopyFrom(*this);
  return copy;
}

}  // namespace XUI
