// The guide's quest through the real client on a display of its own. The
// map entry tells the client that the guide offers quest 1001 (12428), whose
// XML the client finds through the quest table. On the map T asks the guide
// for it (12435); the server's dialog (12432) opens the quest talk panel at
// the foot of the screen with the offer's text typed out and its quest
// panel; a click on the panel's accept button answers the dialog with the
// accepting select (12436), which the server logs as the quest accepted,
// putting it in the player's list (12348) and taking the offer from the
// guide. The guide's reply comes in two pages: a click on the talk turns
// to the second, and Escape ends the talk there (12436 naming no dialog);
// the server's dialog naming none closes the panel, and the quest mini list
// below the minimap shows the quest's title. The panel's closing plays the accepted quest's event: a second
// later the guide's line comes into the chat, the server told of the
// event's start (18001) and end (18002).
#include <gtest/gtest.h>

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
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// The panel lies at (112, 500), 800 x 240, of the 1024 x 768 window; its
// accept button at (632, 690), 120 x 36; the talk's text from (136, 550),
// 576 wide (the main part's 800 less the text's 24 and the margin of 200).
constexpr int kAcceptX = 692, kAcceptY = 708;
constexpr int kTalkX = 400, kTalkY = 600;
constexpr uint32_t kTextLeft = 136, kTextRight = 712, kTextTop = 550, kTextBottom = 574;
// The mini list's item lies at (768, 170), 256 x 40, its title's row 180 to
// 200.
constexpr uint32_t kItemLeft = 768, kItemRight = 1024, kTitleTop = 180, kTitleBottom = 200;
// The chat line of the accepted quest's event (xml/EventScript/Event1001.XML),
// upper-cased as the event data reads its values.
constexpr const char* kEventLine = "[Demo] the event says: GUIDE: THE MEADOW'S HERBS GROW BY THE EAST FENCE.";

TEST(QuestEndToEndTest, TheGuidesOfferIsTalkedOverAndAccepted) {
  DisplayRun run;
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(ReadUntil(client, output, "PT_C_M_REQ_ACTION(", kProcessWaitMs)) << output;
  const bool offered = output.find("OnRecvFromSwitch(12428,") != std::string::npos ||
                       ReadUntil(client, output, "OnRecvFromSwitch(12428,", 30000);
  ReadFor(client, output, 1000);
  const size_t onTheMap = output.size();
  TapKey(x, XK_t);
  const bool opened = offered && ReadUntil(client, output, "[Demo] the guide's talk menu opens", 30000);
  const bool typed = opened && ReadUntil(client, output, "[Demo] the talk's page is shown", 20000);
  const bool pictured = typed && TakeScreenShot(x, client, output, run / "documents", 1);
  bool answered = false;
  bool accepted = false;
  if (pictured) {
    ClickAt(x, client, output, kAcceptX, kAcceptY);
    answered = ReadUntil(client, output, "[Demo] the answer 10001 goes to the guide", 20000);
    // The accept takes the offer from the guide: a second 12428.
    accepted = answered && ReadUntil(client, output, "OnRecvFromSwitch(12428,", 30000);
  }
  // The guide's reply (12432) in two pages: a click on the talk turns to
  // the second, which asks the server nothing; Escape ends the talk, and
  // the server's dialog naming none (12432) closes the panel.
  const bool replied = accepted && ReadUntil(client, output, "OnRecvFromSwitch(12432,", 20000);
  const size_t repliedAt = output.size();
  bool turned = false;
  if (replied) {
    ReadForFrames(x, client, output, 500, kWholeFrames);
    ClickAt(x, client, output, kTalkX, kTalkY);
    turned = ReadUntil(client, output, "[Demo] the player moves the talk on", 20000) &&
             ReadUntil(client, output, "[Demo] the talk's page is shown", 20000);
  }
  bool ended = false;
  if (turned) {
    TapKey(x, XK_Escape);
    ended = ReadUntil(client, output, "[Demo] the player ends the talk", 20000) &&
            ReadUntil(client, output, "OnRecvFromSwitch(12432,", 20000);
  }
  bool listed = false;
  if (ended) {
    ReadForFrames(x, client, output, 1500, kWholeFrames);
    listed = TakeScreenShot(x, client, output, run / "documents", 2);
  }
  // The event may have played while the picture was taken.
  const auto Seen = [&](const char* line) {
    return output.find(line) != std::string::npos || ReadUntil(client, output, line, 20000);
  };
  const bool told = listed && Seen(kEventLine) && Seen("[Demo] event 1001 ends");
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(offered) << output;
  ASSERT_TRUE(opened) << after << served;
  ASSERT_TRUE(answered) << after << served;
  ASSERT_TRUE(accepted) << after << served;
  ASSERT_TRUE(replied) << after << served;
  ASSERT_TRUE(turned) << after << served;
  ASSERT_TRUE(ended) << after << served;
  EXPECT_EQ(output.find("OnRecvFromSwitch(12432,", repliedAt), output.rfind("OnRecvFromSwitch(12432,"))
      << "one dialog after the reply, the closing one: the page turn asked the server nothing";
  ASSERT_TRUE(listed) << after << served;
  EXPECT_TRUE(told) << after << served;
  for (const char* line : {" 12435: quest talk 1001 with 6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01",
                           " 12436: quest 1001 dialog 1 answered 10001 (rewards 0, 0)", " 12436: quest 1001 accepted",
                           " 12436: quest 1001 dialog 10001 answered 0 (rewards 0, 0)",
                           " 12436: quest 1001 conversation closed", " 18001: event 1001 started",
                           " 18002: event 1001 ended"}) {
    EXPECT_NE(served.find(line), std::string::npos) << line << "\n" << served;
  }
  EXPECT_EQ(output.find("Can't find Quest XML"), std::string::npos) << output;
  EXPECT_EQ(after.find("(not a function)"), std::string::npos) << after;
  ExpectNoTrouble(output, run / "bin/Log");

  // The panel's brown (120, 70, 30) below the speaker's name and nowhere
  // above the panel; the accept button's up cell (70, 90, 150) inside its
  // frame, left of its label; the name "Guide" in white at the top left.
  const std::vector<std::string> shots = ScreenShots(run / "documents");
  ASSERT_EQ(shots.size(), 2u);
  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(vtest::ReadJpeg(shots[0], picture, error)) << error;
  ASSERT_EQ(picture.uiWidth, 1024u);
  for (const uint32_t column : {140u, 400u, 880u}) {
    EXPECT_TRUE(NearColour(picture.At(column, 640), 120, 70, 30))
        << "panel " << column << ": " << std::hex << picture.At(column, 640);
    EXPECT_FALSE(NearColour(picture.At(column, 470), 120, 70, 30)) << "above the panel " << column;
  }
  EXPECT_TRUE(NearColour(picture.At(640, 697), 70, 90, 150)) << "accept button " << std::hex << picture.At(640, 697);
  EXPECT_TRUE(NearColour(picture.At(700, 697), 70, 90, 150)) << "the button's top, over its label";
  int light = 0;
  for (uint32_t row = 516; row < 540; ++row) {
    for (uint32_t column = 136; column < 236; ++column) light += (picture.At(column, row) & 0xFF) > 200 ? 1 : 0;
  }
  EXPECT_GT(light, 20) << "the speaker's name";
  // The offer's text typed out in white on the panel's brown.
  int typedLight = 0;
  for (uint32_t row = kTextTop; row < kTextBottom; ++row) {
    for (uint32_t column = kTextLeft; column < kTextRight; ++column) {
      const uint32_t pixel = picture.At(column, row);
      typedLight += ((pixel >> 16) & 0xFF) > 200 && ((pixel >> 8) & 0xFF) > 200 && (pixel & 0xFF) > 200 ? 1 : 0;
    }
  }
  EXPECT_GT(typedLight, 200) << "the offer's text";

  // No mini list while the offer is talked over.
  EXPECT_FALSE(NearColour(picture.At(1016, 204), 230, 220, 190)) << "the mini list before the accept";

  // After the talk: the panel gone, the item's parchment (230, 220, 190)
  // below the minimap, and the title's black letters in its row.
  vtest::PngImage talkedOver;
  ASSERT_TRUE(vtest::ReadJpeg(shots[1], talkedOver, error)) << error;
  for (const uint32_t column : {140u, 400u, 880u}) {
    EXPECT_FALSE(NearColour(talkedOver.At(column, 640), 120, 70, 30)) << "the panel closed " << column;
  }
  EXPECT_TRUE(NearColour(talkedOver.At(1016, 204), 230, 220, 190)) << "the item " << std::hex << talkedOver.At(1016, 204);
  EXPECT_TRUE(NearColour(talkedOver.At(772, 174), 230, 220, 190)) << "the item's corner " << std::hex << talkedOver.At(772, 174);
  int letters = 0;
  for (uint32_t row = kTitleTop; row < kTitleBottom; ++row) {
    for (uint32_t column = kItemLeft; column < kItemRight; ++column) {
      const uint32_t pixel = talkedOver.At(column, row);
      letters += ((pixel >> 16) & 0xFF) < 80 && ((pixel >> 8) & 0xFF) < 80 && (pixel & 0xFF) < 80 ? 1 : 0;
    }
  }
  EXPECT_GT(letters, 40) << "the quest's title";
}

}  // namespace
}  // namespace demodata
