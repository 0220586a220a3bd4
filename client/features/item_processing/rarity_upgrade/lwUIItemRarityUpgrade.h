#pragma once
// The script class "ItemRarityUpgradeWnd" and the globals that open the
// rarity upgrade's windows: its scripts over the program-wide rarity
// upgrade and the wrapped window.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

class lwUIItemRarityUpgrade {
 public:
  explicit lwUIItemRarityUpgrade(lwUIWnd kWnd) : m_pkWnd(kWnd.GetWnd()) {}

  static void Register(lua_State* L);
  static lwUIWnd CallRarityUpgradeUI(lwGUID kNpc);
  static void CallRarityUpgradeSelectUI(lwGUID kGuid);
  static void SetExplaneText();

  void DisplaySrcIcon();
  void DisplayNeedItemIcon(int32_t iLine);
  void DisplayResultItemIcon();
  void ClearUpgradeData();
  bool SendReqRarityUpgrade(bool bSend);
  // The script gets the cost's low 32 bits.
  int32_t GetUpgradeNeedMoney();
  void CallComfirmMessageBox(bool bPriority);
  void CallCheckInsureItem();
  void Clear(bool bForgetNpc);
  int32_t CheckOK();
  int32_t GetNowNeedItemCount(int32_t) { return 0; }
  void OnDisplay();
  void OnTick(lwUIWnd kWnd);
  bool InProgress();
  void SetAttachElement(int32_t iElement);
  void SetLockSlot(int32_t iLine);
  void SetMaterialItem(int32_t iLine, bool bIgnored);

 private:
  XUI::CXUI_Wnd* m_pkWnd = nullptr;
};
