/*
 * Builds a popup list in a fixed order: the constructor finds and empties the list, AddRow fills
 * it, and Place comes last because it sizes everything from the row count and the row height kept
 * by then. Without a list, AddRow and Place do nothing.
 */
#include "client/features/housing/HomeDropDown.h"

#include "client/features/housing/HomeWindows.h"
#include "xui/widgets/CXUI_List.h"

HomeDropDown::HomeDropDown(const wchar_t* pcPopupId) : m_pkPopup(ActivateHomeWindow(pcPopupId)) {
  m_pkList = m_pkPopup != nullptr ? dynamic_cast<XUI::CXUI_List*>(m_pkPopup->GetControl(L"LST_DROP")) : nullptr;
  if (m_pkList != nullptr) m_pkList->ClearList();
}

void HomeDropDown::AddRow(const std::wstring& kText, const void* pvValue, size_t uiSize) {
  XUI::tagListItem* pkItem = m_pkList != nullptr ? m_pkList->AddItem(kText, 0) : nullptr;
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return;
  pkItem->pWnd->VSetText(kText);
  pkItem->pWnd->SetCustomData(pvValue, uiSize);
  // Each row overwrites the height, so the last one added stands for all.
  m_iRowHeight = pkItem->pWnd->Height();
}

void HomeDropDown::Place(XUI::CXUI_Wnd* pkClicked) {
  // A list implies a popup, since the constructor finds the one through the other; m_pkPopup needs
  // no check below.
  if (m_pkList == nullptr) return;
  XUI::CXUI_Wnd* pkAnchor = pkClicked != nullptr ? pkClicked->Parent() : nullptr;
  if (pkAnchor != nullptr) {
    const POINT3INT kAt = pkAnchor->TotalLocation();
    m_pkPopup->VSetLocation(kAt.x, kAt.y + pkAnchor->Height(), true);
  }
  // Four rows 20 high give 80 for the list and the popup and 84 for the border.
  const int32_t iListHeight = m_pkList->VGetItemCount() * m_iRowHeight;
  m_pkList->SetSize(m_pkList->Width(), iListHeight, true);
  m_pkPopup->SetSize(m_pkPopup->Width(), iListHeight, true);
  if (XUI::CXUI_Wnd* pkBorder = m_pkPopup->GetControl(L"SFRM_BORDER")) {
    pkBorder->SetSize(pkBorder->Width(), iListHeight + 4, true);
  }
}
