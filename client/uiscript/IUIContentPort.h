#pragma once
// What the box answers and the icons ask of the content entry windows.
#include <cstdint>

class QdBase_Item;
struct SItemPos;

class IUIContentPort {
 public:
  virtual ~IUIContentPort() = default;

  // The system inventory's request for an entry.
  virtual void SystemInventoryRequest(int32_t value) = 0;
  // The system inventory item an icon's key names; false when there is none.
  virtual bool SystemInventoryItem(uint32_t key, QdBase_Item& item) = 0;
  // A system inventory icon dropped on an inventory slot.
  virtual void TakeSystemInventoryItem(uint32_t key, const SItemPos& target) = 0;
};
