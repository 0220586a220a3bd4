#pragma once
// What the item use asks of the community windows: the character card's
// entry window and the guild emblem choice.
#include <cstdint>

struct SItemPos;

class IUICommunityItemPort {
 public:
  virtual ~IUICommunityItemPort() = default;

  // Whether the player owns a character card.
  virtual bool PlayerHasCharacterCard() = 0;
  // The own card to fill in for the card item of the use type, on the
  // item's background.
  virtual void ShowCharacterCardEntry(int32_t useType, int32_t backgroundNo) = 0;
  virtual void OpenGuildEmblemSelect(int32_t itemNo, const SItemPos& position) = 0;
};
