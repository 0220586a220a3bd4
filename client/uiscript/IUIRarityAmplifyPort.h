#pragma once
// The rarity amplify window that the icon drop fills.
struct SItemPos;

class IUIRarityAmplifyPort {
 public:
  virtual ~IUIRarityAmplifyPort() = default;

  // A bag item given to the window as the item to amplify.
  virtual void DropItem(const SItemPos& position) = 0;
  // Where the window's item lies.
  virtual SItemPos ItemPos() const = 0;
};
