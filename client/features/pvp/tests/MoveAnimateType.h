#pragma once
// The move-animate window's layout element, known to the layout reader
// once per test program whichever test reads its layouts first.
#include "client/ui/QdMoveAnimateWnd.h"
#include "xui/manager/CXUI_Manager.h"

inline void RegisterMoveAnimateType() {
  static QdMoveAnimateWnd s_kPrototype;
  static const bool s_bRegistered =
      XUI::CXUI_Manager::Instance().RegistCustomType(L"FORM_MOVE_ANIMATE_WND", s_kPrototype);
  (void)s_bRegistered;
}
