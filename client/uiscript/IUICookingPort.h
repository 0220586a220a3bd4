#pragma once
// The cooking window that the item use and the icon drop give a recipe.
struct SItemPos;

class IUICookingPort {
 public:
  virtual ~IUICookingPort() = default;

  // A recipe item used from the bags or dropped on the recipe slot.
  virtual bool SetSrcItemFromInv(const SItemPos& position) = 0;
};
