// The cash shop through the real client. On a display of its own the Y key
// asks the server to enter; its answer opens the shop with three goods.
// The first goods' button opens the buy dialog showing the cash (1000), its
// button buys: the server reads the 40-byte purchase, lowers the cash and
// puts the shop red potion into the cash inventory, whose first slot then
// shows it; the third goods' dialog then shows the cash left (400).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/JpegImage.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// The shop lies at (212, 134): its first cell's button at (40, 76) of the
// cell at (20, 80), 100 x 36; the buy dialog at (362, 254), its button at
// (100, 146), 100 x 36; the cash inventory's first icon at (24, 250). The
// third cell lies 380 to the right of the first.
constexpr int kGoodsBuyX = 322, kGoodsBuyY = 308, kThirdGoodsBuyX = 702, kDialogBuyX = 512, kDialogBuyY = 418;

// The potion's red (200, 40, 40) fills its flask, 12..27 across and 12..31
// down of the icon at (236, 384); the points read lie in 8 x 8 JPEG blocks
// wholly inside it.
bool CashSlotHoldsPotion(const vtest::PngImage& picture) {
  return NearColour(picture.At(256, 400), 200, 40, 40) && NearColour(picture.At(258, 408), 200, 40, 40);
}

TEST(CashShopEndToEndTest, TheFirstGoodsBoughtLowersTheCashAndFillsTheCashInventory) {
  DisplayRun run;
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  TapKey(x, XK_y);
  const bool opened = ReadUntil(client, output, "[Demo] the cash shop opens", 20000);
  if (opened) ReadFor(client, output, 1000);
  const bool emptyBefore = opened && TakeScreenShot(x, client, output, run.Pictures(), 1);
  bool dialog = false, bought = false, again = false;
  if (emptyBefore) {
    ClickAt(x, client, output, kGoodsBuyX, kGoodsBuyY);
    dialog = ReadUntil(client, output, "[Demo] the buy dialog shows cash 1000", 20000);
  }
  if (dialog) {
    ClickAt(x, client, output, kDialogBuyX, kDialogBuyY);
    bought = ReadUntil(client, output, "OnRecvFromSwitch(12348,", 20000);
    MovePointer(x, 300, 650);
    ReadFor(client, output, 1500);
  }
  const bool shownAfter = bought && TakeScreenShot(x, client, output, run.Pictures(), 2);
  if (shownAfter) {
    ClickAt(x, client, output, kThirdGoodsBuyX, kGoodsBuyY);
    again = ReadUntil(client, output, "[Demo] the buy dialog shows cash 400", 20000);
  }
  const std::string served = run.End();
  ASSERT_TRUE(opened) << output << served;
  ASSERT_TRUE(dialog) << output;
  ASSERT_TRUE(bought) << output << served;
  EXPECT_TRUE(again) << output;

  EXPECT_NE(served.find("16218: the cash shop opens with cash 1000 and mileage 0 (12441, 16221)"), std::string::npos)
      << served;
  // Kind 2, one entry: goods 101, time unit 1, seven days; no mileage; the catalogue's null GUID.
  EXPECT_NE(served.find("16206: body 02010000006500000001070000000000000000000000" + std::string(32, '0')),
            std::string::npos)
      << served;
  EXPECT_NE(served.find("16206: cash shop purchase of 40 bytes, kind 2, 1 goods"), std::string::npos) << served;
  EXPECT_NE(served.find("16206: the player buys goods 101 (item 30301 into (4, 0)) for 600 cash, 400 left"),
            std::string::npos)
      << served;
  EXPECT_NE(output.find("OnRecvFromSwitch(16209,"), std::string::npos);
  ExpectNoTrouble(output, run / "bin/Log");

  ASSERT_TRUE(emptyBefore && shownAfter);
  const std::vector<std::string> shots = ScreenShots(run.Pictures());
  ASSERT_EQ(shots.size(), 2u);
  std::vector<vtest::PngImage> pictures(shots.size());
  for (size_t i = 0; i < shots.size(); ++i) {
    std::string error;
    ASSERT_TRUE(vtest::ReadJpeg(shots[i], pictures[i], error)) << error;
    ASSERT_EQ(pictures[i].uiWidth, 1024u);
  }
  EXPECT_FALSE(CashSlotHoldsPotion(pictures[0])) << "the cash inventory is empty before the purchase";
  EXPECT_TRUE(CashSlotHoldsPotion(pictures[1])) << "the bought potion in the cash inventory's first slot";
}

}  // namespace
}  // namespace demodata
