#pragma once
// What the item use and the box answers ask of the memory transfer card.
struct SItemPos;

class IUIMemTransCardPort {
 public:
  virtual ~IUIMemTransCardPort() = default;

  // Keeps the card's position and asks whether to go to the memorized
  // place; false (nothing asked) without the player or a memorized place.
  virtual bool AskUse(const SItemPos& kCard) = 0;
  // The question's yes: the transfer request.
  virtual void UseCard() = 0;
};
