#pragma once
// The shine-stone upgrade: numbered lines, each a making definition that
// turns so many of one stone into another item, the chosen line's detail
// window and its item-making request. A program-wide object
// (Kt::TSingleton).
#include <cstdint>
#include <string>
#include <unordered_map>

#include "client/features/item_processing/making/SShineStoneChange.h"

namespace XUI {
class CXUI_Wnd;
}

class QdShineStoneUpgrade {
 public:
  using CONT_CHANGE = std::unordered_map<int32_t, SShineStoneChange>;

  virtual ~QdShineStoneUpgrade() = default;

  void Clear() { m_iSelectedKey = -1; }
  // The definition's first material, and the first entry of its last
  // result group that has one; no line without the definition.
  void SetDefItemMakingNo(int32_t iKey, int32_t iMakingNo);
  void SelectItem(int32_t iKey);
  void DisplayTodoItem(XUI::CXUI_Wnd* pkIcon, int32_t iKey) const;
  void DisplayDetailItem(XUI::CXUI_Wnd* pkIcon, bool bSource) const;
  void MouseOver(XUI::CXUI_Wnd* pkWnd, int32_t iKey);
  void MouseOut() { m_kDetailText.clear(); }
  const std::wstring& GetDetailText() const { return m_kDetailText; }
  void SendReqUpgrade() const;

  const CONT_CHANGE& GetChangeTable() const { return m_kChangeTable; }
  int32_t GetSelectedKey() const { return m_iSelectedKey; }

 private:
  const SShineStoneChange* Find(int32_t iKey) const;

  CONT_CHANGE m_kChangeTable;
  int32_t m_iSelectedKey = -1;
  std::wstring m_kDetailText;
};
