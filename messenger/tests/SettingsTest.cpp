#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "messenger/settings/ZRSettings.h"
#include "testing/TempDir.h"

namespace {

using vtest::Wide;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetZRExecutablePath(Wide(m_dir / "Vaelorn")); }
  void TearDown() override { SetZRExecutablePath(L""); }

  // A fresh settings file (or the file of that name) with the mode.
  void WriteWithMode(const std::string& name, const std::string& text, mode_t mode) {
    const std::string path = m_dir / name;
    std::remove(path.c_str());
    vtest::WriteFile(path, text);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
  }

  vtest::TempDir m_dir;
};

TEST_F(SettingsTest, NoFileGivesEveryDefault) {
  EXPECT_EQ(GetMessengerServerIP(), u"");
  EXPECT_EQ(GetSessionServerIP(), u"");
  EXPECT_EQ(GetAuthServerIP(), u"");
  EXPECT_EQ(GetCharacterID(), u"");
  EXPECT_EQ(GetMirevoID(), u"");
  EXPECT_EQ(GetSecondaryMirevoID(), u"");
  EXPECT_EQ(GetRequestNewFriendID(), u"");
  EXPECT_EQ(GetPassword(), u"");
  EXPECT_EQ(GetSecondaryPassword(), u"");
  EXPECT_EQ(GetExternalPassport(), u"");
  EXPECT_EQ(GetMessengerServerPort(), 0);
  EXPECT_EQ(GetSessionServerPort(), 0);
  EXPECT_EQ(GetAuthServerPort(), 0);
  EXPECT_EQ(GetCharacterSN(), 1);
  EXPECT_EQ(GetForceCharacterMatchOption(), 1);
  EXPECT_EQ(GetLoginAuthOption(), 1);
  EXPECT_EQ(GetPatchOption(), 1);
  EXPECT_EQ(GetUseFriendModuleOption(), 1);
  EXPECT_EQ(GetUseGuildOnlineInfo(), 1);
  EXPECT_EQ(GetLocaleID(), 1u);
  EXPECT_EQ(GetGameCode(), 0u);
  EXPECT_EQ(GetRegionCode(), 0u);
}

TEST_F(SettingsTest, ValuesComeFromTheSettingsSectionWithinTheirLimits) {
  vtest::WriteFile(m_dir / "Vaelorn.ini", "[settings]\nMessengerServerIP=" + std::string(600, 'a') +
                                              "\nmessengerserverport=70000\nSessionServerPort=65535\n"
                                              "AuthServerPort=-1\nAuthServerIP=\nSessionServerIP=10.0.0.2\n"
                                              "LocaleID=256\nRegionCode=504\n");
  EXPECT_EQ(GetMessengerServerIP(), std::u16string(511, u'a'));
  EXPECT_EQ(GetMessengerServerPort(), 4464);  // 70000 cut to 16 bits
  EXPECT_EQ(GetSessionServerPort(), 65535);
  EXPECT_EQ(GetAuthServerPort(), 65535);  // -1 cut to 16 bits
  EXPECT_EQ(GetAuthServerIP(), u"");
  EXPECT_EQ(GetSessionServerIP(), u"10.0.0.2");
  EXPECT_EQ(GetLocaleID(), 256u);
  EXPECT_EQ(GetRegionCode(), 504u);
}

// Passwords and passports come only from a file no one but its owner may
// read or write; the other keys of the same file are read whatever its mode.
TEST_F(SettingsTest, SecretsComeOnlyFromAFileOnlyItsOwnerMayReadOrWrite) {
  const std::string file = "[Settings]\nMirevoID=aren\nPassword=open sesame\nSecondaryPassword=\"second\"\n"
                           "ExternalPassport=" + std::string(600, 'p') + "\n";
  struct Case {
    const char* name;
    mode_t mode;
    bool secrets;
  };
  const Case cases[] = {
      {"owner reads and writes", 0600, true}, {"owner only reads", 0400, true},
      {"group may read", 0640, false},        {"anyone may read", 0644, false},
      {"group may write", 0620, false},       {"others may write", 0602, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteWithMode("Vaelorn.ini", file, c.mode);
    EXPECT_EQ(GetMirevoID(), u"aren");
    EXPECT_EQ(GetPassword(), c.secrets ? u"open sesame" : u"");
    EXPECT_EQ(GetSecondaryPassword(), c.secrets ? u"second" : u"");
    EXPECT_EQ(GetExternalPassport(), c.secrets ? std::u16string(511, u'p') : u"");
  }
}

TEST_F(SettingsTest, ASecretIsReadOnlyFromAPlainFileThatHoldsIt) {
  const std::string settings = m_dir / "Vaelorn.ini";
  // A private file with a byte-order mark but no passport.
  WriteWithMode("Vaelorn.ini", "\xEF\xBB\xBF[Settings]\nPassword=open sesame\nExternalPassport=\n", 0600);
  EXPECT_EQ(GetPassword(), u"open sesame");
  EXPECT_EQ(GetSecondaryPassword(), u"");
  EXPECT_EQ(GetExternalPassport(), u"");

  // A link to a private file: its other keys are read, the secret is not.
  WriteWithMode("elsewhere.ini", "[Settings]\nMirevoID=aren\nPassword=open sesame\n", 0600);
  std::remove(settings.c_str());
  ASSERT_EQ(::symlink((m_dir / "elsewhere.ini").c_str(), settings.c_str()), 0);
  EXPECT_EQ(GetMirevoID(), u"aren");
  EXPECT_EQ(GetPassword(), u"");
}

TEST_F(SettingsTest, TheFileIsNamedAfterTheExecutableWithItsLastExtensionReplacedWhenNoneIsLeft) {
  struct Case {
    const wchar_t* executable;
    const wchar_t* settings;
  };
  const Case cases[] = {
      {L"/opt/game/Vaelorn", L"/opt/game/Vaelorn.ini"},
      {L"/opt/game/Vaelorn.exe", L"/opt/game/Vaelorn.ini"},
      {L"/opt/game/Vaelorn.v2.exe", L"/opt/game/Vaelorn.v2"},  // still an extension: nothing added
      {L"/opt/game.d/Vaelorn", L"/opt/game.d/Vaelorn.ini"},
  };
  for (const Case& c : cases) {
    SetZRExecutablePath(c.executable);
    std::wstring path;
    ASSERT_TRUE(GetSettingsFilePath(path));
    EXPECT_EQ(path, c.settings);
  }
  SetZRExecutablePath(L"");
  std::wstring running;
  ASSERT_TRUE(GetSettingsFilePath(running));
  EXPECT_EQ(running.substr(running.size() - 4), L".ini");
}

}  // namespace
