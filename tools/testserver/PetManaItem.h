#pragma once
// The demo pet's mana potions (19109): Pip's own bag of consumables
// (container 2 of its inventory) holds three mana potions (item 30730) at
// its first slot for each session. A use names a place of that bag and the
// server's time; a use of the potions' place while one is left spends one,
// told by Pip's inventory anew (19104); another place, or none left, is
// refused with a log line and nothing sent. A body other than the place and
// the time closes the session.
#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class PetManaItem {
 public:
  static constexpr int32_t kPotion = 30730;
  static constexpr int32_t kPotionsAtStart = 3;

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnUse(WorldStep& step, Kt::Stream& body);

  std::map<Kt::GUID, int32_t> m_kPotionsLeft;  // by session, once one is spent
};

}  // namespace testserver
