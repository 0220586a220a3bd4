/*
 * Keeps at most one inventory behind a function-local unique_ptr: creating again returns the
 * existing one with its contents, and after destruction GetPetInven gives null until the next
 * creation.
 */
#include "client/net/state/PetInventory.h"

#include <memory>

#include "rules/items/QdInventory.h"

namespace {

std::unique_ptr<QdInventory>& PetInventoryHolder() {
  static std::unique_ptr<QdInventory> inventory;
  return inventory;
}

}  // namespace

QdInventory* GetPetInven() { return PetInventoryHolder().get(); }

QdInventory& CreatePetInven() {
  if (!PetInventoryHolder()) PetInventoryHolder() = std::make_unique<QdInventory>();
  return *PetInventoryHolder();
}

void DestroyPetInven() { PetInventoryHolder().reset(); }
