/*
 * Opens a drop list below a window and sizes it to its items. A caller constructs it, stops if
 * IsOpen() is false, adds the items and calls Place last, since the height comes from the items
 * added.
 */
#include "client/features/community/GuildDropList.h"

#include <algorithm>

#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

GuildDropList::GuildDropList(const wchar_t* formId, XUI::CXUI_Wnd* caller) {
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  m_pkAnchor = caller != nullptr ? caller->Parent() : nullptr;
  if (manager == nullptr || m_pkAnchor == nullptr) return;
  if (manager->FindOpen(formId) != nullptr) {
    manager->Close(formId);
    return;
  }
  m_pkForm = manager->Activate(formId, false, std::wstring());
  if (m_pkForm == nullptr) return;
  m_pkBorder = m_pkForm->GetControl(L"SFRM_BORDER");
  auto* list = dynamic_cast<XUI::CXUI_List*>(m_pkForm->GetControl(L"LST_ITEMS"));
  if (m_pkBorder == nullptr || list == nullptr) return;
  // Set after all the checks: a non-null list tells Add and Place that the anchor, the form and
  // the border exist too.
  m_pkList = list;
  m_pkList->ClearList();
}

void GuildDropList::Add(const std::wstring& text, const void* value, size_t size) {
  if (m_pkList == nullptr) return;
  XUI::tagListItem* item = m_pkList->AddItem(text, 0);
  if (item == nullptr || item->pWnd == nullptr) return;
  item->pWnd->VSetText(text);
  item->pWnd->SetCustomData(value, size);
  m_iItemHeight = item->pWnd->Height();
}

void GuildDropList::Place(int32_t maxRows) {
  if (m_pkList == nullptr) return;
  // With 5 items 20 high and maxRows 3 the list is 60 high, the form 66 and the border 68. The
  // height of the last item added stands for every row.
  const int32_t listHeight = m_iItemHeight * std::min(m_pkList->VGetItemCount(), maxRows);
  const POINT3INT at = m_pkAnchor->TotalLocation();
  m_pkForm->VSetLocation(at.x, at.y + m_pkAnchor->Height(), true);
  m_pkList->SetSize(m_pkList->Width(), listHeight, true);
  m_pkForm->SetSize(m_pkForm->Width(), listHeight + 6, true);
  // The border takes its size from the form, so the form is resized first.
  m_pkBorder->SetSize(m_pkForm->Width(), m_pkForm->Height() + 2, true);
}
