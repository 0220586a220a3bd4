#pragma once
// The rarity upgrade window that the icon drop fills.
#include <cstdint>

struct SItemPos;

namespace XUI {
class CXUI_Wnd;
}

class IUIRarityUpgradePort {
 public:
  virtual ~IUIRarityUpgradePort() = default;

  // A bag item given to the window as its target.
  virtual void DropTarget(const SItemPos& position) = 0;
  // A drop on line 1 (grade material) or 3 (insurance) of the icon's parent.
  virtual void SetMaterialItem(XUI::CXUI_Wnd* parent, int32_t line) = 0;
  // The insurance item the player chose in the item selector.
  virtual void ChooseInsurance(const SItemPos& position) = 0;
  // Where the window's target lies.
  virtual SItemPos TargetPos() const = 0;
};
