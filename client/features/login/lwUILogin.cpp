/*
 * Exposes the login road to Lua scripts. The free functions become global script functions and
 * lwUILogin becomes the script class "ChannelWnd". None of them keeps login state: calls go on to
 * the QdLoginRoad singleton, or to g_kNetwork for the account ID and the connected channel. A
 * ChannelWnd object adds only its window pointer, which most of its methods hand to the road.
 * RegisterScripts has to run on a Lua state before its scripts can use these names.
 */
#include "client/features/login/lwUILogin.h"

#include "client/app/QdClientNetwork.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"

namespace {

QdLoginRoad& Road() { return QdLoginRoad::Instance(); }

bool ScriptOnCallOnLoginDlg(XUI::CXUI_Wnd* pkWnd) { return Road().OnCallOnLoginDlg(pkWnd); }
bool ScriptSendSelectCharacter(lwGUID kGuid) { return Road().SendSelectCharacter(kGuid.GetGUID()); }
void ScriptLoginIDSave(bool bSave, lwWString kID) { Road().LoginIDSave(bSave, kID.GetWString()); }
void ScriptOnCallLoginDlg(XUI::CXUI_Wnd* pkWnd) { Road().OnCallLoginDlg(pkWnd); }
// A null prefix goes on as an empty string, so the road gets a valid C string from here in either
// case.
void ScriptUIItemDeSelect(XUI::CXUI_Wnd* pkWnd, const char* pcPrefix, int32_t iCount) {
  QdLoginRoad::UIItemDeSelect(pkWnd, pcPrefix ? pcPrefix : "", iCount);
}
void ScriptUIItemDeSelect2(XUI::CXUI_Wnd* pkWnd, const char* pcPrefix, int32_t iCount) {
  QdLoginRoad::UIItemDeSelect2(pkWnd, pcPrefix ? pcPrefix : "", iCount);
}
void ScriptCloseServerTuringCard() { QdLoginRoad::CloseServerTuringCard(); }
float ScriptGetTurnStartTime() { return Road().GetTurnStartTime(); }
// The result waits in bTried so that the wipe can run between the attempt and the return. Wiping
// before the call would hand the road a cleared password.
bool ScriptTryLogin(lwWString kID, lwWString kPassword, bool bForceSave, bool bSaveID) {
  const bool bTried = Road().TryLogin(kID.GetWString(), kPassword.GetWString(), bForceSave, bSaveID);
  kPassword.Wipe();  // this copy of the script's text outlives the call otherwise, in freed memory
  return bTried;
}
lwWString ScriptGetAccountID() { return lwWString(g_kNetwork.GetAccountID()); }
bool ScriptClearAutoLogin() { return Road().ClearAutoLogin(); }
void ScriptSetDisConnectFlush() { Road().SetDisConnectFlush(); }
bool ScriptDisconnectLoginServer() { return Road().DisconnectLoginServer(); }
// Despite its name this returns the channel as a number, not as text.
int32_t ScriptGetCurrentChennelName() { return g_kNetwork.GetConnectedChannel(); }
void ScriptCannotConnectLogin() { Road().OnLoginConnectFailed(); }

}  // namespace

void lwUILogin::RegisterScripts(lua_State* L) {
  // The constructor takes an lwUIWnd, so a script passes a window value and the object keeps that
  // window's raw pointer without owning it.
  lua_tinker::ClassChain<lwUILogin>(L, "ChannelWnd")
      .SetConstructor<lwUIWnd>()
      .AddMethod("LoginToChannel", &lwUILogin::LoginToChannel)
      .AddMethod("ReqChannelInfo", &lwUILogin::ReqChannelInfo)
      .AddMethod("SendRealm", &lwUILogin::SendRealm)
      .AddMethod("SendChannel", &lwUILogin::SendChannel)
      .AddMethod("SelectItem", &lwUILogin::SelectItem)
      .AddMethod("BackToRealmSelect", &lwUILogin::BackToRealmSelect);
  // These are globals and need no ChannelWnd object. The quoted names are what scripts call, so a
  // renamed C++ function must keep its string, "GetCurrentChennelName" with its spelling included.
  lua_tinker::def(L, "OnCallOnLoginDlg", &ScriptOnCallOnLoginDlg);
  lua_tinker::def(L, "SendSelectCharacter", &ScriptSendSelectCharacter);
  lua_tinker::def(L, "LoginIDSave", &ScriptLoginIDSave);
  lua_tinker::def(L, "OnCallLoginDlg", &ScriptOnCallLoginDlg);
  lua_tinker::def(L, "UIItemDeSelect", &ScriptUIItemDeSelect);
  lua_tinker::def(L, "UIItemDeSelect2", &ScriptUIItemDeSelect2);
  lua_tinker::def(L, "CloseServerTuringCard", &ScriptCloseServerTuringCard);
  lua_tinker::def(L, "GetTurnStartTime", &ScriptGetTurnStartTime);
  lua_tinker::def(L, "TryLogin", &ScriptTryLogin);
  lua_tinker::def(L, "GetAccountID", &ScriptGetAccountID);
  lua_tinker::def(L, "ClearAutoLogin", &ScriptClearAutoLogin);
  lua_tinker::def(L, "SetDisConnectFlush", &ScriptSetDisConnectFlush);
  lua_tinker::def(L, "DisconnectLoginServer", &ScriptDisconnectLoginServer);
  lua_tinker::def(L, "GetCurrentChennelName", &ScriptGetCurrentChennelName);
  lua_tinker::def(L, "CannotConnectLogin", &ScriptCannotConnectLogin);
}

// The stored window goes on unchecked; it is null when the object was built without one.
void lwUILogin::LoginToChannel() { Road().LoginToChannel(m_pkWnd); }

void lwUILogin::ReqChannelInfo() { Road().ReqChannelInfo(m_pkWnd); }

void lwUILogin::SendRealm() { Road().SendRealm(m_pkWnd); }

void lwUILogin::SendChannel() { Road().SendChannel(m_pkWnd); }

void lwUILogin::SelectItem(XUI::CXUI_Wnd* pkTarget, bool bRealm) { Road().SelectItem(m_pkWnd, pkTarget, bRealm); }

// The one method that leaves the object's window out: the step back concerns the road alone.
void lwUILogin::BackToRealmSelect() { Road().BackToRealmSelect(); }
