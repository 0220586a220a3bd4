#pragma once
// The script class "ShineStoneUpgradeWnd": the shine-stone windows' scripts
// over the program-wide upgrade and the wrapped window, whose build index
// is the line's key.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

struct lua_State;

class lwUIShineStoneUpgrade {
 public:
  explicit lwUIShineStoneUpgrade(lwUIWnd kWnd) : m_pkWnd(kWnd.GetWnd()) {}

  static void RegisterWrapper(lua_State* L);

  void Clear();
  void SetDefItemMakingNo(int32_t iKey, int32_t iMakingNo);
  void SelectItem();
  void DisplayTodoItem();
  void DisplayDetailSrcItem();
  void DisplayDetailDestItem();
  void MouseOver();
  void MouseOut();
  void DisplayDetailText();
  void SendReqUpgrade();

 private:
  int32_t Key() const;

  XUI::CXUI_Wnd* m_pkWnd = nullptr;
};
