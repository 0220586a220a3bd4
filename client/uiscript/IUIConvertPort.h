#pragma once
// The item conversion window that the icon drop gives a material.
struct SItemPos;

class IUIConvertPort {
 public:
  virtual ~IUIConvertPort() = default;

  // A bag item dropped on the material slot, or placed by itself while the
  // window is open (placed: the counts then start at one).
  virtual void DropMaterial(const SItemPos& position, bool placed) = 0;
  // Where the material the window holds lies.
  virtual SItemPos MaterialPos() const = 0;
};
