// The party through the real client on a display of its own. On the map
// the P key opens the party window; its "New Party" button asks for a party
// without a name (15027, one of the default names), which the server makes
// with the player as master (15006); her name typed into the invite box
// and sent with Enter invites Bryn by name (15001; the display gives the
// client no capitals, and the server finds a name whatever its case): the
// server joins her (15005) with her state (15019). The window then shows
// two member bars, and none once its "Leave" button has ended the party
// (15007, 15015).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "testing/JpegImage.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/FailedPictures.h"
#include "tools/demodata/tests/RunTrouble.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// The window lies at (700, 150), 300 x 264, of the 1024 x 768 window: its
// buttons "New Party" at (712, 316) and "Leave" at (868, 316), 120 x 36;
// the invite box at (712, 372), 150 x 26.
constexpr int kNewPartyX = 772, kNewPartyY = 334;
constexpr int kLeaveX = 928, kLeaveY = 334;
constexpr int kInviteBoxX = 760, kInviteBoxY = 385;
// Its four member bars at (712, 184 + 32 i), 276 x 28: a pixel of each in a
// JPEG block wholly inside the bar, right of the name.
constexpr uint32_t kBarColumn = 970;
constexpr uint32_t kBarRows[4] = {196, 228, 260, 292};

// The default party option as the client sends it: experience 3, item rule
// 0x30000, public title, level 3, no title, attribute 1, continent 1, four
// members, area 0, state 0.
constexpr const char* kDefaultOptionHex = "0300030103000000000000000100000001000000040000000000000000";

bool IsBar(uint32_t pixel) { return NearColour(pixel, 40, 150, 60); }
bool IsPanel(uint32_t pixel) { return NearColour(pixel, 30, 40, 90); }

// A text of ASCII letters as it travels: its count, then UTF-16 units, in
// the server log's upper-case hex.
std::string TextHex(const std::string& text) {
  static const char* const kDigits = "0123456789ABCDEF";
  std::string hex;
  const auto put = [&hex](uint8_t byte) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  };
  put(static_cast<uint8_t>(text.size()));
  hex += "000000";
  for (char c : text) {
    put(static_cast<uint8_t>(c));
    hex += "00";
  }
  return hex;
}

// The name the server logged for the party made, between the quotes.
std::string CreatedName(const std::string& served) {
  const std::string mark = " 15027: party create \"";
  const size_t at = served.find(mark);
  if (at == std::string::npos) return std::string();
  const size_t start = at + mark.size();
  return served.substr(start, served.find('"', start) - start);
}

bool ReadPicture(const std::string& path, vtest::PngImage& picture) {
  std::string error;
  return vtest::ReadJpeg(path, picture, error) && picture.uiWidth == 1024u;
}

TEST(PartyEndToEndTest, APartyIsMadeBrynInvitedAndLeft) {
  DisplayRun run;
  FailedPictures keep(run.Pictures());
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
  TapKey(x, XK_p);
  const bool opened = shown("[Demo] the party window's member bars: none");
  bool made = false, invited = false, stated = false, left = false, pictured = false;
  if (opened) {
    step = output.size();
    ClickAt(x, client, output, kNewPartyX, kNewPartyY);
    made = shown("[Demo] the party window's member bars: Aldric");
  }
  if (made) {
    step = output.size();
    ClickAt(x, client, output, kInviteBoxX, kInviteBoxY);
    // The box's text whole before Enter sends it.
    TypeKeys(x, client, output, {XK_b, XK_r, XK_y, XK_n});
    ReadForFrames(x, client, output, 500, kWholeFrames);
    TapKey(x, XK_Return);
    invited = shown("[Demo] the party window's member bars: Aldric, Bryn");
    stated = invited && shown("OnProcessPacketEnd(15019,");
    ReadForFrames(x, client, output, 1000, kWholeFrames);
    pictured = stated && TakeScreenShot(x, client, output, run.Pictures(), 1);
  }
  if (pictured) {
    step = output.size();
    ClickAt(x, client, output, kLeaveX, kLeaveY);
    left = shown("[Demo] the party window's member bars: none");
    ReadForFrames(x, client, output, 1000, kWholeFrames);
    pictured = left && TakeScreenShot(x, client, output, run.Pictures(), 2);
  }
  const std::string served = run.End();
  const std::string after = output.substr(onTheMap);
  ASSERT_TRUE(opened) << after;
  ASSERT_TRUE(made) << after << served;
  ASSERT_TRUE(invited) << after << served;
  ASSERT_TRUE(stated) << after << served;
  ASSERT_TRUE(left) << after << served;
  ASSERT_TRUE(pictured) << after;

  // The bodies as the server read them: the party without a name took a
  // default one; Bryn by name.
  const std::string name = CreatedName(served);
  EXPECT_TRUE(name == "Meadow Walkers" || name == "Slime Hunters" || name == "Dawn Company") << served;
  for (const std::string& line :
       {" 15027: body " + TextHex(name) + kDefaultOptionHex, " 15027: party create \"" + name + "\"",
        std::string(" 15001: body 02") + TextHex("bryn"), std::string(" 15001: party invite bryn"),
        std::string(" 15001: party member Bryn joined (15005, 15019)"),
        " 15007: party \"" + name + "\" left: ended (15015)"}) {
    EXPECT_NE(served.find(line), std::string::npos) << line << "\n" << served;
  }
  for (const char* received : {"OnRecvFromSwitch(15006,", "OnRecvFromSwitch(15005,", "OnRecvFromSwitch(15015,"}) {
    EXPECT_NE(after.find(received), std::string::npos) << received;
  }
  EXPECT_EQ(after.find("(not a function)"), std::string::npos) << after;
  ExpectNoTrouble(output, run / "bin/Log");

  // Two bars in their green over the blue panel, Bryn's name in white on
  // the second; after leaving, the panel alone.
  const std::vector<std::string> shots = ScreenShots(run.Pictures());
  ASSERT_EQ(shots.size(), 2u);
  vtest::PngImage party, empty;
  ASSERT_TRUE(ReadPicture(shots[0], party));
  ASSERT_TRUE(ReadPicture(shots[1], empty));
  for (int bar = 0; bar < 4; ++bar) {
    const uint32_t row = kBarRows[bar];
    EXPECT_EQ(IsBar(party.At(kBarColumn, row)), bar < 2) << "bar " << bar << ": " << std::hex << party.At(kBarColumn, row);
    EXPECT_EQ(IsPanel(party.At(kBarColumn, row)), bar >= 2) << "bar " << bar;
    EXPECT_TRUE(IsPanel(empty.At(kBarColumn, row))) << "bar " << bar << " after leaving: " << std::hex
                                                    << empty.At(kBarColumn, row);
  }
  int light = 0;
  for (uint32_t row = 216; row < 244; ++row) {
    for (uint32_t column = 716; column < 800; ++column) light += (party.At(column, row) & 0xFF) > 200 ? 1 : 0;
  }
  EXPECT_GT(light, 20) << "Bryn's name";
}

}  // namespace
}  // namespace demodata
