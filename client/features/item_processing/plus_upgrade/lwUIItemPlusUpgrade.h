#pragma once
// The script class "ItemPlusUpgradeWnd" and the global "CallItemPlusUI":
// the plus-upgrade window's scripts over the program-wide plus upgrade and
// the wrapped window (an icon or a material form).
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

class lwUIItemPlusUpgrade {
 public:
  explicit lwUIItemPlusUpgrade(lwUIWnd kWnd) : m_pkWnd(kWnd.GetWnd()) {}

  static void Register(lua_State* L);
  static void CallItemPlusUI(lwGUID kNpc);

  void DisplaySrcIcon();
  void DisplayNeedItemIcon();
  void DisplayResultItemIcon();
  void SetMaterialItem(bool bIgnored);
  void SetProbabilityMinus();
  void ClearUpgradeData();
  void ReSetUpgradeData();
  bool SendReqPlusUpgrade(bool bSend);
  // The script gets the cost's low 32 bits.
  int32_t GetUpgradeNeedMoney();
  void CallComfirmMessageBox(bool bPriority);
  void CallCheckInsureItem();
  void Clear(bool bForgetNpc);
  int32_t CheckOK();
  int32_t GetNowNeedItemCount(int32_t iLine);

 private:
  XUI::CXUI_Wnd* m_pkWnd = nullptr;
};
