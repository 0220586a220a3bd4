#pragma once
// The rarity amplify window that the icon drop fills and whose choice the
// bag icons show.
class QdBase_Item;
struct SItemPos;

class IUIRarityAmplifyPort {
 public:
  virtual ~IUIRarityAmplifyPort() = default;

  // A bag item given to the window as the item to amplify.
  virtual void DropItem(const SItemPos& position) = 0;
  // Where the window's item lies.
  virtual SItemPos ItemPos() const = 0;
  // False while the window is closed; else greyed tells whether a bag item
  // is one the window refuses.
  virtual bool GreysItem(const QdBase_Item& item, bool& greyed) const = 0;
};
