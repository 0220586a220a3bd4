/*
 * Looks up a list row's child control by name and sets its text when found.
 */
#include "client/features/party/PartyRowText.h"

#include "xui/base/CXUI_Wnd.h"

namespace PartyRows {

void SetChildText(XUI::CXUI_Wnd& kRow, const wchar_t* pcChild, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkChild = kRow.GetControl(pcChild)) pkChild->VSetText(kText);
}

}  // namespace PartyRows
