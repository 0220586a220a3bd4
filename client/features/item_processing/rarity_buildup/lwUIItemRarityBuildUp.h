#pragma once
// The rarity build-up's script globals: its windows opened, the item
// drawn, the check buttons, the check, the start, the cancel and the
// window's tick over the program-wide build-up.
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

class lwUIItemRarityBuildUp {
 public:
  static void Register(lua_State* L);

  static void CallItemBuildUpUI();
  static void CallItemBuildUpSelectUI();
  static void Clear();
  static void Display();
  static void DisplayResultItem() {}
  static void OnTick();
  static bool CheckUI(lwUIWnd kClicked);
  static bool Start();
  static bool Cancel();
  static bool Check();
};
