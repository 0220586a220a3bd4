#pragma once
// The repair window that the icon drop gives an item.
struct SItemPos;

class IUIRepairPort {
 public:
  virtual ~IUIRepairPort() = default;

  // False when the window refused the item.
  virtual bool SetRepairItem(const SItemPos& position) = 0;
  // Where the item the window holds lies.
  virtual SItemPos RepairItemPos() const = 0;
};
