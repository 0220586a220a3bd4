#pragma once
// Carries a ranking entry and its rank into the ranking list's row; the
// entry must outlive the AddItem call.
#include <cstdint>

#include "client/features/pvp/QdPvPRankingUI.h"
#include "xui/widgets/CXUI_List2_CreatePolicy.h"

class QdPvPRankingUI_CreatePolicy : public XUI::CXUI_List2_CreatePolicy<QdPvPRankingUI> {
 public:
  QdPvPRankingUI_CreatePolicy(const SPvPRankingUser& entry, uint32_t rank) : m_pkEntry(&entry), m_uiRank(rank) {}
  void Apply(QdPvPRankingUI* row) const override { row->Set(*m_pkEntry, m_uiRank); }

 private:
  const SPvPRankingUser* m_pkEntry;
  uint32_t m_uiRank;
};
