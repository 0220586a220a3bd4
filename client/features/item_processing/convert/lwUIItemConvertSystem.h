#pragma once
// The script class "ItemConvertSystemWnd" and the global
// "CallItemConvertSystemUI": the conversion window's scripts over the
// program-wide conversion and the wrapped window.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

class lwUIItemConvertSystem {
 public:
  explicit lwUIItemConvertSystem(lwUIWnd kWnd) : m_pkWnd(kWnd.GetWnd()) {}

  static void RegisterWrapper(lua_State* L);
  static lwUIWnd CallItemConvertSystemUI(lwGUID kNpc);

  bool InProgress();
  void SetInProgress();
  void DisplaySrcIcon();
  void Clear(bool bForgetNpc);
  // The first bag item of the stored material's number taken again.
  bool SetMaterialItem();
  void OnItemConvertCallInit();
  void OnItemConvertInit(int32_t iCount);
  void SendItemConvert();
  bool PreCheckItemConvert(int32_t iCount);
  int32_t ItemConvertMaxCount();

 private:
  XUI::CXUI_Wnd* m_pkWnd = nullptr;
};
