#pragma once
// A gacha window's items tried on the cash shop's preview character: one
// entry a place, the later item replacing the earlier, worn again in order
// after every change.
#include <cstdint>
#include <vector>

#include "client/features/trade/tagCashShopPreviewEntry.h"

class QdGachaPages;
struct tagGambleItem;
namespace XUI {
class CXUI_Wnd;
}

class QdGachaPreview {
 public:
  // False, with a warning line when there is a player, for an item the
  // player cannot wear.
  bool PreviewItem(const tagGambleItem& kItem);
  // The item an item cell holds; false for a cell without one.
  bool PreviewCell(const XUI::CXUI_Wnd* pkCell);
  // Cleared first; false for a group the pages lack, or at the first item
  // refused, those before it worn.
  bool PreviewRareGroup(const QdGachaPages& kPages, int32_t iGroup);
  void Clear();
  // The first entry of the item taken off; false for none.
  bool RemoveItem(int32_t iItemNo);
  // Every entry worn in order and the preview icons drawn again.
  void PutOn() const;
  const std::vector<tagCashShopPreviewEntry>& Entries() const { return m_kEntries; }

 private:
  std::vector<tagCashShopPreviewEntry> m_kEntries;
};
