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

  // A rate above 100 % (coupon and pet together) would make the fare
  // negative: it is held to 0..10000, so the fare never drops below 0.
  void Apply(QdTransPortListUI* pkRow) const override;

 private:
  const tagTblDefTable096* m_pkEntry;
  int32_t m_iRate;
  bool m_bOpened;
  bool m_bGreen;
  bool m_bHere;
};

}  // namespace lwTransTower
