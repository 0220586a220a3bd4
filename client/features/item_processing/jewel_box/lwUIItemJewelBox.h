#pragma once
// The script class "ItemJewelBoxWnd": the jewel box window's scripts over
// the program-wide jewel box; the wrapped window is not used.
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

class lwUIItemJewelBox {
 public:
  explicit lwUIItemJewelBox(lwUIWnd) {}

  static void Register(lua_State* L);

  void Clear();
  void SendReqJewelBox();
};
