#include "client/net/ShowNetMsgBox.h"

#include "base/text/TextConvert.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchSession.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"

namespace {

// Under the web linkage or an automatic log-in a box also quits, except for
// the two codes the user answers by logging in again.
const char* NetMsgBoxFunction(int32_t code) {
  const IDispatchSession* session = Ports().session;
  const bool quits = session != nullptr && (session->UseWebLinkage() || session->IsAutoLogin());
  return quits && code != 38 && code != 43 ? "QuitMsgBox_ZV" : "CommonMsgBox";
}

std::wstring ErrorCodeText(int32_t number) {
  const IDispatchSession* session = Ports().session;
  return session != nullptr ? session->ErrorCodeText(number) : std::wstring();
}

}  // namespace

void ShowNetMsgBox(int32_t code, const std::wstring& text) {
  const char* function = NetMsgBoxFunction(code);
  if (!text.empty()) {
    CallScript(function, MB(text).c_str(), true);
  } else if (code > 100) {
    CallScript(function, MB(ErrorCodeText(code - 100)).c_str(), true);
  } else if (code >= 90) {
    CallScript("CallLockMsg", MB(TTW(code + 109910)).c_str(), code == 90);
  } else {
    CallScript(function, MB(TTW(code + 18000)).c_str(), true);
  }
}
