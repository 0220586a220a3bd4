#include "client/features/tooltips/ToolTipImages.h"

#include "xui/base/CXUI_Wnd.h"

void SetToolTipImages(XUI::CXUI_Wnd& window, int32_t /*imageNo*/) {
  XUI::CXUI_Wnd* picture = window.GetControl(L"ToolTip_Image");
  if (picture == nullptr) return;
  // The tooltip image table is not among the program's tables, so no
  // number finds a row.
  picture->VVisible(false);
  for (const wchar_t* id : {L"ToolTip_Image_Add01", L"ToolTip_Image_Add02", L"ToolTip_Image_Add03"}) {
    if (XUI::CXUI_Wnd* added = window.GetControl(id)) added->VVisible(false);
  }
}
