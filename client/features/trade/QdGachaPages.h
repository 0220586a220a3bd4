#pragma once
// A gacha window's paged item lists: the pages of one part of the gamble
// machine, grouped four to a bundle on the page bar, and the pages of its
// rare groups' pictures.
#include <cstdint>
#include <list>
#include <map>
#include <utility>
#include <vector>

#include "client/features/trade/SGachaPagesLook.h"
#include "rules/items/GambleRecords.h"

class CUnit;
namespace XUI {
class CXUI_Wnd;
}

class QdGachaPages {
 public:
  static constexpr int32_t kPagesPerBundle = 4;
  using CONT_PART = std::map<uint8_t, std::vector<tagGambleItem>>;
  using CONT_RARE_GROUP = std::map<int32_t, tagGambleBundle>;

  explicit QdGachaPages(SGachaPagesLook kLook) : m_kLook(std::move(kLook)) {}

  void SetTables(CONT_PART kParts, CONT_RARE_GROUP kRareGroups);
  // The gamble machine's parts for the player's class group and its rare groups.
  void CopyMachineTables(const CUnit& kPlayer);
  void Reset();
  // False for a part the table lacks.
  bool BuildPart(uint8_t byPart);
  bool ShowItemPage(int32_t iPage);
  bool NextItemPage();
  bool PrevItemPage();
  bool ShowBundle(int32_t iBundle);
  bool NextBundle();
  bool PrevBundle();
  // 0 also when the script's count of rare cells a page is 0 or less: then
  // there are no rare pages to show.
  int32_t MaxRarePage() const;
  bool ShowRarePage(int32_t iPage);
  bool NextRarePage();
  bool PrevRarePage();
  // At the cursor: the group's name, the names of its items and its
  // description; false without the cursor or the group.
  bool CallRareGroupTooltip(int32_t iGroup) const;

  int32_t PageCount() const { return m_iPageCount; }
  int32_t CurrentPage() const { return m_iCurPage; }
  int32_t CurrentBundle() const { return m_iCurBundle; }
  int32_t CurrentRarePage() const { return m_iCurRarePage; }
  // Stored only: nothing is redrawn.
  void SetCurrentPage(int32_t iPage) { m_iCurPage = iPage; }
  void SetCurrentBundle(int32_t iBundle) { m_iCurBundle = iBundle; }
  void SetCurrentRarePage(int32_t iPage) { m_iCurRarePage = iPage; }
  const std::vector<int32_t>& RareList() const { return m_kRareList; }
  // The items of a rare group on these pages; null for a group without.
  const std::vector<tagGambleItem>* RareItemsOf(int32_t iGroup) const {
    const auto kFound = m_kRareItems.find(iGroup);
    return kFound != m_kRareItems.end() ? &kFound->second : nullptr;
  }

 private:
  XUI::CXUI_Wnd* Container() const;
  int32_t BundleCount() const { return static_cast<int32_t>(m_kPages.size()) / kPagesPerBundle; }
  void DrawPageBar(XUI::CXUI_Wnd& kContainer, int32_t iPage) const;
  void RebuildRareList();
  const tagGambleBundle* RareGroupOf(int32_t iEntry, int32_t& iGroup) const;
  int32_t RarePictureVariant(int32_t iGroup) const;

  SGachaPagesLook m_kLook;
  CONT_PART m_kParts;
  CONT_RARE_GROUP m_kRareGroups;
  std::map<int32_t, std::vector<tagGambleItem>> m_kPages;
  int32_t m_iPageCount = 0;
  int32_t m_iCurPage = 0;
  int32_t m_iCurBundle = 0;
  std::map<int32_t, std::vector<tagGambleItem>> m_kRareItems;
  std::vector<int32_t> m_kRareList;
  int32_t m_iCurRarePage = 0;
};
