#pragma once
// The script class "ItemCookingWnd": the cooking window's scripts over the
// program-wide cooking manager and the control whose script made it.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

struct lua_State;

class lwUIItemCooking {
 public:
  explicit lwUIItemCooking(lwUIWnd kWnd) : m_pkWnd(kWnd.GetWnd()) {}

  static void RegisterWrapper(lua_State* L);

  void DisplaySrcIcon();
  void DisplayNeedItemIcon();
  void DisplayResultItemIcon();
  void Clear();
  bool SendReqItemCooking(bool bFinished);
  int32_t GetCookingNeedMoney();
  int32_t CallConfirmMessageBox();
  int32_t CheckOK();
  int32_t GetNowNeedItemCount(int32_t iIndex);
  void SetNowCooking(bool bNow);
  bool NowCooking();
  int32_t AddMakingCount(int32_t iDelta);
  int32_t GetMakingCount();
  void SetUseOptionItem(bool bUse);
  void NextResultItem();

 private:
  XUI::CXUI_Wnd* m_pkWnd = nullptr;
};
