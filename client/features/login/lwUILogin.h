#pragma once
// Script class "ChannelWnd": one window of the realm and channel windows,
// whose methods connect, ask for channels and select items on it.
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

class lwUILogin {
 public:
  explicit lwUILogin(XUI::CXUI_Wnd* pkWnd = nullptr) : m_pkWnd(pkWnd) {}
  // Scripts build one from a window value: ChannelWnd(window).
  explicit lwUILogin(const lwUIWnd& kWnd) : m_pkWnd(kWnd.GetWnd()) {}

  // The class "ChannelWnd" and the login road's script functions.
  static void RegisterScripts(lua_State* L);

  void LoginToChannel();
  void ReqChannelInfo();
  void SendRealm();
  void SendChannel();
  void SelectItem(XUI::CXUI_Wnd* pkTarget, bool bRealm);
  void BackToRealmSelect();

 private:
  XUI::CXUI_Wnd* m_pkWnd;
};
