#pragma once
// The jewel box window that the item use opens.
#include <cstdint>

struct SItemPos;

class IUIJewelBoxPort {
 public:
  virtual ~IUIJewelBoxPort() = default;

  // A jewel box (use type 42) used.
  virtual void UseJewelBox(int32_t itemNo, const SItemPos& position) = 0;
};
