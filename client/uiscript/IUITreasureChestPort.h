#pragma once
// The treasure chest window that the item use and the key slot's drop fill.
#include <cstdint>

struct SItemPos;

class IUITreasureChestPort {
 public:
  virtual ~IUITreasureChestPort() = default;

  // A chest (use type 208) used.
  virtual void OpenChest(int32_t itemNo, const SItemPos& position) = 0;
  // A key (use type 209) used or dropped on the key slot.
  virtual void SetKey(int32_t itemNo, const SItemPos& position) = 0;
};
