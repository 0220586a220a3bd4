#pragma once
// The script class "ItemJewelBoxWnd": the jewel box window's scripts over
// the program-wide jewel box; the wrapped window is not used. With it the
// global "JewelBoxItemUpdate" that hands a used box to the window.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"
#include "rules/items/SItemPos.h"

struct lua_State;

class lwUIItemJewelBox {
 public:
  explicit lwUIItemJewelBox(lwUIWnd) {}

  static void Register(lua_State* L);
  // The first value (the use type) is not read.
  static void ItemUpdate(int32_t iUseType, int32_t iItemNo, SItemPos kPos);

  void Clear();
  void SendReqJewelBox();
};
