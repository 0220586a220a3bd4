#pragma once
// One destination row of the transport tower's list: its name (perhaps
// behind a colour tag), the fare after the item and pet discounts, and
// whether the player has opened the ground and stands in it.
#include <cstdint>
#include <string>

#include "rules/tables/Records066To117.h"
#include "xui/widgets/CXUI_List2_Item.h"

namespace lwTransTower {

class QdTransPortListUI : public XUI::CXUI_List2_Item {
 public:
  explicit QdTransPortListUI(const Kt::GUID& key) : XUI::CXUI_List2_Item(key) {}

  // The ground number in the first 4 bytes, the destination in the next 2.
  static Kt::GUID MakeKey(uint32_t uiGroundNo, uint16_t usDestinationNo);
  // By display order, then by display name.
  static bool Less(const XUI::CXUI_List2_Item* pkFirst, const XUI::CXUI_List2_Item* pkSecond);

  // Fills the row window; missing controls are passed over.
  void Refresh() override;

  std::wstring& Name() { return m_kName; }
  const std::wstring& Name() const { return m_kName; }
  tagTblDefTable096& Entry() { return m_kEntry; }
  const tagTblDefTable096& Entry() const { return m_kEntry; }
  void SetOpened(bool bOpened) { m_bOpened = bOpened; }
  bool IsOpened() const { return m_bOpened; }
  void SetHere(bool bHere) { m_bHere = bHere; }
  bool IsHere() const { return m_bHere; }

 private:
  std::wstring m_kName;
  tagTblDefTable096 m_kEntry;
  bool m_bOpened = false;
  bool m_bHere = false;
};

}  // namespace lwTransTower
