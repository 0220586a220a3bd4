// The system inventory through the real client. The server sends the
// catalogue at the switch log-in and, once the map is applied, two items
// (a red potion and a gold scroll) waiting in a system inventory. On a
// display of its own the J key shows its window beside the bag, the two
// icons in their places; the first is dragged onto a bag slot: the get
// request names it, the server's answer (204) takes it out of the window
// and its item change (12348) puts it into the bag, while the scroll stays
// in its place. J closes the window again with the bag it opened; opened
// again, Escape closes the top window, the bag, then the system
// inventory's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "testing/PngImage.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// The first window lies at (260, 100), its icons 40 wide from (10, 30) of it,
// 44 apart; the bag at (760, 240), its fourth slot at (166, 30) of it.
constexpr int kFirstIconX = 290, kIconY = 150, kBagSlotX = 946, kBagSlotY = 290;

bool IsColour(const vtest::PngImage& picture, uint32_t column, uint32_t row, int red, int green, int blue) {
  const uint32_t pixel = picture.At(column, row);
  return std::abs(static_cast<int>((pixel >> 16) & 0xFF) - red) <= 8 &&
         std::abs(static_cast<int>((pixel >> 8) & 0xFF) - green) <= 8 && std::abs(static_cast<int>(pixel & 0xFF) - blue) <= 8;
}

// The potion's red (200, 40, 40) fills its flask, 282..297 across and
// 142..161 down on the screen, the scroll's gold (230, 190, 60) its sheet,
// 322..345 and 140..159. Within 8 levels a channel: the picture is a JPEG,
// so the points read lie in its 8 x 8 brightness blocks wholly inside them.
bool HoldsPotion(const vtest::PngImage& picture) {
  return IsColour(picture, 290, 146, 200, 40, 40) && IsColour(picture, 292, 154, 200, 40, 40);
}
bool HoldsScroll(const vtest::PngImage& picture) {
  return IsColour(picture, 332, 148, 230, 190, 60) && IsColour(picture, 340, 156, 230, 190, 60);
}

TEST(SysInvenEndToEndTest, TheFirstOfTwoItemsDraggedToTheBagLeavesTheOtherInItsPlace) {
  StepRun run;
  ASSERT_TRUE(run.Start());
  run.Tap(XK_j).Await("[Demo] the system inventory opens", 20000);
  run.Settle(1000).Picture();
  run.Drag(kFirstIconX, kIconY, kBagSlotX, kBagSlotY).Await("OnRecvFromSwitch(12348,", 20000);
  run.Move(300, 650).Settle(1500).Picture();
  run.Tap(XK_j).Await("[Demo] the system inventory closes", 20000);
  run.Settle(1000).Picture();
  run.Tap(XK_j).Await("[Demo] the system inventory opens", 20000);
  run.Settle(500).Tap(XK_Escape).Await("[Demo] the bag closes", 20000);
  run.Settle(500).Tap(XK_Escape).Await("[Demo] the system inventory closes", 20000);
  ASSERT_TRUE(run.End());

  EXPECT_NE(run.Output().find("[Recv_CashShopTables] catalogue of 2 categories and 4 articles"), std::string::npos);
  run.ExpectServed("the system inventory holds items 30101 30102 (202)");
  run.ExpectServed("203: the player takes item 30101 from the system inventory into (3, 20) (204, 12348)");
  EXPECT_EQ(run.Served().find("takes item 30102"), std::string::npos) << run.Served();
  EXPECT_NE(run.Output().find("OnRecvFromSwitch(204,"), std::string::npos);
  run.ExpectNoTrouble();

  std::vector<vtest::PngImage> pictures;
  ASSERT_TRUE(run.Pictures(pictures));
  EXPECT_TRUE(HoldsPotion(pictures[0]));
  EXPECT_TRUE(HoldsScroll(pictures[0]));
  EXPECT_FALSE(HoldsPotion(pictures[1])) << "the taken item's place is empty";
  EXPECT_TRUE(HoldsScroll(pictures[1])) << "the other keeps its place";
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_FALSE(HoldsScroll(pictures[2])) << "J closed the window";
}

}  // namespace
}  // namespace demodata
