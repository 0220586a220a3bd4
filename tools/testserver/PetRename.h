#pragma once
// The renaming of the demo pet (19100): the pet's place (the demo's script
// names the pet slot), the new name (a 32-bit count of UTF-16 units, then
// the units) and, when a rename item pays for it, that item's place. Pip in
// the pet slot takes a name of 1 to 20 units for the session, told by an
// item change of the pet slot (12348); another place, a name out of that
// length or a rename item (the demo has none) is refused with a log line
// and nothing sent. A body that does not end with its fields closes the
// session.
#include <cstddef>

#include "tools/testserver/DemoPet.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class PetRename {
 public:
  static constexpr size_t kLongestName = 20;

  explicit PetRename(DemoPet& pet) : m_kPet(pet) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnRename(WorldStep& step, Kt::Stream& body);

  DemoPet& m_kPet;
};

}  // namespace testserver
