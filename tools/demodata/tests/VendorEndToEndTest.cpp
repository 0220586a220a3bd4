// The personal shop through the real client on a display of its own. The
// player first takes the welcome letter's 100 copper (L, the letter, its
// take button, L again). At the stalls ("," lends the meadow a ground where
// shops show) Mirelle's title balloon stands over her; clicked at her stop
// near the camera (at the other she is past the balloons' distance), it
// asks whether to visit her, and yes asks the
// server for her shop (16183), whose answer opens the shop window with her
// five herbs. Her herbs' slot chosen, the buy button opens the count
// calculator; "3" and its buy button buy three (16114 with count 3) for 60
// copper: the server puts them into the bag and answers, the client asks for
// the shop again (16179) and the slot shows the two left. The last two,
// bought the same way with "2" for the last 40 copper, go onto the first
// three's stack (the herb stacks up to 999): the same bag slot, its count
// changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

#include "testing/ChildProcess.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// Of the 1024 x 768 window: the post window's first row and the letter
// window's take button (as the mail run clicks them); Mirelle's title
// balloon, 182 x 52 from (468, 178), at her stop on (150, 300); the
// question's yes; the shop
// window at (352, 184), its first slot at (380, 246), 40 x 40, its buy
// button at (392, 534), 100 x 36; the calculator at (392, 224), its "3" at
// (548, 324), 64 x 36, its "2" at (480, 324), its buy button at (412, 496),
// 96 x 36.
constexpr int kRowX = 214, kRowY = 238;
constexpr int kTakeX = 688, kTakeY = 333;
constexpr int kBalloonX = 560, kBalloonY = 204;
constexpr int kYesX = 432, kYesY = 357;
constexpr int kSlotX = 400, kSlotY = 266;
constexpr int kBuyX = 442, kBuyY = 552;
constexpr int kThreeX = 580, kThreeY = 342;
constexpr int kTwoX = 512, kTwoY = 342;
constexpr int kCountBuyX = 460, kCountBuyY = 514;

// A GUID's bytes as the server log writes them, upper-case hex.
std::string GuidHex(const std::string& guid) {
  static const char* const kDigits = "0123456789ABCDEF";
  std::string hex;
  for (uint8_t byte : GuidTextBytes(guid)) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

TEST(VendorEndToEndTest, ThreeHerbsAreBoughtAtMirellesShopThenTheLastTwoOntoTheirStack) {
  DisplayRun run;
  // The second player walks the map with her shop open.
  run.AddSecondPlayer();
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t onTheMap = output.size();
  // The line since the step began: read already (the clicks read frames)
  // or to come.
  size_t step = onTheMap;
  const auto shown = [&](const std::string& line) {
    return output.find(line, step) != std::string::npos || ReadUntil(client, output, line, 30000);
  };
  TapKey(x, XK_l);
  bool paid = shown("[Demo] the post window shows");
  if (paid) {
    ReadForFrames(x, client, output, 1000);
    step = output.size();
    ClickAt(x, client, output, kRowX, kRowY);
    paid = shown("[Demo] the letter window opens");
  }
  if (paid) {
    ReadForFrames(x, client, output, 1000);
    step = output.size();
    ClickAt(x, client, output, kTakeX, kTakeY);
    paid = shown("OnRecvFromSwitch(12441,");
  }
  bool atTheStalls = false, asked = false, opened = false, chosen = false, counting = false;
  size_t bought = 0;
  if (paid) {
    step = output.size();
    TapKey(x, XK_l);
    atTheStalls = shown("[Demo] the post window closes");
  }
  if (atTheStalls) {
    step = output.size();
    TapKey(x, XK_comma);
    atTheStalls = shown("[Demo] the player stands at the stalls");
  }
  // Her loop takes seven seconds, two of them at her stop nearer the
  // camera, within the balloons' distance: the balloon's place is clicked
  // until she stands there (a click that asks nothing is harmless), for
  // three rounds of her loop at most.
  for (int click = 0; atTheStalls && !asked && click < 60; ++click) {
    step = output.size();
    ClickAt(x, client, output, kBalloonX, kBalloonY);
    asked = output.find("[Demo] the box asks: ", step) != std::string::npos ||
            ReadUntilRetry(client, output, "[Demo] the box asks: ", 350);
  }
  if (asked) {
    ReadForFrames(x, client, output, 500);
    step = output.size();
    ClickAt(x, client, output, kYesX, kYesY);
    opened = shown("[Demo] the shop window opens") && shown("[Demo] the shop shows Meadow herbs / Seller: Mirelle / 5");
  }
  if (opened) {
    ReadForFrames(x, client, output, 500);
    step = output.size();
    ClickAt(x, client, output, kSlotX, kSlotY);
    chosen = shown("[Demo] the shop's article is chosen");
  }
  // The buy button, the count's key in the calculator, its text shown, then
  // the calculator's buy button, from which the step begins.
  const auto buy = [&](int keyX, int keyY, const std::string& counted) {
    step = output.size();
    ClickAt(x, client, output, kBuyX, kBuyY);
    if (!shown("[Demo] the calculator shows ")) return false;
    ReadForFrames(x, client, output, 500);
    step = output.size();
    ClickAt(x, client, output, keyX, keyY);
    if (!shown("[Demo] the calculator shows " + counted)) return false;
    step = output.size();
    ClickAt(x, client, output, kCountBuyX, kCountBuyY);
    return true;
  };
  if (chosen) counting = buy(kThreeX, kThreeY, "3 for 0 gold 0 silver 60 copper");
  if (counting) {
    if (shown("OnRecvFromSwitch(16117,") && shown("[Demo] the shop shows Meadow herbs / Seller: Mirelle / 2")) bought = step;
    ReadForFrames(x, client, output, 1000);
  }
  // The article again (a click on a chosen one lets it go), then "2".
  size_t stacked = 0;
  bool again = false;
  if (bought != 0) {
    step = output.size();
    ClickAt(x, client, output, kSlotX, kSlotY);
    again = shown("[Demo] the shop's article is ");
    if (again && output.find("[Demo] the shop's article is let go", step) != std::string::npos) {
      ReadForFrames(x, client, output, 500);
      step = output.size();
      ClickAt(x, client, output, kSlotX, kSlotY);
      again = shown("[Demo] the shop's article is chosen");
    }
  }
  if (again && buy(kTwoX, kTwoY, "2 for 0 gold 0 silver 40 copper")) {
    if (shown("OnRecvFromSwitch(16117,") && shown("OnRecvFromSwitch(16182,")) stacked = step;
    ReadForFrames(x, client, output, 1000);
  }
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(paid) << after << served;
  ASSERT_TRUE(atTheStalls) << after << served;
  ASSERT_TRUE(asked) << after << served;
  EXPECT_NE(after.find("[Demo] the box asks: Visit the shop of Mirelle?"), std::string::npos) << after;
  ASSERT_TRUE(opened) << after << served;
  ASSERT_TRUE(chosen) << after << served;
  ASSERT_TRUE(counting) << after << served;
  ASSERT_NE(bought, 0u) << after << served;

  // The bodies as the server read them: her GUID; her GUID, the article's
  // and the count, 3.
  std::smatch added;
  ASSERT_TRUE(std::regex_search(output, added, std::regex("ADD USER \\[([0-9A-F-]+):Mirelle\\]"))) << output;
  const std::string owner = GuidHex(added[1]);
  const std::string article = GuidHex("5E11E700-0000-4000-8000-000000000001");
  for (const std::string& line :
       {" 16183: body " + owner + "\n", std::string(" 16183: shop of Mirelle visited: 5 of item 30801 at 20 copper"),
        " 16114: body " + owner + article + "0300\n",
        std::string(" 16114: purchase of 3 from Mirelle's shop: 60 copper paid, money 40 copper, item 30801 into (3, "),
        " 16179: body " + owner + "\n", std::string(" 16179: shop of Mirelle again: 2 left")}) {
    EXPECT_NE(served.find(line), std::string::npos) << line << "\n" << served;
  }
  // The herbs reached the bag of other items; the money left shows.
  for (const char* line : {"OnRecvFromSwitch(12348,", "[Demo] a new item in the inventory 3",
                           "[Demo] the message box says: The purchase is done.",
                           "[Demo] the shop window shows 0 gold 0 silver 40 copper"}) {
    EXPECT_NE(output.find(line, bought), std::string::npos) << line << "\n" << after;
  }
  ASSERT_NE(stacked, 0u) << after << served;
  // Onto the first three's slot, told to the client as a count change.
  std::smatch first;
  ASSERT_TRUE(std::regex_search(served, first, std::regex("purchase of 3 from Mirelle's shop: 60 copper paid, money "
                                                          "40 copper, item 30801 into (\\(3, [0-9]+\\))")))
      << served;
  const std::string onto = " 16114: purchase of 2 from Mirelle's shop: 40 copper paid, money 0 copper, item 30801 into " +
                           first[1].str() + " (12348, 12441)";
  EXPECT_NE(served.find(onto), std::string::npos) << onto << "\n" << served;
  EXPECT_NE(output.find("OnRecvFromSwitch(12348,", stacked), std::string::npos) << after;
  EXPECT_EQ(after.find("(not a function)"), std::string::npos) << after;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
