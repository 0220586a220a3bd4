#pragma once
// The redice of the demo pet's options (17763): the redice stone's
// position, then the pet item's. With a redice stone (item 30720) at the
// first and Pip in the pet slot at the second, the stone is spent (an item
// change that takes it away), Pip's first option is rolled anew (the pet
// option 6, its grade the next of 1 to 3 by session) and the answer
// carries the new enchant record (17764, result 0), followed by the item
// change of the pet slot. No stone there is refused with 0x80004BC3, a
// target other than the pet slot with 0x80004BC2 (not a pet item); each
// logged. The options live for the session; Pip's grow writes it anew
// without them.
#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "tools/testserver/DemoPet.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class PetRedice {
 public:
  static constexpr int32_t kRediceStone = 30720;
  static constexpr uint32_t kPetOption = 6;
  static constexpr uint32_t kHighestGrade = 3;
  static constexpr int32_t kNotPetItem = static_cast<int32_t>(0x80004BC2u);
  static constexpr int32_t kNoStone = static_cast<int32_t>(0x80004BC3u);

  PetRedice(PlayerBags& bags, const DemoPet& pet) : m_kBags(bags), m_kPet(pet) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnRedice(WorldStep& step, Kt::Stream& body);

  PlayerBags& m_kBags;
  const DemoPet& m_kPet;
  std::map<Kt::GUID, uint32_t> m_kGrades;  // Pip's rolled grade by session
};

}  // namespace testserver
