/*
 * Links the options, the main window and the document loader to their handlers; a close request
 * runs through AskToQuitOrClose to the quit question set in the same installer.
 */
#include "client/app/QdClientAppHooks.h"

#include <string>

#include "client/app/NiAppWindow.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdOption.h"
#include "client/app/QdXmlLoader.h"
#include "client/ui/QdResourceIcon.h"
#include "client/uiscript/UIConfigGlobals.h"
#include "client/uiscript/UIMessageBoxes.h"

namespace {

// Without the question the window closes at once.
void AskToQuitOrClose() {
  // An unset hook or an answer of false falls through to the close, while true leaves the window
  // open here.
  if (ClientHooks().askToQuit && ClientHooks().askToQuit()) return;
  NiAppWindow::ConfirmClose();
}

bool RegistActorIcon(const std::wstring& kActor, const std::wstring& kPath, const std::wstring& kIcon) {
  return QdResourceIcon::Instance().RegistObjectIcon(kActor, kPath, kIcon);
}

}  // namespace

void InstallClientAppHooks() {
  QdOption::SetApplyHook(&UpdateEtcConfig);
  ClientHooks().askToQuit = &UIMessageBoxes::AskToQuit;
  NiAppWindow::SetCloseQuestion(&AskToQuitOrClose);
  QdXmlLoader::SetActorIconReader(&RegistActorIcon);
}
