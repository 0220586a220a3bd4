#pragma once
// The manufacture that the item use of a tool item starts.
#include <cstdint>

struct SItemPos;

class IUIManufacturePort {
 public:
  virtual ~IUIManufacturePort() = default;

  // A tool item (use type 218) used; false when it cannot work.
  virtual bool UseTool(int32_t itemNo, const SItemPos& position) = 0;
};
