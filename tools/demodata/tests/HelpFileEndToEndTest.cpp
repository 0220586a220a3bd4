// The per-character help file through the real client, in two runs on a
// display of their own. In the first, Aldric opens his bag with I on the
// map: the bag's help entry (2) activates, and when the client quits its
// file appears in the run's documents folder under the realm whose channel
// list the log-in showed. The second run starts from that file: the bag
// opens again and its entry, already shown as often as it may be, stays
// quiet; the file is read at the entry and written back unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/TempDir.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

// Below the documents folder: the product, the character and the realm.
constexpr const char* kHelpFile = "/Vaelorn/Users/Aldric_Kestrane/HelpInfo.Dat";

// A reserved 0, two records, then entry 1 (the first level-up: never
// shown) and entry 2 (the bag: shown once), each its ID, its
// do-not-show-again flag and its count.
const std::string kShownOnce(
    "\x00\x00" "\x02\x00"
    "\x01\x00\x00\x00" "\x00" "\x00\x00\x00\x00"
    "\x02\x00\x00\x00" "\x00" "\x01\x00\x00\x00",
    22);

constexpr const char* kBagHelp = "[Demo] help entry 2 activates";

TEST(HelpFileEndToEndTest, TheBagsHelpIsCountedInTheCharactersFileAcrossRuns) {
  std::string kSaved;
  {
    StepRun run;
    ASSERT_TRUE(run.Start());
    const size_t mark = run.Mark();
    run.Tap(XK_i).AwaitSince(mark, "[Demo] the bag opens", kProcessWaitMs);
    run.AwaitSince(mark, kBagHelp, 20000);
    ASSERT_TRUE(run.End());
    const std::string kPath = run.Run().Pictures() + kHelpFile;
    ASSERT_TRUE(std::filesystem::exists(kPath)) << "no help file after the quit: " << run.Output();
    kSaved = vtest::ReadFile(kPath);
    EXPECT_EQ(kSaved, kShownOnce);
    run.ExpectNoTrouble();
  }
  StepRun run;
  const std::string kPath = run.Run().Pictures() + kHelpFile;
  std::filesystem::create_directories(std::filesystem::path(kPath).parent_path());
  vtest::WriteFile(kPath, kSaved);
  ASSERT_TRUE(run.Start());
  run.Tap(XK_i).Await("[Demo] the bag opens", kProcessWaitMs);
  run.Settle(2000);
  ASSERT_TRUE(run.End());
  EXPECT_EQ(run.Output().find(kBagHelp), std::string::npos) << "the entry was shown again: " << run.Output();
  EXPECT_EQ(vtest::ReadFile(kPath), kShownOnce);
  run.ExpectNoTrouble();
}

}  // namespace
}  // namespace demodata
