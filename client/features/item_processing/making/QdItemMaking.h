#pragma once
// The item making: the window's chosen making definition, the materials
// dropped into it and the result group on show, its short request, and the
// one result packet (14503) for every item-making request, shown by the
// window of the mixer kind its kind bits name. A program-wide object
// (Kt::TSingleton).
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "client/features/item_processing/making/SMakingSlot.h"
#include "rules/items/CItemMakingDefMgr.h"

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}
class QdItemMaking {
 public:
  using CONT_SLOT = std::map<int32_t, SMakingSlot>;

  static constexpr uint32_t kCreatorKind = 0x40;
  static constexpr uint32_t kCardKind = 0x200;

  // One made item shows its success; none the failure of the kind; more
  // than one nothing.
  void RecvResult(Kt::Stream& kPacket);

  void Clear();
  // Clears, then takes the definition; false (nothing chosen) when it or a
  // row it names is missing.
  bool SelectMaking(int32_t iMakingNo);
  // The item at the position into the slot, which becomes the current
  // source; a position without an item empties the slot.
  bool DropMaterial(const SItemPos& kPos, int32_t iSlot);
  // The current source's count; false for 0, without a source or above the
  // pieces it holds.
  bool SetItemCount(int32_t iCount);
  void ClearItemCount() { m_oCurrentSource.reset(); }
  void SelectResultGroup(int32_t iGroup);
  int32_t GetNeedMoney() const { return m_iMakingNo != 0 ? m_kRecipe.Cost() : 0; }
  // The count and icon of the source (result) entry keyed by the icon's
  // build index; nothing for another window, no entry, a count of 0 or a
  // dropped item no longer lying where it was dropped.
  void DisplaySrcItem(XUI::CXUI_Wnd* pkIcon) const { DisplayEntry(pkIcon, m_kSources); }
  void DisplayDestItem(XUI::CXUI_Wnd* pkIcon) const { DisplayEntry(pkIcon, m_kResults); }
  // The item of the source (result) entry keyed by the icon's key; null for
  // a window that is no icon or a key without an entry.
  const QdBase_Item* GetSrcItem(const XUI::CXUI_Wnd* pkIcon) const { return EntryItem(pkIcon, m_kSources); }
  const QdBase_Item* GetDestItem(const XUI::CXUI_Wnd* pkIcon) const { return EntryItem(pkIcon, m_kResults); }
  // The short form of the request; refused without a chosen definition or
  // money for its cost.
  void MakingItem() const;

  int32_t GetMakingNo() const { return m_iMakingNo; }
  const SItemMakingInfo& GetRecipe() const { return m_kRecipe; }
  const CONT_SLOT& GetSources() const { return m_kSources; }
  const CONT_SLOT& GetResults() const { return m_kResults; }
  int32_t GetResultGroup() const { return m_iResultGroup; }

 private:
  // The list is read as one unit: a count above 0x7FFFFFFF, fewer bytes
  // than 31 per entry or an entry that does not read leaves it empty.
  static std::vector<QdBase_Item> ReadResultItems(Kt::Stream& kPacket);
  static void ShowSuccess(const QdBase_Item& kItem, uint32_t uKindBits);
  static void ShowFailure(uint32_t uKindBits);
  static void DisplayEntry(XUI::CXUI_Wnd* pkIcon, const CONT_SLOT& kTable);
  static const QdBase_Item* EntryItem(const XUI::CXUI_Wnd* pkIcon, const CONT_SLOT& kTable);

  int32_t m_iMakingNo = 0;
  SItemMakingInfo m_kRecipe;
  CONT_SLOT m_kSources;
  CONT_SLOT m_kResults;
  // The key of the current source in the source table.
  std::optional<int32_t> m_oCurrentSource;
  int32_t m_iResultGroup = 0;
};
