/*
 * Forwards roulette window requests to one installed port, kept as a plain pointer in a
 * function-local static. With no port, queries answer false and commands do nothing.
 */
#include "base/util/NeutralRegistry.h"
#include "client/app/IRouletteScriptPort.h"
#include "client/app/QdClientUIScriptServices.h"

namespace {

IRouletteScriptPort*& RoulettePort() {
  static IRouletteScriptPort* s_pkPort = nullptr;
  return s_pkPort;
}

}  // namespace

// The port is borrowed and not deleted here, so it must outlive its use or be replaced with null
// first.
void QdClientUIScriptServices::InstallRoulettePort(IRouletteScriptPort* pkPort) { RoulettePort() = pkPort; }

NEUTRAL_HOOK(QdClientUIScriptServices, InstallRoulettePort, [] { return RoulettePort() != nullptr; });

// Without a port bStarted is left as the caller set it, so read it only after a true result.
bool QdClientUIScriptServices::IsRoulette(XUI::CXUI_Wnd* pkWindow, bool& bStarted) {
  return RoulettePort() != nullptr && RoulettePort()->IsRoulette(pkWindow, bStarted);
}

void QdClientUIScriptServices::ClearRoulette(XUI::CXUI_Wnd* pkWindow) {
  if (RoulettePort() != nullptr) RoulettePort()->ClearRoulette(pkWindow);
}

void QdClientUIScriptServices::SetRouletteSpinTime(XUI::CXUI_Wnd* pkWindow, float fSeconds) {
  if (RoulettePort() != nullptr) RoulettePort()->SetRouletteSpinTime(pkWindow, fSeconds);
}
