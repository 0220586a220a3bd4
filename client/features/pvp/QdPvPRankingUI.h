#pragma once
// One place of the PvP ranking window's list: a copy of the ranking entry
// and its rank.
#include <cstdint>

#include "rules/content/QdPvPRanking.h"
#include "xui/widgets/CXUI_List2_Item.h"

class QdPvPRankingUI : public XUI::CXUI_List2_Item {
 public:
  explicit QdPvPRankingUI(const Kt::GUID& key) : XUI::CXUI_List2_Item(key) {}
  ~QdPvPRankingUI() override = default;

  void Refresh() override;

  void Set(const SPvPRankingUser& entry, uint32_t rank) {
    m_kEntry = entry;
    m_uiRank = rank;
  }
  const SPvPRankingUser& Entry() const { return m_kEntry; }
  uint32_t Rank() const { return m_uiRank; }

 private:
  SPvPRankingUser m_kEntry;
  uint32_t m_uiRank = 0;
};
