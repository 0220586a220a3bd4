#include "client/features/trade/tests/GachaWindowTest.h"

#include "xui/manager/CXUI_Manager.h"

namespace markettest {

bool GachaWindowTest::StartWith(const std::string& kLayout) {
  // Made now: the program's manager takes over the global one when first made.
  XUI::CXUI_Manager::Instance();
  // Saved first: a failed load still runs the tear-down.
  previousTexts = g_pkTT;
  previousServices = &UIScriptServices();
  XuiTest::SetUp();
  if (!Load(kLayout) || !DispatchReady()) return false;
  trade.emplace();
  boxes.Start();
  boxesStarted = true;
  SetUIScriptServices(&warnings);
  g_pkTT = &texts;
  PacketCapture::Sent().clear();
  return true;
}

void GachaWindowTest::TearDown() {
  if (boxesStarted) boxes.Stop();
  g_pkTT = previousTexts;
  SetUIScriptServices(previousServices);
  trade.reset();
  XuiTest::TearDown();
}

}  // namespace markettest
