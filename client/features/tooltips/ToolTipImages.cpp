#include "client/features/tooltips/ToolTipImages.h"

#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

void SetToolTipImages(XUI::CXUI_Wnd& window, int32_t /*imageNo*/) {
  XUI::CXUI_Wnd* picture = window.GetControl(L"ToolTip_Image");
  if (picture == nullptr) return;
  // The tooltip image table is described, but the table dump holds it at no
  // known place, so no number finds a row.
  picture->VVisible(false);
  for (const wchar_t* id : {L"ToolTip_Image_Add01", L"ToolTip_Image_Add02", L"ToolTip_Image_Add03"}) {
    if (XUI::CXUI_Wnd* added = window.GetControl(id)) added->VVisible(false);
  }
}

void OpenPicturedToolTip(const wchar_t* formId, int32_t imageNo, const std::wstring& text, const POINT2& position) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Activate(formId, false, L"");
  if (window == nullptr) return;
  SetToolTipImages(*window, imageNo);
  window->VSetText(text);
  window->VSetLocation(position, true);
  window->VVisible(true);
  const int32_t none = 0;
  window->SetCustomData(&none, sizeof(none));
}
