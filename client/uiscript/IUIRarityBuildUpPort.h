#pragma once
// The rarity build-up window that the icon drop fills.
struct SItemPos;

class IUIRarityBuildUpPort {
 public:
  virtual ~IUIRarityBuildUpPort() = default;

  // A bag item given to the window as the item whose options grow.
  virtual void DropItem(const SItemPos& position) = 0;
  // Where the window's item lies.
  virtual SItemPos ItemPos() const = 0;
};
