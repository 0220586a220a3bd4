#pragma once
// The item mixers' part the item-use code hands a recipe to and the icon
// drop a card or a recipe.
struct SItemPos;

class IUIItemMixPort {
 public:
  virtual ~IUIItemMixPort() = default;

  // A processing item routed to the common-type mixer.
  virtual void OpenCommonMixer(const SItemPos& position) = 0;
  // A recipe for the equipment mix creator.
  virtual void OpenMixCreator(const SItemPos& position) = 0;
  // A recipe dropped on the mix creator's slot: the creator starts afresh
  // with it.
  virtual void DropMixCreatorRecipe(const SItemPos& position) = 0;
  // A card dropped on the monster card mixer.
  virtual void OpenCardMixer(const SItemPos& position) = 0;
  // The rate-up item the player chose in the item selector, for the
  // equipment mix creator.
  virtual void ChooseMixCreatorRateUp(const SItemPos& position) = 0;
};
