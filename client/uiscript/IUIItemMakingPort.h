#pragma once
// The item making window that the icon drop gives a material.
#include <cstdint>

struct SItemPos;

class IUIItemMakingPort {
 public:
  virtual ~IUIItemMakingPort() = default;

  // A bag item dropped on the material slot of that number; false when the
  // window took nothing.
  virtual bool DropMaterial(const SItemPos& position, int32_t slot) = 0;
};
