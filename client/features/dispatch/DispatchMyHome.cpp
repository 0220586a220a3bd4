/*
 * Passes owner and part changes straight to the bound house unit, so Bind must supply one before
 * these calls.
 */
#include "client/features/dispatch/DispatchMyHome.h"

#include "rules/player/QdMyHome.h"

const Kt::GUID& DispatchMyHome::GetGuid() { return m_pkHome->GetID(); }

void DispatchMyHome::SetOwner(const Kt::GUID& owner, const std::wstring& name) {
  m_pkHome->SetOwnerGuid(owner);
  m_pkHome->SetOwnerName(name);
}

bool DispatchMyHome::SetPartItem(uint32_t part, int32_t itemNo) { return m_pkHome->SetPartItem(part, itemNo); }
