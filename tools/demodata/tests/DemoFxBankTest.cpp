// Effect bank descriptions: the manifest's bytes against a hand-made
// fixture, and every broken description refused with its line.
#include <gtest/gtest.h>

#include <vector>

#include "testing/Fixture.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoFxBank.h"

namespace demodata {
namespace {

// Each test hands BuildDemoFxBank a bank name and a description text, then checks the bytes
// written on success or the first fault recorded on failure. The name is no real file: it comes
// back as the start of each fault, before the line number. Every call gets its own DemoFaults and
// Bytes, so no case sees another's results.
TEST(DemoFxBankTest, TheManifestListsEachEffectWithItsDurationAndKind) {
  DemoFaults faults;
  Bytes bank;
  ASSERT_TRUE(BuildDemoFxBank("b.fxbank", "# two effects\neffect hit 0.5 quad\neffect \"level up\" 0 text\n", bank,
                              faults));
  // "FXSB", version 1, two effects; "hit" (3 bytes), 0.5 = 0x3F000000, quad
  // 1; "level up" (8 bytes), 0, text 2.
  EXPECT_EQ(bank, vtest::HexBytes("46 58 53 42 01 00 00 00 02 00 00 00 "
                                  "03 00 68 69 74 00 00 00 3F 01 "
                                  "08 00 6C 65 76 65 6C 20 75 70 00 00 00 00 02 "));
}

// A text of comments alone is valid: 12 bytes, the last four being an effect count of 0.
TEST(DemoFxBankTest, AnEmptyBankHasItsHeaderAlone) {
  DemoFaults faults;
  Bytes bank;
  ASSERT_TRUE(BuildDemoFxBank("b.fxbank", "# none\n", bank, faults));
  EXPECT_EQ(bank, vtest::HexBytes("46 58 53 42 01 00 00 00 00 00 00 00 "));
}

TEST(DemoFxBankTest, ABrokenDescriptionFailsWithItsLine) {
  struct Broken {
    const char* what;
    const char* text;
    // Either the whole message, or just its "name:line: " start with a trailing space.
    const char* fault;
  };
  const char kLine[] = "an effect line is \"effect NAME SECONDS KIND\" (seconds 0 or more)";
  const std::vector<Broken> cases = {
      {"another word", "\nsound hit 1 quad\n", "b.fxbank:2: "},
      {"a missing kind", "effect hit 1\n", "b.fxbank:1: "},
      {"a negative duration", "effect hit -1 quad\n", "b.fxbank:1: "},
      {"a duration that is no number", "effect hit soon quad\n", "b.fxbank:1: "},
      {"an unknown kind", "effect hit 1 sparkle\n",
       "b.fxbank:1: an effect has a name of 1 to 65535 bytes and the kind node, quad or text"},
      {"an empty name", "effect \"\" 1 node\n",
       "b.fxbank:1: an effect has a name of 1 to 65535 bytes and the kind node, quad or text"},
  };
  for (const Broken& broken : cases) {
    SCOPED_TRACE(broken.what);
    DemoFaults faults;
    Bytes bank;
    EXPECT_FALSE(BuildDemoFxBank("b.fxbank", broken.text, bank, faults));
    // Ends the test here, as front() below needs at least one fault.
    ASSERT_FALSE(faults.Empty());
    const std::string expected = broken.fault;
    // "b.fxbank:2: " ends in a space, so kLine is appended; the unknown kind's message ends in
    // "text" and is compared as it stands.
    EXPECT_EQ(faults.All().front(), expected.back() == ' ' ? expected + kLine : expected);
  }
}

}  // namespace
}  // namespace demodata
