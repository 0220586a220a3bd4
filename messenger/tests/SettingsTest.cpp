#include <gtest/gtest.h>

#include <string>

#include "messenger/settings/ZRSettings.h"
#include "testing/TempDir.h"

namespace {

using vtest::Wide;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetZRExecutablePath(Wide(m_dir / "Vaelorn")); }
  void TearDown() override { SetZRExecutablePath(L""); }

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
