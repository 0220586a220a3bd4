#pragma once
// The character cards of the demo map. Asked for a character's card (16971),
// the server tells the walker's card (16973: her GUID, result 0, the card);
// every other character, the player's own too, has none and is told so
// with the card's refusal. Nothing is kept.
#include <cstdint>
#include <optional>

#include "rules/items/SCharacterCard.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoCards {
 public:
  // The result of a card asked for of a character without one.
  static constexpr int32_t kNoCard = 1;

  // Without a walker nobody on the map has a card.
  explicit DemoCards(const std::optional<DemoCharacter>& walker);
  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnAsk(WorldStep& step, Kt::Stream& body) const;

  std::optional<SCharacterCard> m_kWalkerCard;
};

}  // namespace testserver
