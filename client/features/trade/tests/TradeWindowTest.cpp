/*
 * Writes the bytes of a gamble machine's tables as text, and sets up and tears down what the
 * window tests share. StartWith saves the two global services before any step that can fail, so
 * TearDown can put them back even when the layout did not load.
 */
#include "client/features/trade/tests/TradeWindowTest.h"

#include <cstdio>

#include "xui/manager/CXUI_Manager.h"

namespace markettest {

namespace {

std::string U32Hex(uint32_t uiValue) {
  // Four groups of three characters and the terminator need 13 of the 16. 40000 gives "40 9C 00 00
  // ", low byte first.
  char acHex[16];
  std::snprintf(acHex, sizeof acHex, "%02X %02X %02X %02X ", uiValue & 0xFF, uiValue >> 8 & 0xFF, uiValue >> 16 & 0xFF,
                uiValue >> 24);
  return acHex;
}

}  // namespace

std::string PagedMachineHex(uint8_t byPart, int iItems) {
  std::string kOut = "01 00 00 00 " + HexByte(byPart) + U32Hex(static_cast<uint32_t>(iItems));
  for (int i = 0; i < iItems; ++i) {
    const uint32_t uiRare = i == 0 ? 7 : i == 1 ? 9 : 0;
    kOut += U32Hex(40000 + static_cast<uint32_t>(i)) + "01 00 00 00 0A 00 00 00 00 00 00 00 00 00 00 00 " +
            U32Hex(uiRare);
  }
  const std::string kPath = "05 00 00 00 72 00 2E 00 64 00 64 00 73 00 ";
  kOut += "00 00 00 00 00 00 00 00 02 00 00 00 ";
  kOut += "07 00 00 00 46 00 00 00 02 02 01 00 00 00 00 00 00 00 00 00 " + kPath + "05 00 00 00 ";
  kOut += "09 00 00 00 5A 00 00 00 02 02 01 00 00 00 00 00 00 00 00 00 " + kPath + "03 00 00 00 ";
  return kOut + "00 00 00 00 00 00 00 00";
}

bool TradeWindowTest::StartWith(const std::string& kLayout) {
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

void TradeWindowTest::TearDown() {
  // StartWith can return before boxes.Start(), so the flag decides whether there is something to
  // stop.
  if (boxesStarted) boxes.Stop();
  g_pkTT = previousTexts;
  SetUIScriptServices(previousServices);
  trade.reset();
  XuiTest::TearDown();
}

}  // namespace markettest
