#include "tools/demodata/tests/SlimePickUp.h"

#include <gtest/gtest.h>

#include <regex>

#include "testing/Fixture.h"
#include "tools/demodata/tests/ClientOutput.h"

namespace demodata {

void KeepTheSlimeStill(const RoadRun& run) {
  const std::string monster = vtest::ReadFile(run / "server/monster.xml");
  vtest::WriteFile(run / "server/monster.xml", std::regex_replace(monster, std::regex("<STEP [^>]*/>\\s*"), ""));
}

void PickUpTheSlimesDrop(Display* x, vtest::ChildProcess& client, std::string& output, SlimePickUp& picked) {
  ASSERT_TRUE(ReadUntil(client, output, "[lwWorld] DoAddUnit 1 queued", kProcessWaitMs)) << output;
  std::smatch units;
  ASSERT_TRUE(std::regex_search(output, units,
                                std::regex("DoAddUnit 0 queued Guid\\[([0-9A-F-]+)\\][\\s\\S]*DoAddUnit 1 queued "
                                           "Guid\\[([0-9A-F-]+)\\]")))
      << output;
  picked.player = units[1];
  picked.slime = units[2];
  ASSERT_TRUE(ReadUntil(client, output, "PT_C_M_REQ_ACTION(", kProcessWaitMs)) << output;
  ReadForFrames(x, client, output, 3000, kWholeFrames);
  // To the slime's right, within the strike's reach; then the attack key
  // until the client's record of the slime is at 0.
  picked.up = WalkTo(x, client, output, kSlimesSide);
  const bool standing =
      picked.up && !picked.pictureFolder.empty() && TakeScreenShot(x, client, output, picked.pictureFolder, 1);
  picked.slimeDown = "[QdActor::RefreshHPGaugeBar] Actor:" + picked.slime + " Current HP : 0\n";
  for (int blow = 0; blow < 120 && picked.up && output.find(picked.slimeDown) == std::string::npos; ++blow) {
    TapKey(x, XK_x);
    // Frames between the blows, as a starved client needs them.
    ReadForFrames(x, client, output, 700);
  }
  picked.killed = output.size();
  picked.dropped = picked.up && (output.find("OnRecvFromSwitch(60,") != std::string::npos ||
                                 ReadUntil(client, output, "OnRecvFromSwitch(60,", 20000));
  // The box falls and lies; the pick-up key takes the nearest box. A tap a
  // slow frame lost sends nothing: the key is pressed again while no answer
  // came (the server answers at once; a second request would be refused).
  ReadForFrames(x, client, output, 4000, kWholeFrames);
  picked.pictured = standing && picked.dropped && TakeScreenShot(x, client, output, picked.pictureFolder, 2);
  for (int tap = 0; tap < 3 && picked.dropped && !picked.answered; ++tap) {
    TapKey(x, XK_space);
    picked.answered = ReadUntilRetry(client, output, "OnRecvFromSwitch(12369,", 10000);
  }
  picked.removed = picked.answered && ReadUntil(client, output, "OnRecvFromSwitch(12336,", 20000);
  ReadFor(client, output, 2000);
}

}  // namespace demodata
