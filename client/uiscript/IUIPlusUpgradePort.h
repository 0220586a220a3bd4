#pragma once
// The plus-upgrade window that the icon drop fills.
class QdBase_Item;
struct SItemPos;

namespace XUI {
class CXUI_Wnd;
}

class IUIPlusUpgradePort {
 public:
  virtual ~IUIPlusUpgradePort() = default;

  // A bag item that may take a plus upgrade, as the source.
  virtual void DropSource(const SItemPos& position) = 0;
  // One that may not: the window forgets its items.
  virtual void ClearSource() = 0;
  // A material slot's form toggled by a drop on its icon.
  virtual void SetMaterialItem(XUI::CXUI_Wnd* form) = 0;
  // The protection item the player chose in the item selector.
  virtual void ChooseProtection(const SItemPos& position) = 0;
  // The item the upgrade is for: a copy, and where it lies.
  virtual QdBase_Item SourceItem() const = 0;
  virtual SItemPos SourcePos() const = 0;
};
