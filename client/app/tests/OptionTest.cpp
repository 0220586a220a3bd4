/*
 * Runs QdOption against a real Config.xml in a working folder. Defaults come in through ParseXml
 * and the player's file through Load, and the tests call the two in either order, because the
 * merge is done by whichever comes second. The results are checked twice over: in memory through
 * the getters, and on disk in Config.xml, or in Config.xml.bad when a file was refused. Saving,
 * the limit on options, the graphics sets, key map texts and hit point bars have cases of their
 * own further down.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "client/app/QdOption.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/script/QdTextLookup.h"

namespace {

// The defaults are chosen to differ from the players' files below. CONF_VER 2 is above their 1,
// LEVEL_RANK is 1 where two of them say 0, and NEW_ONE has both a number and a text, so that
// either getter can show it arrived.
constexpr char kKeySetTable[] =
    "<KEYSET_TABLE><VERSION><ITEM NAME=\"CONF_VER\" VALUE=\"2\"/></VERSION>"
    "<ETC><ITEM NAME=\"LEVEL_RANK\" VALUE=\"1\"/><ITEM NAME=\"NEW_ONE\" VALUE=\"5\">hello</ITEM></ETC>"
    "<GAME><ITEM NAME=\"RESOLUTION_WIDTH\" VALUE=\"1024\"/><ITEM NAME=\"RESOLUTION_HEIGHT\" VALUE=\"768\"/></GAME>"
    "</KEYSET_TABLE>";

class OptionTest : public ::testing::Test {
 protected:
  // The document dies on return, so whatever a test reads afterwards has to be held by the options
  // themselves. A failed ASSERT leaves only this helper; the calling test runs on.
  void ParseDefaults(QdOption& kOptions, const char* pcText = kKeySetTable) {
    TiXmlDocument kDocument;
    kDocument.Parse(pcText);
    ASSERT_TRUE(kOptions.ParseXml(kDocument.RootElement()));
  }
  // Reads the disk again at each call, so it shows the file as the latest write left it.
  std::string FileText() const { return vtest::ReadFile(m_kFolder.Here("Config.xml")); }

  apptest::WorkingFolder m_kFolder;
};

TEST_F(OptionTest, WithoutAFileTheScreenSizeIsWrittenAndTheFileCountsAsMissing) {
  QdOption kOptions;
  // False means that no player's file was read, not that the options are unusable: the same call
  // has set the screen size and written it out.
  EXPECT_FALSE(kOptions.Load());
  EXPECT_TRUE(kOptions.IsFileMissing());
  EXPECT_EQ(kOptions.GetValue("GAME", "RESOLUTION_WIDTH"), 1024);
  // An option that nobody set reads 0, so this 1 is a built-in default. It lives in memory only,
  // as the file compared next holds just the two sizes.
  EXPECT_EQ(kOptions.GetValue("GAME", "FLY_TO_CAMERA"), 1);
  // The whole text is compared, which makes the four-space indent, HEIGHT before WIDTH and the
  // last line break part of the expected format.
  EXPECT_EQ(FileText(),
            "<CONFIG>\n    <GAME>\n        <ITEM NAME=\"RESOLUTION_HEIGHT\" VALUE=\"768\" />\n"
            "        <ITEM NAME=\"RESOLUTION_WIDTH\" VALUE=\"1024\" />\n    </GAME>\n</CONFIG>\n");
}

TEST_F(OptionTest, ANewVersionBringsNewDefaultsDropsOldOptionsAndKeepsThePlayers) {
  // Version 1 against the table's 2 sets off the update. LEVEL_RANK is the player's own choice,
  // and GONE is an option the table no longer knows.
  vtest::WriteFile(m_kFolder.Here("Config.xml"),
                   "<CONFIG><VERSION><ITEM NAME=\"CONF_VER\" VALUE=\"1\"/></VERSION>"
                   "<ETC><ITEM NAME=\"LEVEL_RANK\" VALUE=\"0\"/><ITEM NAME=\"GONE\" VALUE=\"3\"/></ETC></CONFIG>");
  QdOption kOptions;
  ParseDefaults(kOptions);
  EXPECT_TRUE(kOptions.Load());
  EXPECT_EQ(kOptions.GetValue("VERSION", "CONF_VER"), 2);
  // The default is 1 and the player's value 0, so false proves that the player's value won.
  EXPECT_FALSE(kOptions.IsLevelRank());
  EXPECT_EQ(kOptions.GetText("ETC", "NEW_ONE"), "hello");
  // An absent option also reads 0, so the search of the file for GONE below is needed to tell
  // dropped from zeroed.
  EXPECT_EQ(kOptions.GetValue("ETC", "GONE"), 0);
  EXPECT_NE(FileText().find("<ITEM NAME=\"NEW_ONE\" VALUE=\"5\">hello</ITEM>"), std::string::npos);
  EXPECT_EQ(FileText().find("GONE"), std::string::npos);
}

TEST_F(OptionTest, DefaultsArrivingAfterTheFileUpdateItThen) {
  // This file has no version at all, which must count as outdated too.
  vtest::WriteFile(m_kFolder.Here("Config.xml"),
                   "<CONFIG><ETC><ITEM NAME=\"LEVEL_RANK\" VALUE=\"0\"/></ETC></CONFIG>");
  QdOption kOptions;
  EXPECT_TRUE(kOptions.Load());
  EXPECT_EQ(kOptions.GetValue("ETC", "NEW_ONE"), 0);
  ParseDefaults(kOptions);
  EXPECT_EQ(kOptions.GetValue("ETC", "NEW_ONE"), 5);
  EXPECT_EQ(kOptions.GetValue("ETC", "LEVEL_RANK"), 0);
  // The test never calls Save: taking in the defaults has itself rewritten the file with the new
  // version.
  EXPECT_NE(FileText().find("CONF_VER\" VALUE=\"2\""), std::string::npos);
}

// The start-up steps run on several loader threads: one reads the key-set
// table, whose version update changes the maps, while another reads its
// volumes from them.
TEST_F(OptionTest, OptionsAreReadOnOneThreadWhileAnotherChangesTheMaps) {
  vtest::WriteFile(m_kFolder.Here("Config.xml"),
                   "<CONFIG><VERSION><ITEM NAME=\"CONF_VER\" VALUE=\"1\"/></VERSION>"
                   "<ETC><ITEM NAME=\"LEVEL_RANK\" VALUE=\"1\"/></ETC></CONFIG>");
  QdOption kOptions;
  ASSERT_TRUE(kOptions.Load());
  std::atomic<bool> bDone{false};
  std::thread kSoundStep([&kOptions, &bDone] {
    // Wrong reads are counted and checked once at the end, which keeps the loop tight and the two
    // threads overlapping.
    int32_t iWrong = 0;
    while (!bDone) iWrong += kOptions.GetValue("ETC", "LEVEL_RANK") == 1 ? 0 : 1;
    EXPECT_EQ(iWrong, 0);
  });
  // The 250 new keys make the maps grow under the reader and still stay below the limit of 300.
  for (int32_t i = 0; i < 250; ++i) kOptions.SetValue("SOUND", "VOLUME_" + std::to_string(i), i, nullptr);
  // LEVEL_RANK is 1 in the file and in the table, so the reader must see 1 before, during and
  // after the update.
  ParseDefaults(kOptions);
  // Without the flag the reader would loop for ever and the join would never return.
  bDone = true;
  kSoundStep.join();
  EXPECT_EQ(kOptions.GetValue("VERSION", "CONF_VER"), 2) << "the version update ran";
}

// The document's first node must be its root: a declaration or a comment
// before it fails the reading, and the defaults replace the file (the
// player's file is kept beside it).
TEST_F(OptionTest, ADeclarationOrCommentBeforeTheRootFailsTheReading) {
  for (const char* pcBefore : {"<?xml version=\"1.0\" ?>\n", "<!-- mine -->\n"}) {
    SCOPED_TRACE(pcBefore);
    const std::string kText =
        std::string(pcBefore) + "<CONFIG><GAME><ITEM NAME=\"FULL_SCREEN\" VALUE=\"2\"/></GAME></CONFIG>";
    vtest::WriteFile(m_kFolder.Here("Config.xml"), kText);
    QdOption kOptions;
    EXPECT_FALSE(kOptions.Load());
    EXPECT_EQ(kOptions.GetValue("GAME", "FULL_SCREEN"), 0);
    EXPECT_TRUE(kOptions.IsFileMissing());
    // In the second pass the copy from the first is still there, so this also shows that an older
    // .bad file is replaced.
    EXPECT_EQ(vtest::ReadFile(m_kFolder.Here("Config.xml.bad")), kText);
    EXPECT_EQ(FileText().find("<?xml"), std::string::npos) << "the file written holds no declaration";
  }
}

TEST_F(OptionTest, AFileThatCannotBeReadIsKeptBesideTheNewOne) {
  vtest::WriteFile(m_kFolder.Here("Config.xml"), "<CONFIG><GAME>broken");
  QdOption kOptions;
  EXPECT_FALSE(kOptions.Load());
  EXPECT_EQ(vtest::ReadFile(m_kFolder.Here("Config.xml.bad")), "<CONFIG><GAME>broken");
  EXPECT_NE(FileText().find("RESOLUTION_WIDTH"), std::string::npos);
}

// A run without a display keeps its options in memory: no file is made
// for the screen size it took, a player's file keeps its size after a
// change, and a damaged one stays where it is; the values read still hold.
TEST_F(OptionTest, ARunWithoutADisplayWritesNoFile) {
  {
    QdOption kOptions;
    // Has to come before Load, since Load itself writes the file when none is found.
    kOptions.SetFileWritable(false);
    EXPECT_FALSE(kOptions.Load());
    EXPECT_EQ(kOptions.GetValue("GAME", "RESOLUTION_WIDTH"), 1024);
    // Save reports success although it writes nothing; callers need no special case for such a
    // run.
    EXPECT_TRUE(kOptions.Save(false));
    EXPECT_FALSE(std::filesystem::exists(m_kFolder.Here("Config.xml")));
  }
  const std::string kPlayers = "<CONFIG><GAME><ITEM NAME=\"RESOLUTION_WIDTH\" VALUE=\"2560\"/>"
                               "<ITEM NAME=\"RESOLUTION_HEIGHT\" VALUE=\"1440\"/></GAME></CONFIG>";
  vtest::WriteFile(m_kFolder.Here("Config.xml"), kPlayers);
  {
    QdOption kOptions;
    kOptions.SetFileWritable(false);
    ASSERT_TRUE(kOptions.Load());
    // Changes the width in memory only. The height still reads 1440 from the file, and the file
    // keeps 2560.
    kOptions.SetSysValue("GAME", "RESOLUTION_WIDTH", 1920, nullptr);
    EXPECT_TRUE(kOptions.Save(false));
    EXPECT_EQ(kOptions.GetValue("GAME", "RESOLUTION_HEIGHT"), 1440);
    EXPECT_EQ(FileText(), kPlayers);
  }
  vtest::WriteFile(m_kFolder.Here("Config.xml"), "<CONFIG><GAME>broken");
  QdOption kOptions;
  kOptions.SetFileWritable(false);
  EXPECT_FALSE(kOptions.Load());
  EXPECT_EQ(FileText(), "<CONFIG><GAME>broken");
  EXPECT_FALSE(std::filesystem::exists(m_kFolder.Here("Config.xml.bad")));
}

// Nested far past what the reader parses, the file would overflow the
// stack: it is refused and kept as a damaged one, and the options start anew.
TEST_F(OptionTest, AFileNestedTooDeepIsKeptAsADamagedOne) {
  // A sound item stands before the nesting, so a reader that kept what it had parsed up to the
  // refusal would show FULL_SCREEN as 2.
  std::string kDeep = "<CONFIG><GAME><ITEM NAME=\"FULL_SCREEN\" VALUE=\"2\"/>";
  // The tags are balanced, which leaves the depth of 100000 as the only reason to refuse the file.
  for (int i = 0; i < 100000; ++i) kDeep += "<G>";
  for (int i = 0; i < 100000; ++i) kDeep += "</G>";
  kDeep += "</GAME></CONFIG>";
  vtest::WriteFile(m_kFolder.Here("Config.xml"), kDeep);
  QdOption kOptions;
  EXPECT_FALSE(kOptions.Load());
  EXPECT_TRUE(kOptions.IsFileMissing());
  EXPECT_EQ(vtest::ReadFile(m_kFolder.Here("Config.xml.bad")), kDeep);
  EXPECT_NE(FileText().find("RESOLUTION_WIDTH"), std::string::npos);
  EXPECT_NE(kOptions.GetValue("GAME", "FULL_SCREEN"), 2) << "nothing of the refused file is read";
}

TEST_F(OptionTest, AnInterruptedSaveLeavesTheOldFile) {
  vtest::WriteFile(m_kFolder.Here("Config.xml"), "<CONFIG><GAME><ITEM NAME=\"A\" VALUE=\"1\"/></GAME></CONFIG>");
  QdOption kOptions;
  ASSERT_TRUE(kOptions.Load());
  kOptions.SetSysValue("GAME", "A", 9, nullptr);
  std::filesystem::create_directory(m_kFolder.Here("Config.xml.tmp"));  // the temporary file cannot be made
  EXPECT_FALSE(kOptions.Save(false));
  // The old text is in one line, while a save writes indented lines, so even a rewrite with the
  // same value would be noticed.
  EXPECT_EQ(FileText(), "<CONFIG><GAME><ITEM NAME=\"A\" VALUE=\"1\"/></GAME></CONFIG>");
}

TEST_F(OptionTest, MapsHoldThreeHundredOptionsAndKeysOfTwoParts) {
  apptest::ChannelCapture kLimit(12);
  apptest::ChannelCapture kErrors(8);
  QdOption kOptions;
  // O0 to O299 fill the group. O300 would be the 301st key and is refused, while O7 is already
  // there and can still be changed.
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(kOptions.SetValue("ETC", "O" + std::to_string(i), i, nullptr));
  EXPECT_FALSE(kOptions.SetValue("ETC", "O300", 1, nullptr));
  EXPECT_TRUE(kOptions.SetValue("ETC", "O7", 70, nullptr));
  EXPECT_TRUE(kLimit.Contains("over 300 config count"));
  QdOption kSmall;
  // A key with a slash is accepted in memory. It is Save that reports it and leaves it out, and
  // Save still returns true.
  kSmall.SetSysValue("A", "B/C", 1, nullptr);
  kSmall.SetSysValue("GAME", "W", 2, nullptr);
  EXPECT_TRUE(kSmall.Save(false));
  EXPECT_TRUE(kErrors.Contains("don't support multi tree option"));
  EXPECT_EQ(FileText().find("B/C"), std::string::npos);
}

TEST_F(OptionTest, GraphicsSetsTextOnlyItemsAndConfigurationGroups) {
  QdOption kOptions;
  ParseDefaults(kOptions,
                "<KEYSET_TABLE><GRAPHIC2><ITEM NAME=\"REFRESH_RATE_SYNC\" VALUE=\"1\"/></GRAPHIC2>"
                "<OPTION><ITEM NAME=\"GRAPHIC_SET\" VALUE=\"2\"/></OPTION><SOUND><ITEM NAME=\"BGM\">loud</ITEM></SOUND>"
                "</KEYSET_TABLE>");
  kOptions.DefaultConfig();
  // BGM has no VALUE attribute: its text is kept and its number reads 0.
  EXPECT_EQ(kOptions.GetText("SOUND", "BGM"), "loud");
  EXPECT_EQ(kOptions.GetValue("SOUND", "BGM"), 0);
  EXPECT_EQ(kOptions.GetValue("GRAPHIC2", "REFRESH_RATE_SYNC"), 0);  // not a configuration group
  kOptions.SetValue("GRAPHIC2", "REFRESH_RATE_SYNC", 1, nullptr);
  EXPECT_EQ(kOptions.GetGraphicValue("REFRESH_RATE_SYNC"), 1);
  // GRAPHIC2 still holds the 1 set above, yet with set 4 the answer is 0: GRAPHIC_SET decides
  // where the value is looked up.
  kOptions.SetValue("OPTION", "GRAPHIC_SET", 4, nullptr);
  EXPECT_EQ(kOptions.GetGraphicValue("REFRESH_RATE_SYNC"), 0);
  // Applying makes 4 the value to go back to, so the cancel below turns 1 into 4 and not into the
  // 2 of the defaults.
  kOptions.ApplyConfig();
  kOptions.SetValue("OPTION", "GRAPHIC_SET", 1, nullptr);
  kOptions.CancelConfig();
  EXPECT_EQ(kOptions.GetValue("OPTION", "GRAPHIC_SET"), 4);
}

// A key map entry's text is its text number's, else its own; a blank
// right after a written "\n" is left out, the "\n" kept.
TEST_F(OptionTest, KeyMapTextsComeFromTheirNumberElseTheirOwnText) {
  QdTextLookup kTexts;
  kTexts.SetText(7001, L"Jump");
  g_pkTT = &kTexts;
  QdOption kOptions;
  struct Case {
    const char* pcXml;
    const wchar_t* pcText;
  };
  // The UKEY of a case is its index plus one, which the loop relies on. In the second case the
  // text holds a backslash and the letter n, not a line break. A TTW of 0 and a missing TTW both
  // fall back to the entry's own text, and an empty entry is still found.
  const Case kCases[] = {
      {"<KEYMAP UKEY='1' ICONNO='3' TTW='7001'>ignored</KEYMAP>", L"Jump"},
      {"<KEYMAP UKEY='2' ICONNO='3' TTW='0'>a\\n b</KEYMAP>", L"a\\nb"},
      {"<KEYMAP UKEY='3' ICONNO='3'>run on</KEYMAP>", L"run on"},
      {"<KEYMAP UKEY='4' ICONNO='3'/>", L""},
  };
  for (int32_t i = 0; i < 4; ++i) {
    TiXmlDocument kDocument;
    kDocument.Parse(kCases[i].pcXml);
    kOptions.ReadKeyMap(kDocument.RootElement());
    std::wstring kText;
    int32_t iIcon = 0;
    EXPECT_TRUE(kOptions.GetKeyMapInfo(i + 1, kText, iIcon)) << i;
    EXPECT_EQ(kText, kCases[i].pcText) << i;
  }
  // The lookup is a local of this test, so the global pointer must not outlive it.
  g_pkTT = nullptr;
}

TEST_F(OptionTest, HitPointBarsAreHiddenAndRestored) {
  QdOption kOptions;
  kOptions.SetValue("ETC", "BATTLEOP_DISPLAY_HPBAR", 1, nullptr);
  kOptions.HideHPBar();
  EXPECT_EQ(kOptions.GetValue("ETC", "BATTLEOP_DISPLAY_HPBAR"), 0);
  // The query is static and takes no options object, so the state it reads is shared. Restoring at
  // the end leaves the bars shown for later tests.
  EXPECT_FALSE(QdOption::IsHPBarDisplayed());
  kOptions.RestoreHPBar();
  EXPECT_EQ(kOptions.GetValue("ETC", "BATTLEOP_DISPLAY_HPBAR"), 1);
  EXPECT_TRUE(QdOption::IsHPBarDisplayed());
}

}  // namespace
