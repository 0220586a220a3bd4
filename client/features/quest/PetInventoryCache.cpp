/*
 * Holds at most one pet's inventory between its arrival from the server and the moment that pet
 * lies in the player's pet slot. CachePetInven fills the pending inventory and marks it with the
 * pet's GUID; ApplyForArrivedPet checks the slot and lets ApplyCachedPetInven hand the contents
 * on. The owner GUID is the key that ties the two halves together.
 */
#include "client/features/quest/PetInventoryCache.h"

#include <new>

#include "base/text/Stream.h"
#include "client/net/state/PetInventory.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/units/CUnit.h"

PetInventoryCache& PetInventoryCache::Instance() {
  static PetInventoryCache kInstance;
  return kInstance;
}

void PetInventoryCache::Clear() { m_pkPending.reset(); }

void PetInventoryCache::CachePetInven(Kt::Stream& kPacket, const Kt::GUID& kPet) {
  if (!m_pkPending) m_pkPending.reset(new (std::nothrow) QdInventory());
  if (!m_pkPending) return;
  m_pkPending->SetOwnerGuid(kPet);
  // The record reads on past a cut: what was read is the new pet's.
  m_pkPending->ReadFromPacket(kPacket, 1);
  m_pkPending->RefreshAbil(nullptr);
}

bool PetInventoryCache::ApplyCachedPetInven(const Kt::GUID& kPet, const std::wstring& kName) {
  // The null test matters because a cache that was handed on carries a default GUID.
  if (!m_pkPending || kPet.IsNull() || m_pkPending->GetOwnerGuid() != kPet) return false;
  QdInventory& kUnsummoned = CreatePetInven();
  // The swap leaves the former contents in the pending object, so that is cleared and loses its
  // owner next.
  kUnsummoned.Swap(*m_pkPending, true);
  m_pkPending->Clear();
  m_pkPending->SetOwnerGuid(Kt::GUID());
  kUnsummoned.SetOwnerGuid(kPet);
  kUnsummoned.SetOwnerName(kName);
  kUnsummoned.RefreshAbil(nullptr);
  return true;
}

bool PetInventoryCache::ApplyForArrivedPet(const QdBase_Item& kItem) {
  CUnit* pkPlayer = UIScriptServices().PlayerUnit();
  QdItem_PetInfo* pkInfo = nullptr;
  Kt::GUID kSlotPet;
  if (pkPlayer == nullptr || !kItem.GetExtInfo(pkInfo)) return false;
  // GetPetSlotGuid reports success with 0.
  if (pkPlayer->GetInven()->GetPetSlotGuid(kSlotPet) != 0 || kSlotPet != kItem.Guid()) return false;
  return ApplyCachedPetInven(kItem.Guid(), pkInfo->GetName());
}
