#pragma once
// The binding and unbinding windows that the item use opens and the icon
// drop fills.
#include <cstdint>

struct SItemPos;

class IUIItemBindPort {
 public:
  virtual ~IUIItemBindPort() = default;

  // A binding item used: its window opens and takes it.
  virtual void UseBindItem(const SItemPos& position) = 0;
  // An unbinding item used; its window shows the count.
  virtual void UseUnbindItem(const SItemPos& position, int32_t count) = 0;
  // A bag item given to the binding (or the unbinding) window as its target.
  virtual void SetTargetItem(bool unbind, const SItemPos& position) = 0;
  // Where the binding (or the unbinding) window's target lies.
  virtual SItemPos TargetPos(bool unbind) const = 0;
};
