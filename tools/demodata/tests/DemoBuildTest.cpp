// The demo build as a whole on a small demo folder of the test's own: where
// each source goes in the run folder, and that a fault anywhere writes
// nothing and names its file and line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "base/files/PackScramble.h"
#include "testing/TempDir.h"
#include "tools/demodata/DemoBuild.h"
#include "tools/demodata/DemoFaults.h"

namespace demodata {
namespace {

namespace fs = std::filesystem;

// A demo folder with one source of every kind.
void WriteSmallDemo(const vtest::TempDir& demo) {
  vtest::WriteFile(demo / "Config.ini", "[GAME]\nUsePack=1\n");
  vtest::WriteFile(demo / "message.ini", "[MESSAGE]\nGameTitle=Vaelorn\n");
  vtest::WriteFile(demo / "Patch.ID.txt", "1.2.3\n");
  vtest::WriteFile(demo / "README.md", "the demo\n");
  vtest::WriteFile(demo / "tables/class.txt", "table CLASS\ncolumns class level\n1 1\n");
  vtest::WriteFile(demo / "xml/path.xml", "<PATH>\n<UI ID=\"UI\">UI/UI.xml</UI>\n</PATH>\n");
  vtest::WriteFile(demo / "script/init_basic.lua", "function LoadingChecker()\n  return true\nend\n");
  vtest::WriteFile(demo / "data/6_UI/White.dds.tex", "size 1 1\nfill 255 255 255 255\n");
  vtest::WriteFile(demo / "data/3_World/stage.nif.scene", "node stage\n");
  vtest::WriteFile(demo / "data/1_Cha/Hero/hero.kfm.animation",
                   "model hero.nif\nroot hero\nsequence 1 idle hero_idle.kf\nkey hero 1 at 0 0 1\n");
  vtest::WriteFile(demo / "bgm/note.txt", "silence\n");
  vtest::WriteFile(demo / "server/accounts.xml", "<ACCOUNTS/>\n");
}

std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(DemoBuildTest, EverySourceGoesToItsPlaceInTheRunFolder) {
  vtest::TempDir demo;
  vtest::TempDir run;
  WriteSmallDemo(demo);
  // Left by an earlier build: a removed layout goes, a pack stays.
  vtest::WriteFile(run / "XML/old.xml", "<OLD/>");
  vtest::WriteFile(run / "Data/6_UI.dat", "pack");
  vtest::WriteFile(run / "Data/6_UI/old.dds", "old");
  // A folder of an earlier build spelt otherwise goes before the build
  // writes: the writing finds folders whatever their case.
  vtest::WriteFile(run / "Data/1_cha/hero/old.kfm", "old");
  DemoFaults faults;
  ASSERT_TRUE(BuildDemoData(demo.Path(), run.Path(), faults)) << faults.All().front();
  EXPECT_EQ(
      FilesBelow(run.Path()),
      (std::vector<std::string>{"BGM/note.txt", "Config.ini", "Data/1_Cha/Hero/hero.kfm", "Data/1_Cha/Hero/hero_idle.kf",
                                "Data/3_World/stage.nif", "Data/6_UI.dat",
                                "Data/6_UI/White.dds", "Patch.ID", "Table/TB.BIN", "Table/TB2.BIN", "XML/path.xml",
                                "bin/message.ini", "script/init_basic.lua", "server/accounts.xml"}));
  EXPECT_EQ(vtest::ReadFile(run / "Config.ini"), "[GAME]\nUsePack=1\n");
  EXPECT_EQ(vtest::ReadFile(run / "script/init_basic.lua"), "function LoadingChecker()\n  return true\nend\n");
  const std::string scrambled = vtest::ReadFile(run / "Patch.ID");
  std::vector<uint8_t> patch(scrambled.begin(), scrambled.end());
  ASSERT_TRUE(Kt::UnscrambleBytes(patch, patch));
  EXPECT_EQ(std::string(patch.begin(), patch.end()), "1.2.3");
}

struct BrokenDemo {
  const char* what;
  const char* file;  // relative to the demo folder
  const char* text;
  const char* fault;
};

TEST(DemoBuildTest, ABrokenSourceWritesNothingAndNamesItsLine) {
  const std::vector<BrokenDemo> cases = {
      {"an XML error", "xml/UI/Login.xml", "<XUI>\n<FORM ID=\"a\">\n</XUI>\n", "xml/UI/Login.xml:3: "},
      {"a script that does not compile", "script/login.lua", "function a()\n  return = 1\nend\n",
       "script/login.lua:2: "},
      {"a table error", "tables/range.txt", "table UNICODE_RANGE\ncolumns first\n-1\n",
       "tables/range.txt:3: column first needs an unsigned 16-bit number, not -1"},
      {"a texture error", "data/6_UI/a.dds.tex", "size 2 2\nrect 0 0 3 1 0 0 0 0\n",
       "data/6_UI/a.dds.tex:2: the rectangle leaves the image"},
      {"a scene error", "data/3_World/b.nif.scene", "node a\nnode a parent a\n",
       "data/3_World/b.nif.scene:2: the name a is used twice"},
      {"a patch text of two numbers", "Patch.ID.txt", "1.2\n",
       "Patch.ID.txt:1: the patch text is three numbers joined by \".\" (two of 16 bits, one of 31)"},
      {"a file out of place", "notes.txt", "x", "notes.txt: is not part of the demo layout"},
      {"an empty file", "xml/empty.xml", "", "xml/empty.xml: is empty or cannot be read"},
      {"a folder spelt as another but for case", "data/6_ui/Black.dds.tex", "size 1 1\nfill 0 0 0 255\n",
       "data/6_ui/Black.dds.tex: lies in data/6_ui, which differs from data/6_UI only in case"},
  };
  for (const BrokenDemo& broken : cases) {
    SCOPED_TRACE(broken.what);
    vtest::TempDir demo;
    vtest::TempDir run;
    WriteSmallDemo(demo);
    vtest::WriteFile(demo / broken.file, broken.text);
    DemoFaults faults;
    EXPECT_FALSE(BuildDemoData(demo.Path(), run.Path(), faults));
    ASSERT_EQ(faults.All().size(), 1u);
    EXPECT_EQ(faults.All().front().rfind(broken.fault, 0), 0u) << faults.All().front();
    EXPECT_TRUE(FilesBelow(run.Path()).empty());
  }
}

TEST(DemoBuildTest, NoSourceMayLieOutsideTheDemoFolder) {
  vtest::TempDir demo;
  vtest::TempDir outside;
  vtest::TempDir run;
  WriteSmallDemo(demo);
  vtest::WriteFile(outside / "secret.xml", "<SECRET/>\n");
  vtest::WriteFile(outside / "folder/other.xml", "<OTHER/>\n");
  ASSERT_EQ(symlink((outside / "secret.xml").c_str(), (demo / "xml/secret.xml").c_str()), 0);
  ASSERT_EQ(symlink((outside / "folder").c_str(), (demo / "xml/folder").c_str()), 0);
  // A link that stays inside the demo folder is read where it points.
  ASSERT_EQ(symlink((demo / "xml/path.xml").c_str(), (demo / "xml/again.xml").c_str()), 0);
  DemoFaults faults;
  EXPECT_FALSE(BuildDemoData(demo.Path(), run.Path(), faults));
  std::vector<std::string> all = faults.All();
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<std::string>{"xml/folder: leads out of the demo folder",
                                           "xml/secret.xml: leads out of the demo folder"}));
  EXPECT_TRUE(FilesBelow(run.Path()).empty());
}

}  // namespace
}  // namespace demodata
