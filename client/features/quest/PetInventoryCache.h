#pragma once
// An inventory the server sends for a pet that is neither out nor in the
// player's pet slot yet: kept until that pet's item arrives in the slot,
// then handed to the program-wide pet inventory the pet windows read.
#include <memory>
#include <string>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}
class QdBase_Item;
class QdInventory;

class PetInventoryCache {
 public:
  static PetInventoryCache& Instance();

  // Reads the inventory of the pet from the packet; a record that does not
  // read whole keeps the cache as it was, with its former pet.
  void CachePetInven(Kt::Stream& packet, const Kt::GUID& pet);
  // False unless the cache holds the pet's inventory; else the program-wide
  // pet inventory (made when missing, so the contents are not lost) takes
  // them under the pet's GUID and name, and the cache is emptied.
  bool ApplyCachedPetInven(const Kt::GUID& pet, const std::wstring& name);
  // A pet item that arrived: its cached inventory is applied when it lies
  // in the local player's pet slot.
  bool ApplyForArrivedPet(const QdBase_Item& item);
  // The connection is lost: the cached inventory goes.
  void Clear();

 private:
  std::unique_ptr<QdInventory> m_pkPending;
};
