#pragma once
// The script class "ItemRepairWnd" and the global "CallRepairUI": the
// repair window's scripts over the program-wide repair and the wrapped
// window.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

class lwUIItemRepair {
 public:
  explicit lwUIItemRepair(lwUIWnd kWnd) : m_pkWnd(kWnd.GetWnd()) {}

  static void Register(lua_State* L);
  static void CallRepairUI(lwGUID kNpc);

  void DisplaySrcIcon();
  void Clear(bool bForgetNpc);
  void SendReqRepair(bool bAll);
  int32_t GetRepairNeedMoney();
  void SetRepairAllInfo();
  int32_t CheckOK();

 private:
  XUI::CXUI_Wnd* m_pkWnd = nullptr;
};
