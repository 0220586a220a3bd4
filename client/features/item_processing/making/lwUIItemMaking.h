#pragma once
// The script class "ItemMakingWnd": the item making window's scripts over
// the program-wide item making and the wrapped window.
#include <cstdint>

#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

class lwUIItemMaking {
 public:
  explicit lwUIItemMaking(lwUIWnd kWnd) : m_pkWnd(kWnd.GetWnd()) {}

  static void Register(lua_State* L);

  // The list window gets one item per making definition, its BTN_TODO
  // holding the making number.
  void RefreshTodoList();
  void SelectTodoList();
  void DisplaySrcList();
  void DisplayDestList();
  void SelectDestList();
  void DisplaySrcItem();
  void DisplayDestItem();
  // The leading digits of the text; false when there are none.
  bool SetItemCount(lwWString kCount);
  void ClearItemCount();
  void Clear();
  int32_t GetNeedMoney();
  void MakingItem();

 private:
  XUI::CXUI_Wnd* m_pkWnd = nullptr;
};
