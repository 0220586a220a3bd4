// An icon dragged between two slots of the bag through the real client.
// On a display of its own the player picks the slime's drop up into the
// bag's first slot, opens the bag and drags the icon with the mouse to the
// third slot: the press picks it up onto the cursor, the release over the
// third slot asks the server to move it there (12347), and the server's
// item change (12348) moves it in the client's inventory and the bag's
// picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "testing/ChildProcess.h"
#include "testing/Fixture.h"
#include "testing/JpegImage.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RoadRun.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/SlimePickUp.h"

namespace demodata {
namespace {

// The bag lies at (760, 240) of the 1024 x 768 window; its slots are 40 wide, the first 10 across and 30 down, the
// third 114 across.
constexpr int kFirstSlotX = 790, kThirdSlotX = 894, kSlotY = 290;

TEST(BagDragEndToEndTest, TheJellyDraggedToTheThirdSlotMovesThere) {
  DisplayRun run;
  KeepTheSlimeStill(run.Folder());
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  SlimePickUp picked;
  PickUpTheSlimesDrop(x, client, output, picked);
  if (HasFatalFailure()) return;
  const bool opened =
      picked.removed && (TapKey(x, XK_i), ReadUntil(client, output, "[Demo] the bag opens", 20000));
  const size_t beforeDrag = output.size();
  bool moved = false;
  if (opened) {
    ReadForFrames(x, client, output, 1000, kWholeFrames);
    DragPointer(x, client, output, kFirstSlotX, kSlotY, kThirdSlotX, kSlotY);
    moved = ReadUntil(client, output, "OnRecvFromSwitch(12348,", 20000);
    // Away from the bag: a cursor still carrying the icon would draw it
    // there, not over a slot.
    MovePointer(x, 300, 650);
    ReadForFrames(x, client, output, 1500, kWholeFrames);
  }
  const bool pictured = moved && TakeScreenShot(x, client, output, run / "documents", 1);
  const std::string served = run.End();
  ASSERT_TRUE(picked.removed) << output.substr(picked.killed) << served;
  ASSERT_TRUE(opened) << output.substr(picked.killed);
  ASSERT_TRUE(moved) << output.substr(beforeDrag) << served;

  // The request as it travels: from the other items' first slot (3, 0) to
  // their third (3, 2), the client's time, no safe's NPC (a null GUID).
  std::smatch request;
  ASSERT_TRUE(std::regex_search(served, request, std::regex("12347: body ([0-9A-F]+)"))) << served;
  const Bytes body = vtest::HexBytes(request[1].str());
  ASSERT_EQ(body.size(), 24u) << request[1];
  EXPECT_EQ(Bytes(body.begin(), body.begin() + 4), (Bytes{0x03, 0x00, 0x03, 0x02})) << request[1];
  EXPECT_EQ(Bytes(body.begin() + 8, body.end()), Bytes(16, 0)) << request[1];
  EXPECT_NE(served.find("the player moves item 20001 from (3, 0) to (3, 2) (12348)"), std::string::npos) << served;
  EXPECT_EQ(served.find("item move ("), std::string::npos) << "a move refused: " << served;
  ExpectNoTrouble(output, run / "bin/Log");

  // The jelly's teal (40, 170, 160) fills the third slot's icon cells 10 to
  // 29 across and 14 to 31 down (884..903, 284..301 on the screen), over
  // the slot's well; the emptied first slot shows the well alone (16, 20,
  // 32: Icon/Slot.dds inside its rim, 772..807 across on the screen).
  // Within 8 levels a channel: the
  // picture is a JPEG, so the rows read lie in its 8 x 8 brightness blocks
  // of rows 288..295, wholly inside the cells (those from row 296 hold the
  // icon's edge, whose colour the compression moves by more).
  ASSERT_TRUE(pictured) << output.substr(beforeDrag);
  const std::vector<std::string> shots = ScreenShots(run / "documents");
  ASSERT_EQ(shots.size(), 1u);
  vtest::PngImage bag;
  std::string error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[0], bag, error)) << error;
  ASSERT_EQ(bag.uiWidth, 1024u);
  const auto Near = [&bag](uint32_t column, uint32_t row, int red, int green, int blue) {
    const uint32_t pixel = bag.At(column, row);
    return std::abs(static_cast<int>((pixel >> 16) & 0xFF) - red) <= 8 &&
           std::abs(static_cast<int>((pixel >> 8) & 0xFF) - green) <= 8 &&
           std::abs(static_cast<int>(pixel & 0xFF) - blue) <= 8;
  };
  for (const uint32_t row : {290u, 294u}) {
    for (const uint32_t column : {888u, 896u})
      EXPECT_TRUE(Near(column, row, 40, 170, 160)) << "third slot " << column << "," << row << std::hex << " "
                                                   << bag.At(column, row);
    for (const uint32_t column : {784u, 792u})
      EXPECT_TRUE(Near(column, row, 16, 20, 32)) << "first slot " << column << "," << row << std::hex << " "
                                                 << bag.At(column, row);
  }
}

}  // namespace
}  // namespace demodata
