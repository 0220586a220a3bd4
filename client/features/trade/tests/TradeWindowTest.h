#pragma once
// The trade windows' tests: a window library with the test's layout, the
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

// The gamble machine's tables after the window's byte: the part of items
// 40000, 40001, ... (the first in rare group 7, the second in 9) for the
// first class group; rare groups 7 (number 70, order 5) and 9 (number 90,
// order 3), each the picture "r.dds" of 2 x 2 cells from 1; no levels.
std::string PagedMachineHex(uint8_t byPart, int iItems);

class TradeWindowTest : public xuitest::XuiTest {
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
