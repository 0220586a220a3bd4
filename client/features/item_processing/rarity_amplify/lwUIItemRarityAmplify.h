#pragma once
// The rarity amplify's script globals: its windows opened, the item and
// material icons drawn, the start, the cancel and the window's tick over
// the program-wide amplify.
#include <cstdint>

#include "client/script/lwPoint2.h"

struct lua_State;

class lwUIItemRarityAmplify {
 public:
  static void Register(lua_State* L);

  static void CallItemAmplifySelectUI();
  static void CallItemAmplifyUI();
  static void Clear();
  // Exact: a double holds every cost there is.
  static double GetAmplifyNeedMoney();
  static void OnDisplay();
  static void OnTick(lwPoint2 kPoint);
  static void DisplaySrcIcon();
  static void DisplayNeedItemIcon(int32_t iLine, lwPoint2 kPoint);
  static void UseInsureItem(bool bOn);
  static void Start();
  static bool Cancel();
  static bool Check();
  static bool IsUseInsureItem();
};
