/*
 * Collects the list's item pointers once, at construction; Next hands them out in order and
 * DropRest deletes those not handed out.
 */
#include "client/features/community/ReusedListRows.h"

#include <string>

#include "xui/widgets/CXUI_List.h"

ReusedListRows::ReusedListRows(XUI::CXUI_List& kList) : m_kList(kList) {
  for (XUI::tagListItem* pkItem = kList.FirstItem(); pkItem != nullptr; pkItem = kList.NextItem(pkItem)) {
    m_kItems.push_back(pkItem);
  }
}

XUI::tagListItem* ReusedListRows::Next() {
  if (m_uiUsed < m_kItems.size()) return m_kItems[m_uiUsed++];
  // A row added here is not entered in m_kItems, so DropRest leaves it alone.
  return m_kList.AddItem(std::wstring(), 0);
}

void ReusedListRows::DropRest() {
  for (size_t i = m_uiUsed; i < m_kItems.size(); ++i) m_kList.DeleteItem(m_kItems[i]);
  // After this a second DropRest deletes nothing, and Next adds rows instead of returning deleted
  // ones.
  m_uiUsed = m_kItems.size();
}
