#pragma once
// The item lottery window that the icon drop gives a material.
#include <cstdint>

struct SItemPos;

class IUILotteryPort {
 public:
  virtual ~IUILotteryPort() = default;

  // A bag item dropped on the material slot of that number.
  virtual bool DropMaterial(const SItemPos& position, int32_t slot) = 0;
};
