#pragma once
// Carries a destination entry, the discount rate and the row's flags into a
// new or existing destination row. The entry must outlive the AddItem call.
#include <cstdint>

#include "client/features/maps/QdTransPortListUI.h"
#include "xui/widgets/CXUI_List2_CreatePolicy.h"

namespace lwTransTower {

class QdTransPortListUI_CreatePolicy : public XUI::CXUI_List2_CreatePolicy<QdTransPortListUI> {
 public:
  // The colour tag of a green name.
  static constexpr const wchar_t* kGreenTag = L"{C=0xFF14C814/}";

  QdTransPortListUI_CreatePolicy(const tagTblDefTable096& kEntry, int32_t iRate, bool bOpened, bool bGreen,
                                 bool bHere)
      : m_pkEntry(&kEntry), m_iRate(iRate), m_bOpened(bOpened), m_bGreen(bGreen), m_bHere(bHere) {}

  // The rate as given: a coupon's 100 % and a pet's cut together show a
  // fare below 0 (the server charges what it charges).
  void Apply(QdTransPortListUI* pkRow) const override;

 private:
  const tagTblDefTable096* m_pkEntry;
  int32_t m_iRate;
  bool m_bOpened;
  bool m_bGreen;
  bool m_bHere;
};

}  // namespace lwTransTower
