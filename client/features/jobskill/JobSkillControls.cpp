/*
 * Finds the active crafting window and shows or hides controls by name; a missing control is
 * skipped, but pkParent must not be null.
 */
#include "client/features/jobskill/JobSkillControls.h"

#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

XUI::CXUI_Wnd* ActiveJobSkillCreateWindow() {
  return XUI::CXUI_Manager::Instance().FindActive(L"SFRM_JL3_ITEM_CREATE");
}

void ShowJobSkillControl(XUI::CXUI_Wnd* pkParent, const wchar_t* pwcID, bool bShow) {
  if (XUI::CXUI_Wnd* pkControl = pkParent->GetControl(pwcID)) pkControl->VVisible(bShow);
}
