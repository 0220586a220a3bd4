#pragma once
// A list drawn again in place: its items are reused in order, new ones
// added past their end, and those left unused deleted at the end.
#include <cstddef>
#include <vector>

namespace XUI {
class CXUI_List;
struct tagListItem;
}  // namespace XUI

class ReusedListRows {
 public:
  explicit ReusedListRows(XUI::CXUI_List& kList);

  // The next row; null when the list could not add one.
  XUI::tagListItem* Next();
  void DropRest();

 private:
  XUI::CXUI_List& m_kList;
  std::vector<XUI::tagListItem*> m_kItems;
  size_t m_uiUsed = 0;
};
