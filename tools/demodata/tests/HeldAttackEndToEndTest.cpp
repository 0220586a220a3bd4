// The attack key held and tapped through the real client: on a display of
// its own the player walks to the slime; a tap of the attack key strikes it
// once, and the key held strikes it again and again, each
// blow sent and taken by the test server, with no script or assertion
// error on the way.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RunTrouble.h"
#include "tools/demodata/tests/SlimePickUp.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// The strikes that reached the slime in the client's requests from the
// place of the output on: each blow is sent as it starts (no target) and
// again as it hits (action param 5, the targets found).
size_t StrikesSent(const std::string& output, size_t from) {
  static const std::regex sent("PT_C_M_REQ_ACTION\\([0-9]+\\) ActionNo : 101000101 byActionParam : 5 ");
  return size_t(std::distance(std::sregex_iterator(output.begin() + long(from), output.end(), sent),
                              std::sregex_iterator()));
}

TEST(HeldAttackEndToEndTest, ATapStrikesOnceAndTheHeldKeyStrikesAgain) {
  DisplayRun run;
  // The slime stays where the player stands by it.
  KeepTheSlimeStill(run.Folder());
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  std::string player, slime;
  ASSERT_TRUE(run.WaitForUnits(player, slime)) << output;
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const bool up = WalkTo(x, client, output, kSlimesSide);

  // A tap, down for a few frames as a finger's: one blow, though the key is
  // down in the idle moment the blow starts from. A slow frame may lose a
  // tap; the key is tapped again while none was sent.
  size_t tapStrikes = 0;
  for (int tap = 0; tap < 5 && up && tapStrikes == 0; ++tap) {
    const size_t before = output.size();
    HoldKey(x, client, output, XK_x, 150);
    ReadForFrames(x, client, output, 2000);
    tapStrikes = StrikesSent(output, before);
  }

  // The key held as a hand holds it, then let go: the blows go on while it
  // is down and stop once it is up. A blow and the strike's cool time of
  // 0.6 s after it take about 0.9 s, so the third starts near 1.8 s; at
  // least two and a half seconds, and on a machine whose frames come slowly
  // on until the third blow leaves (the limit scaled by WaitScale).
  const size_t holdStart = output.size();
  const KeyCode attack = XKeysymToKeycode(x, XK_x);
  XTestFakeKeyEvent(x, attack, True, CurrentTime);
  XSync(x, False);
  for (int held = 0; held < 2500 || (StrikesSent(output, holdStart) < 3 && held < 2500 * WaitScale());
       held += 250)
    ReadForFrames(x, client, output, 250);
  XTestFakeKeyEvent(x, attack, False, CurrentTime);
  XSync(x, False);
  const size_t released = output.size();
  ReadForFrames(x, client, output, 1500);
  const size_t heldStrikes = StrikesSent(output, holdStart);
  const size_t afterRelease = StrikesSent(output, released);
  ReadForFrames(x, client, output, 2000);
  const size_t lateStrikes = StrikesSent(output, released) - afterRelease;
  const std::string all = run.End();
  ASSERT_TRUE(up) << output;
  EXPECT_EQ(tapStrikes, 1u) << output;
  EXPECT_GE(heldStrikes, 3u) << output;
  // The blow begun as the key went up may still leave; none after it.
  EXPECT_LE(afterRelease, 1u) << output;
  EXPECT_EQ(lateStrikes, 0u) << output;

  // The server took every blow sent, the tap's and the hold's.
  static const std::regex taken("13110: action 101000101 on the monster: [0-9]+ damage");
  const size_t serverStrikes =
      size_t(std::distance(std::sregex_iterator(all.begin(), all.end(), taken), std::sregex_iterator()));
  EXPECT_EQ(serverStrikes, StrikesSent(output, 0)) << all;
  EXPECT_GE(serverStrikes, tapStrikes + 3) << all;
  EXPECT_EQ(all.find("not taken"), std::string::npos) << all;
  // The delay and the normal attack come from the demo's scripts.
  EXPECT_EQ(output.find("(not a function)"), std::string::npos) << output;
  ExpectNoTrouble(output, run / "bin/Log");
}

}  // namespace
}  // namespace demodata
