#pragma once
// The gacha windows' tests: a window library with the test's layout, the
// trade installed, the script boxes, the warning lines, the texts, the sent
// packets and the local player; everything put back in the tear-down.
#include <optional>
#include <string>

#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "xui/tests/XuiFixture.h"

namespace markettest {

class GachaWindowTest : public xuitest::XuiTest {
 protected:
  // Loads the layout; false when it does not load.
  bool StartWith(const std::string& kLayout);
  void TearDown() override;

  QdTextLookup* previousTexts = nullptr;
  QdUIScriptServices* previousServices = nullptr;
  std::optional<TradeInstallScope> trade;
  ScriptBoxes boxes;
  bool boxesStarted = false;
  WarningRecorder warnings;
  QdTextLookup texts;
  PacketCapture capture;
  LocalPlayer local;
};

}  // namespace markettest
