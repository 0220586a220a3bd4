/*
 * Answers the messenger's host calls from the client's text table, window manager, message box and
 * application, and runs the messenger log-in with texts converted to UTF-16 and back. Login is
 * static and hands the single instance to the log-in call as its host.
 */
#include "client/features/login/LoginMessengerHost.h"

#include <algorithm>

#include "client/app/QdOskavel.h"
#include "client/app/ServiceRegionOf.h"
#include "client/net/ShowNetMsgBox.h"
#include "client/script/InterfaceText.h"
#include "messenger/game/ZRGameLogin.h"
#include "messenger/object/ZRText.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

void WipeMessengerText(std::u16string& kText) {
  // Clearing alone sets the length to zero and can leave the characters in the buffer, so they are
  // overwritten first.
  std::fill(kText.begin(), kText.end(), u'\0');
  kText.clear();
}

}  // namespace

LoginMessengerHost& LoginMessengerHost::Instance() {
  static LoginMessengerHost s_kHost;
  return s_kHost;
}

std::wstring LoginMessengerHost::GetText(uint32_t uiNumber) { return TTW(static_cast<int32_t>(uiNumber)); }

void LoginMessengerHost::CloseWindow(const std::wstring& kFormId) { XUI::CXUI_Manager::Instance().Close(kFormId); }

// The common box of the log-in, which under the web linkage or an automatic
// log-in is the quit box.
void LoginMessengerHost::ShowMessageBox(const std::wstring& kText) { ShowNetMsgBox(0, kText); }

uint32_t LoginMessengerHost::GetMainWindowId() {
  // The handle is cut to its low 32 bits; 0 is the answer while there is no application.
  return g_pkApp ? static_cast<uint32_t>(reinterpret_cast<uintptr_t>(g_pkApp->GetWindowReference())) : 0;
}

int32_t LoginMessengerHost::GetServiceRegion() { return CurrentServiceRegion(); }

bool LoginMessengerHost::Login(const std::wstring& kID, const std::wstring& kPassword, bool bByPassport,
                               std::wstring& kPassport) {
  std::u16string kAccount = WideToZRText(kID);
  std::u16string kSecret = WideToZRText(kPassword);
  std::u16string kAnswer;
  const bool bLoggedIn = bByPassport ? ZRLoginAuthByPassport(Instance(), kAccount.c_str(), kAnswer)
                                     : ZRLoginAuth(Instance(), kAccount.c_str(), kSecret.c_str(), kAnswer);
  // Copied out before the answer's buffer is wiped, and written whether or not the log-in
  // succeeded.
  kPassport = ZRTextToWide(kAnswer.c_str());
  WipeMessengerText(kSecret);
  WipeMessengerText(kAnswer);
  return bLoggedIn;
}
