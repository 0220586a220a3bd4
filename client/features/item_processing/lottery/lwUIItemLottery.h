#pragma once
// The script class "ItemLotteryWnd": the lottery window's scripts over the
// program-wide lottery and the wrapped slot icon.
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

class lwUIItemLottery {
 public:
  explicit lwUIItemLottery(lwUIWnd kWnd) : m_pkWnd(kWnd.GetWnd()) {}

  static void RegisterWrapper(lua_State* L);

  void DisplaySrcItem();
  void SendReqItemLottery(bool bSend);
  void Clear();
  bool IsAvailable();

 private:
  XUI::CXUI_Wnd* m_pkWnd = nullptr;
};
