#pragma once
// The event box and gamble box windows that the item use offers a box.
#include <cstdint>

struct SItemPos;

class IUIDrawBoxPort {
 public:
  virtual ~IUIDrawBoxPort() = default;

  // A box of use type 98 (event box) or 47 (gamble) used.
  virtual void UseBox(int32_t useType, int32_t itemNo, const SItemPos& position) = 0;
};
