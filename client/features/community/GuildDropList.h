#pragma once
// A drop list of the guild windows: a form holding a border and a list,
// opened under the window that holds the clicked control, or closed when a
// click finds it open. Each item carries its value as custom data.
#include <cstddef>
#include <cstdint>
#include <string>

namespace XUI {
class CXUI_List;
class CXUI_Wnd;
}  // namespace XUI

class GuildDropList {
 public:
  // Nothing opens without the caller's parent, or when the form was open:
  // it is closed instead.
  GuildDropList(const wchar_t* formId, XUI::CXUI_Wnd* caller);
  bool IsOpen() const { return m_pkList != nullptr; }
  void Add(const std::wstring& text, const void* value, size_t size);
  // At most that many rows high, the form six pixels taller than the list
  // and its border two taller than the form.
  void Place(int32_t maxRows);

 private:
  XUI::CXUI_Wnd* m_pkAnchor = nullptr;
  XUI::CXUI_Wnd* m_pkForm = nullptr;
  XUI::CXUI_Wnd* m_pkBorder = nullptr;
  XUI::CXUI_List* m_pkList = nullptr;
  int32_t m_iItemHeight = 0;
};
