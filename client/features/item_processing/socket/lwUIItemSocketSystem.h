/*
 * Objects of this class hold nothing but a window pointer, while item, menu, selection and
 * progress live in the one manager. Two objects over different controls therefore see the same
 * socket state, and a change made through one shows in the other. The display methods work on the
 * wrapped control, whereas most getters and setters ignore it and simply pass the call on.
 */
#pragma once
// The script class "ItemSocketSystemWnd" over the program-wide socket
// system and the wrapped window, and the globals that open the socket and
// monster-card windows.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

class lwUIItemSocketSystem {
 public:
  // Takes the bare pointer out of the wrapper, which may be null; methods that use the control
  // test it first.
  explicit lwUIItemSocketSystem(lwUIWnd kWnd) : m_pkWnd(kWnd.GetWnd()) {}

  static void RegisterWrapper(lua_State* L);
  static lwUIWnd CallSocketSystemUI(lwGUID kNpc, int32_t iMenu);

  void DisplaySrcIcon();
  void DisplayNeedItemIcon(int32_t iLine);
  void DisplayResultItemIcon();
  void ClearUpgradeData();
  // The argument is ignored, but scripts still have to fit this signature.
  bool SendReqSocketSystem(bool);
  // The script gets each cost's low 32 bits.
  int32_t GetUpgradeCreateNeedMoney();
  int32_t GetUpgradeRemoveNeedMoney();
  int32_t GetUpgradeResetNeedMoney();
  int32_t GetUpgradeExtractionNeedMoney();
  void CallComfirmMessageBox(bool bPriority);
  void Clear(bool bAlsoNpc);
  int32_t CheckOK();
  // Gives 0 for every line; needed counts are kept in the manager's material lines.
  int32_t GetNowNeedItemCount(int32_t) { return 0; }
  void OnDisplay();
  void OnTick(lwUIWnd kWnd);
  bool InProgress();
  void SetAttachElement(int32_t iElement);
  lwWString GetExplane();
  void SetLockSlot(int32_t iKind);
  void SetMaterialItem(int32_t iLine, bool bUnregister, bool bQuiet);
  int32_t GetSoulCreateCount();
  int32_t GetSoulRemoveCount();
  int32_t GetSoulResetCount();
  int32_t GetHaveCount();
  int32_t GetExtractionCount();
  bool GetSocketSystemEmpty();
  bool IsSocketItemEmpty();
  bool IsInsureItemPos();
  bool IsProbabilityItemPos();
  void CallSocketItem();
  void SetMenuType(int32_t iMenu);
  int32_t GetMenuType();
  void CheckMenuSocketItem();
  void SetSelectOrderMenu(int32_t iSocket);
  int32_t GetSelectOrderMenu();
  int32_t GetMenuTypeOrder();
  bool GetSelectOrderMenuCheck(int32_t iSocket);
  bool IsSelectOrderMenuIndex(int32_t iSocket);
  void DisplaySocketRemoveText(int32_t iSocket);
  void SetSocketItemMenuUIUpdate();
  void SetMateriaItemExtractionBtn(int32_t iDelta, int32_t iWarn);
  void SetSoulText();

 private:
  // Borrowed, never deleted here, so the object must not be used after its window is gone.
  XUI::CXUI_Wnd* m_pkWnd = nullptr;
};
