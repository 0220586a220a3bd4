#pragma once
// The item making window that the icon drop gives a material and whose
// icons' tooltips show the items they stand for.
#include <cstdint>

class QdBase_Item;
struct SItemPos;
namespace XUI {
class CXUI_Wnd;
}

class IUIItemMakingPort {
 public:
  virtual ~IUIItemMakingPort() = default;

  // A bag item dropped on the material slot of that number; false when the
  // window took nothing.
  virtual bool DropMaterial(const SItemPos& position, int32_t slot) = 0;
  // The material (else result) entry's item the icon's key names; null for
  // none.
  virtual const QdBase_Item* IconItem(const XUI::CXUI_Wnd& icon, bool material) = 0;
};
