#pragma once
// The housing windows' drop-downs: a popup whose list "LST_DROP" gets one
// row per choice, each row carrying its value as custom data, placed under
// the clicked control's parent and sized to its rows.
#include <cstddef>
#include <cstdint>
#include <string>

namespace XUI {
class CXUI_List;
class CXUI_Wnd;
}  // namespace XUI

class HomeDropDown {
 public:
  // Activates the popup and empties its list; IsOpen is false when either
  // is missing.
  explicit HomeDropDown(const wchar_t* pcPopupId);
  bool IsOpen() const { return m_pkList != nullptr; }
  void AddRow(const std::wstring& kText, const void* pvValue, size_t uiSize);
  // Under the clicked control's parent; the list and the popup as high as
  // the rows, the border 4 higher.
  void Place(XUI::CXUI_Wnd* pkClicked);

 private:
  XUI::CXUI_Wnd* m_pkPopup = nullptr;
  XUI::CXUI_List* m_pkList = nullptr;
  int32_t m_iRowHeight = 0;
};
