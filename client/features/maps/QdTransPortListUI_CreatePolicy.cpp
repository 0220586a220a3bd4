/*
 * Fills a destination row from the policy's entry, rate and flags.
 */
#include "client/features/maps/QdTransPortListUI_CreatePolicy.h"

#include <string>

#include "client/features/maps/ApplyRate.h"
#include "rules/tables/DefString.h"

namespace lwTransTower {

void QdTransPortListUI_CreatePolicy::Apply(QdTransPortListUI* pkRow) const {
  tagTblDefTable096& kEntry = pkRow->Entry();
  // Copying the entry anew each time keeps the rate from being taken off twice when a row is
  // reused.
  kEntry = *m_pkEntry;
  kEntry.price -= ApplyRate(kEntry.price, m_iRate);
  pkRow->SetOpened(m_bOpened);
  pkRow->SetHere(m_bHere);
  const wchar_t* pcName = nullptr;
  // Without a text the row keeps the name it had.
  if (!GetDefString(static_cast<int>(kEntry.nameNo), pcName) || pcName == nullptr) return;
  // Set, not appended: a row found again keeps one name.
  pkRow->Name() = std::wstring(m_bGreen ? kGreenTag : L"") + pcName;
}

}  // namespace lwTransTower
