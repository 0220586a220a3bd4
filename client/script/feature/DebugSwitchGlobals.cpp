/*
 * Lets scripts write debug text and change the client's debug settings while it runs. Text fans
 * out to the debug output, the console and the logger, and the message box sends its text through
 * ODS before it asks anything. The debug level and console state are shared values in
 * ClientSwitches, while single mode, background erase and frame pacing belong to the application
 * object, which is tested before use. Install binds the global names and hands over a separate
 * registration for the GUID method.
 */
#include "client/script/feature/DebugSwitchGlobals.h"

#include <strings.h>

#include <atomic>
#include <string>

#include "base/text/TextConvert.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdCrashReport.h"
#include "client/app/QdError.h"
#include "client/app/QdMemStatusMan.h"
#include "client/app/QdOskavel.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwBase.h"
#include "client/script/lwGUID.h"
#include "client/ui/QdUIScene.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/Console.h"
#include "platform/win32/MessageBox.h"
#include "rules/tables/DecoratedTexts.h"

namespace {

// The Win32 OK and Cancel buttons, so the user can decline the report.
constexpr uint32_t kOkCancel = 0x00000001;
// The console state that also copies the debug strings.
constexpr int32_t kConsoleWithDebugStrings = 2;

}  // namespace

void DebugSwitchGlobals::MessageBox(const char* pcText, const char* pcCaption) {
  if (pcText == nullptr) return;
  // Logged before the test for shown boxes, so the text is kept even when no box appears. Since it
  // passes through ODS, a text that starts with "nil" is also logged as an assert.
  ODS(pcText, false, 0);
  NiLogger(8, "[MessageBox] %s", pcText);
  if (!QdMessageBoxesShown()) return;
  const std::wstring kBody = UNI(pcText) + L"\n Save Dump File? It takes 1~2 minutes to save dump file.";
  // A null caption becomes an empty one. The box blocks until answered, and only OK writes a
  // report.
  const int iAnswer = win32::MessageBox::Show(kBody, pcCaption != nullptr ? UNI(pcCaption) : std::wstring(), kOkCancel);
  // The report goes under the error-report folder; it carries no memory
  // dump (the client's memory holds the player's credentials).
  if (iAnswer == win32::IDOK) QdCrashReport::WriteReport("MessageBox");
}

void DebugSwitchGlobals::ODS(const char* pcText, bool bAssert, int32_t iLevel) {
  if (pcText == nullptr) return;
  // Only the first three letters count, in any case: "Nil value" turns the assert on, "value nil"
  // does not.
  if (strncasecmp(pcText, "nil", 3) == 0) bAssert = true;
  QdOutputDebugStringByLevel(pcText, iLevel);
  // The text is passed as an argument to "%s", so a percent sign in it stays plain text. Only
  // state 2 copies it to the console; another non-zero state does not.
  if (ClientSwitches().iUseDebugConsole.load() == kConsoleWithDebugStrings) QdWriteConsole("[ODS]%s", pcText);
  NiLogger(12, "[ODS] %s", pcText);
  // The line number is the one in this source, not the script's, so it does not tell which script
  // called.
  if (bAssert) NiLogger(16, "[ASSERT](%s-%d) 0\n", "lwODS", __LINE__);
}

void DebugSwitchGlobals::InfoLog(int32_t iLevel, const char* pcText) {
  // A null text is logged as an empty one, because %s needs a real string.
  QdOutputDebugString("InfoLog[%d] %s\n", iLevel, pcText != nullptr ? pcText : "");
}

void DebugSwitchGlobals::WriteToConsole(const char* pcText) {
  if (pcText != nullptr) QdWriteConsole("%s", pcText);
}

// Acts only on a change between zero and non-zero, so repeated calls do not allocate or release
// the console twice. Turning it on while the state is already 1 leaves it at 1 and does not raise
// it to 2.
void DebugSwitchGlobals::UseDebugConsole(bool bOn) {
  std::atomic<int32_t>& kState = ClientSwitches().iUseDebugConsole;
  if (bOn && kState.load() == 0) {
    kState = kConsoleWithDebugStrings;
    win32::Console::Allocate();
  } else if (!bOn && kState.load() != 0) {
    kState = 0;
    win32::Console::Release();
  }
}

void DebugSwitchGlobals::SetDebugLevel(int32_t iLevel) { ClientSwitches().iOutPutDebugLevel = iLevel; }

int32_t DebugSwitchGlobals::GetCurrentDebugLevel() { return ClientSwitches().iOutPutDebugLevel.load(); }

void DebugSwitchGlobals::SetTextDebug(bool bText, bool bQuestText) {
  DecoratedTexts& kDisplay = TextNumberDisplay();
  // Must be worked out before the setters below overwrite the old flags.
  const bool bChanged = kDisplay.TextDebug() != bText || kDisplay.QuestTextDebug() != bQuestText;
  kDisplay.SetTextDebug(bText);
  kDisplay.SetQuestTextDebug(bQuestText);
  // The scene is asked for only after a change, so setting the same flags again does not reset the
  // windows. Without a scene the flags are still stored.
  if (QdUIScene* pkScene = bChanged ? CurrentUIScene() : nullptr) pkScene->ResetUI();
}

void DebugSwitchGlobals::SetSingleMode(bool bOn) {
  if (g_pkApp != nullptr) g_pkApp->SetSingleMode(bOn);
}

bool DebugSwitchGlobals::IsSingleMode() { return g_pkApp == nullptr || g_pkApp->IsSingleMode(); }

void DebugSwitchGlobals::ActivateMemStatusMan(bool bOn) { QdMemStatusMan::Instance().Activate(bOn); }

void DebugSwitchGlobals::ClearMemStatus() { QdMemStatusMan::Instance().Clear(); }

void DebugSwitchGlobals::SetEraseBackground(bool bOn) {
  if (g_pkApp != nullptr) g_pkApp->SetEraseBackground(bOn);
}

// SetFramePacing takes both pacing values at once, so this passes the current update rate back
// unchanged; UPS does the same with the method.
void DebugSwitchGlobals::FPSMethod(int32_t iValue) {
  if (g_pkApp != nullptr) g_pkApp->SetFramePacing(iValue, g_pkApp->GetUpdatesPerSecond());
}

void DebugSwitchGlobals::UPS(int32_t iValue) {
  if (g_pkApp != nullptr) g_pkApp->SetFramePacing(g_pkApp->GetFpsMethod(), iValue);
}

void DebugSwitchGlobals::GuidOds(const lwGUID& kGuid) { QdOutputDebugString("Guid : %s\n", kGuid.GetString().c_str()); }

// Adds the function as a method of lwGUID, with the object as its first argument. It is apart from
// the global ODS, which takes a text.
void DebugSwitchGlobals::RegisterGuidOds(lua_State* L) {
  lua_tinker::AddRawMethod<lwGUID>(L, "ODS", &lua_tinker::FreeMethod<&GuidOds>::Call);
}

void DebugSwitchGlobals::Install() {
  using lua_tinker::Body;
  lwBase::SetBody("MessageBox", Body<&MessageBox>::Call);
  lwBase::SetBody("ODS", Body<&ODS>::Call);
  lwBase::SetBody("InfoLog", Body<&InfoLog>::Call);
  lwBase::SetBody("WriteToConsole", Body<&WriteToConsole>::Call);
  lwBase::SetBody("UseDebugConsole", Body<&UseDebugConsole>::Call);
  lwBase::SetBody("SetDebugLevel", Body<&SetDebugLevel>::Call);
  lwBase::SetBody("GetCurrentDebugLevel", Body<&GetCurrentDebugLevel>::Call);
  lwBase::SetBody("SetTextDebug", Body<&SetTextDebug>::Call);
  lwBase::SetBody("SetSingleMode", Body<&SetSingleMode>::Call);
  lwBase::SetBody("IsSingleMode", Body<&IsSingleMode>::Call);
  lwBase::SetBody("ActivateMemStatusMan", Body<&ActivateMemStatusMan>::Call);
  lwBase::SetBody("ClearMemStatus", Body<&ClearMemStatus>::Call);
  // Scripts find the function by this exact string, which differs from the C++ name, so changing
  // it would break their calls.
  lwBase::SetBody("SetEreaseBackGroundMessage", Body<&SetEraseBackground>::Call);
  lwBase::SetBody("FPSMethod", Body<&FPSMethod>::Call);
  lwBase::SetBody("UPS", Body<&UPS>::Call);
  // The method needs a lua_State, which Install does not have, so the function is handed over
  // instead of called.
  AddScriptRegistration(&RegisterGuidOds);
}
