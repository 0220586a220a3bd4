#pragma once
// The socket window that the icon drop and the item use fill.
#include <cstdint>

struct SItemPos;

class IUISocketPort {
 public:
  virtual ~IUISocketPort() = default;

  // A bag item handed to the open window as its socket item; false when
  // it cannot be read or is refused (told to the player).
  virtual bool GiveSocketItem(const SItemPos& position) = 0;
  // A used probability item registered on the window's line.
  virtual void SetMaterialFromUse(int32_t line, const SItemPos& position) = 0;
  // Where the window's socket item lies.
  virtual SItemPos SocketItemPos() const = 0;
  // The window's menu: 1 create, 2 remove, 3 reset, 4 extraction.
  virtual int32_t SocketMenu() const { return 0; }
};
