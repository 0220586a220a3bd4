/*
 * Drives the pack command line through its return code and its two output streams, with real files
 * in a temporary folder. Each test writes its input files, runs one command after another through
 * the fixture and reads the streams after a run. Later commands work on packs that earlier ones
 * left on disk, so the order of runs within a test matters. Packs come either from the build
 * command or, for the older and the damaged form, from bytes put together by the pack fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "base/files/PackTool.h"
#include "base/files/tests/PackFixture.h"
#include "testing/TempDir.h"

namespace {

using Kt::PackTool;
using pack_fixture::Bytes;

// A listing with the stored sizes of compressed entries as N: how far zlib
// shrinks a text is its own affair.
std::string WithoutCompressedSizes(std::string listing) {
  // The search goes on from just behind the start of the last match, which lies before the
  // replaced digits, so the position stays valid when the text shrinks. For example "stored 27,
  // compressed" becomes "stored N, compressed", while "stored 6, enciphered" keeps its number and
  // is still compared exactly.
  for (size_t at = listing.find("stored "); at != std::string::npos; at = listing.find("stored ", at + 1)) {
    const size_t end = listing.find(',', at);
    // The 12 is the length of ", compressed"; the comparison starts at the comma that ends the
    // number.
    if (end != std::string::npos && listing.compare(end, 12, ", compressed") == 0) {
      listing.replace(at + 7, end - at - 7, "N");
    }
  }
  return listing;
}

// Runs the tool in a temporary working folder.
class PackToolTest : public testing::Test {
 protected:
  // The body runs after m_dir has been made, so the folder exists when it is entered. From here on
  // the relative names in the commands, such as data.dat, mean files in that folder.
  PackToolTest() {
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) != nullptr) m_cwd = cwd;
    if (chdir(m_dir.Path().c_str()) != 0) ADD_FAILURE() << "cannot enter " << m_dir.Path();
  }
  // The old working folder is entered again before the members are destroyed, so the process no
  // longer stands in the temporary folder when m_dir goes away.
  ~PackToolTest() override {
    if (chdir(m_cwd.c_str()) != 0) ADD_FAILURE() << "cannot return to " << m_cwd;
    Kt::QdDataPackManager::CloseAllPacks();
  }

  // Both streams are emptied first, so m_out and m_err hold the text of the latest run alone. A
  // test must check them before it calls Run again.
  int Run(std::vector<std::string> args, bool progress = false) {
    m_out.str("");
    m_err.str("");
    PackTool tool(m_out, m_err, progress);
    const int code = tool.Run(args);
    Kt::QdDataPackManager::CloseAllPacks();  // the next run sees the files as they are then
    return code;
  }

  std::string m_cwd;
  vtest::TempDir m_dir;
  std::ostringstream m_out;
  std::ostringstream m_err;
};

// Follows one pack through its life. The .bak file is left out by the ini file in the working
// folder, which is why three files in Data give "packed 2 files".
TEST_F(PackToolTest, BuildsListsExtractsAndVersions) {
  vtest::WriteFile(m_dir / "Data/Script/Main.LUA", "main()");
  vtest::WriteFile(m_dir / "Data/ReadMe.txt", std::string(1000, 'r'));
  vtest::WriteFile(m_dir / "Data/Skip.bak", "skipped");
  vtest::WriteFile(m_dir / "DataPackConfig.ini", "[PACK_OPTION]\nIGNORE_VERSION_EXTENTION=.bak;\n");
  ASSERT_EQ(Run({"build", "Data", "Data/../data.dat"}, true), PackTool::kSuccess) << m_err.str();
  EXPECT_EQ(m_out.str(), "packed 2 files into Data/../data.dat\n");
  // Progress goes to the error stream, so the output stream can be compared as a whole above.
  EXPECT_NE(m_err.str().find("\rpacking 2/2\n"), std::string::npos) << m_err.str();

  ASSERT_EQ(Run({"list", "data.dat"}), PackTool::kSuccess) << m_err.str();
  EXPECT_EQ(WithoutCompressedSizes(m_out.str()),
            "pack version 1, 1 folders\n"
            ".\\ (merged)\n"
            "  readme.txt  1000 bytes, stored N, compressed\n"
            "  script\\main.lua  6 bytes, stored 6, enciphered\n");

  // The pack holds the name as script\main.lua; the lookup takes other case and forward slashes.
  ASSERT_EQ(Run({"extract", "data.dat", "Script/MAIN.lua", "main.out"}), PackTool::kSuccess) << m_err.str();
  EXPECT_EQ(vtest::ReadFile(m_dir / "main.out"), "main()");
  EXPECT_EQ(Run({"extract", "data.dat", "skip.bak", "skip.out"}), PackTool::kFailure);
  EXPECT_EQ(m_err.str(), "vaelorn-pack: skip.bak is not in data.dat\n");

  // This is 2^64 - 1, the largest 64-bit version, so a signed or narrower number anywhere on the
  // way would show.
  EXPECT_EQ(Run({"set-version", "data.dat", "18446744073709551615"}), PackTool::kSuccess);
  EXPECT_EQ(Run({"version", "data.dat"}), PackTool::kSuccess);
  EXPECT_EQ(m_out.str(), "18446744073709551615\n");
  EXPECT_EQ(Run({"check-version", "data.dat", "18446744073709551615"}), PackTool::kSuccess);
  // A version that differs has its own exit code, apart from kFailure, and its message goes to the
  // output stream.
  EXPECT_EQ(Run({"check-version", "data.dat", "2"}), PackTool::kDifferent);
  EXPECT_EQ(m_out.str(), "data.dat has version 18446744073709551615, not 2\n");
  EXPECT_EQ(Run({"upgrade", "data.dat"}), PackTool::kSuccess);
  EXPECT_EQ(m_out.str(), "data.dat is of the newer form already: nothing to do\n");
}

// The texts "one" and "two" are equally long, so the changed file cannot be told by its length.
// Files missing from the second pack come first, then new ones, then changed ones; same.txt is
// neither listed nor counted.
TEST_F(PackToolTest, ComparesPacks) {
  vtest::WriteFile(m_dir / "A/same.txt", "same");
  vtest::WriteFile(m_dir / "A/changed.txt", "one");
  vtest::WriteFile(m_dir / "A/gone.txt", "gone");
  vtest::WriteFile(m_dir / "B/same.txt", "same");
  vtest::WriteFile(m_dir / "B/changed.txt", "two");
  vtest::WriteFile(m_dir / "B/new.txt", "new");
  ASSERT_EQ(Run({"build", "A", "a.dat"}), PackTool::kSuccess) << m_err.str();
  ASSERT_EQ(Run({"build", "B", "b.dat"}), PackTool::kSuccess) << m_err.str();
  EXPECT_EQ(Run({"compare", "a.dat", "b.dat"}), PackTool::kDifferent);
  EXPECT_EQ(m_out.str(), "- .\\gone.txt\n+ .\\new.txt\n* .\\changed.txt\n3 differences\n");
  EXPECT_EQ(Run({"compare", "a.dat", "a.dat"}), PackTool::kSuccess);
  EXPECT_EQ(m_out.str(), "the packs hold the same files\n");
}

// The 4 given to the fixture is the version that check-version finds at the end, so the upgrade
// has to carry it over. Before the upgrade the pack lists only with --xor; afterwards extract
// reads it without that option.
TEST_F(PackToolTest, UpgradesAnOlderPack) {
  const Bytes old = pack_fixture::Pack(pack_fixture::ChecksumIndex(), pack_fixture::DataArea(), {false, 4});
  vtest::WriteFile(m_dir / "old.dat", std::string(old.begin(), old.end()));
  EXPECT_EQ(Run({"list", "old.dat"}), PackTool::kFailure);  // records of the other width
  EXPECT_EQ(Run({"--xor", "list", "old.dat"}), PackTool::kSuccess) << m_err.str();
  ASSERT_EQ(Run({"upgrade", "old.dat"}), PackTool::kSuccess) << m_err.str();
  ASSERT_EQ(Run({"extract", "old.dat", "sub/c.lua", "c.out"}), PackTool::kSuccess) << m_err.str();
  EXPECT_EQ(vtest::ReadFile(m_dir / "c.out"), "secret");
  EXPECT_EQ(Run({"check-version", "old.dat", "4"}), PackTool::kSuccess);
}

TEST_F(PackToolTest, FailuresExitWithAMessage) {
  // The folder does hold this zero-length file, yet build reports nothing to pack in it.
  vtest::WriteFile(m_dir / "Empty/.keep", "");
  vtest::WriteFile(m_dir / "Data/a.txt", "a");
  // These two names need a file system that tells case apart; otherwise the second write would
  // replace the first and there would be no clash.
  vtest::WriteFile(m_dir / "Clash/Sub/Readme.txt", "1");
  vtest::WriteFile(m_dir / "Clash/Sub/README.TXT", "2");
  Bytes damaged = pack_fixture::Pack(pack_fixture::ShaIndex(), pack_fixture::DataArea());
  // Flips one bit, 59 bytes into the last 69 bytes of the pack. The pack still opens, so the
  // damage comes to light when c.lua itself is extracted.
  damaged[damaged.size() - 69 + 59] ^= 0x01;  // the check in the head of c.lua
  vtest::WriteFile(m_dir / "damaged.dat", std::string(damaged.begin(), damaged.end()));
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Command lines with too little or an unknown command get the usage text. The number
  // 99999999999999999999 is above 2^64 - 1 and must be refused, not wrapped round.
  const Case cases[] = {
      {{}, "usage: vaelorn-pack"},
      {{"list"}, "usage: vaelorn-pack"},
      {{"--xor"}, "usage: vaelorn-pack"},
      {{"unknown", "x"}, "usage: vaelorn-pack"},
      {{"list", "missing.dat"}, "vaelorn-pack: cannot read missing.dat: missing, damaged"},
      {{"version", "missing.dat"}, "vaelorn-pack: cannot read the header of missing.dat\n"},
      {{"set-version", "damaged.dat", "1x"}, "vaelorn-pack: not a version number: 1x\n"},
      {{"check-version", "damaged.dat", "99999999999999999999"}, "vaelorn-pack: not a version number"},
      {{"extract", "damaged.dat", "./sub/c.lua", "c.out"}, "vaelorn-pack: ./sub/c.lua in damaged.dat is damaged"},
      {{"build", "Missing", "m.dat"}, "vaelorn-pack: cannot list Missing\n"},
      {{"build", "Clash", "c.dat"}, "vaelorn-pack: names that differ only in case cannot both be packed: Clash/Sub: "},
      {{"build", "Empty", "e.dat"}, "vaelorn-pack: nothing to pack in Empty\n"},
      {{"build", "Data", "nowhere/d.dat"}, "vaelorn-pack: cannot create nowhere/d.dat: no such folder\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), PackTool::kFailure) << c.message;
    // The message is looked for as a part of the error text, so a case may give just its
    // beginning.
    EXPECT_NE(m_err.str().find(c.message), std::string::npos) << m_err.str();
  }
}

}  // namespace
