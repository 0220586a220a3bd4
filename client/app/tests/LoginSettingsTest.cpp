/*
 * Checks how QdLoginSettings and QdLauncherArgs read the command line, and the bytes of the login
 * request built from the settings. A line is split at slashes into pieces of a name, a colon and a
 * value, with quotes around a value dropped. Both classes are singletons, and launcher values may
 * also come from the environment, so the fixture resets the two and removes the four variables
 * before each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "base/text/Stream.h"
#include "client/app/QdLauncherArgs.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/tests/AppTestSupport.h"
#include "testing/Fixture.h"
#include "testing/ServiceRegionScope.h"

namespace {

class LoginSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QdLoginSettings::Instance().Reset();
    QdLauncherArgs::Instance().Reset();
    for (const char* pcName : {"MirevoPassport", "SessKey", "ServerAddr", "MacAddr"}) ::unsetenv(pcName);
  }
  void TearDown() override {
    QdLoginSettings::Instance().Reset();
    QdLauncherArgs::Instance().Reset();
  }
};

TEST_F(LoginSettingsTest, PiecesAreReadAndThePasswordNeverReachesTheLog) {
  // The capture of channel 12 has to exist before the line is read, or the log lines are missed.
  apptest::ChannelCapture kLog(12);
  QdLoginSettings& kSettings = QdLoginSettings::Instance();
  kSettings.ReadCommandLine(
      L"/ID:\"player\"/PW:hunter2secret/ServerAddr:10.0.0.5/ServerPort:7000/FullScreen:0/SiteIndex:3");
  EXPECT_EQ(kSettings.GetID(), L"player");
  EXPECT_TRUE(kSettings.IsInUse());
  EXPECT_EQ(kSettings.GetPassword(), L"hunter2secret");
  EXPECT_EQ(kSettings.GetServerAddress(), L"10.0.0.5");
  EXPECT_EQ(kSettings.GetServerPort(), 7000);
  EXPECT_EQ(kSettings.GetFullScreen(), 0);
  EXPECT_EQ(kSettings.GetSiteIndex(), 3);
  const std::string kText = kLog.Text();
  EXPECT_NE(kText.find("ID player\n"), std::string::npos);
  EXPECT_NE(kText.find("Local Server IP 10.0.0.5\n"), std::string::npos);
  EXPECT_NE(kText.find("Local Server PORT 7000\n"), std::string::npos);
  // Looks for the first part of the password only, so a shortened copy in the log would be found
  // too.
  EXPECT_EQ(kText.find("hunter2"), std::string::npos);
}

TEST_F(LoginSettingsTest, APasswordBeforeTheIdAndPiecesOfThreePartsAreIgnored) {
  QdLoginSettings& kSettings = QdLoginSettings::Instance();
  kSettings.ReadCommandLine(L"/PW:x/ID:a/ServerAddr:1.2.3.4:99");
  EXPECT_FALSE(kSettings.IsInUse());
  EXPECT_TRUE(kSettings.GetPassword().empty());
  EXPECT_TRUE(kSettings.GetServerAddress().empty());
  // A line without a slash is read as one piece.
  kSettings.ReadCommandLine(L"ID:whole");
  EXPECT_EQ(kSettings.GetID(), L"whole");
}

TEST_F(LoginSettingsTest, TheLoginRequestCarriesTypeEighteenAndTheRecord) {
  QdLoginSettings& kSettings = QdLoginSettings::Instance();
  kSettings.SetID(L"AB");
  kSettings.SetPassword(L"x");
  Kt::Stream kPacket;
  EXPECT_TRUE(kSettings.WriteLoginRequest(kPacket));
  // Numbers are low byte first. Account and password are a 32-bit count of characters followed by
  // two bytes for each: "AB" is 2, then 41 00 42 00. The two version texts have no count but a
  // fixed 30 bytes: ten characters take 20, and ten zero bytes fill the rest.
  const vtest::Bytes kExpected = vtest::HexBytes(R"(
    12 00                                  # packet type 18
    02 00 00 00 41 00 42 00                # account "AB"
    01 00 00 00 78 00                      # password "x"
    00 00 00 00                            # connection area
    31 00 30 00 2E 00 30 00 32 00 2E 00 32 00 38 00 2E 00 32 00  # "10.02.28.2"
    00 00 00 00 00 00 00 00 00 00
    31 00 30 00 2E 00 30 00 34 00 2E 00 30 00 36 00 2E 00 31 00  # "10.04.06.1"
    00 00 00 00 00 00 00 00 00 00
    00 00 00 00                            # realm, channel
    00 00 00 00 00 00 00 00                # patch identifier (no application)
  )");
  EXPECT_EQ(vtest::Bytes(kPacket.Data().begin(), kPacket.Data().end()), kExpected);
}

TEST_F(LoginSettingsTest, LauncherValuesFromTheEnvironmentWinAndSecretsLeaveIt) {
  ::setenv("SessKey", "from-environment", 1);
  ::setenv("ServerAddr", "env-server", 1);
  QdLauncherArgs& kArgs = QdLauncherArgs::Instance();
  kArgs.ReadCommandLine(L"/SessKey:\"from-line\"/MirevoPassport:x:y/MacAddr:00-11");
  // The variable wins over "from-line". Reading also removes SessKey from the environment, while
  // ServerAddr stays there.
  EXPECT_EQ(kArgs.GetSessionKey(), L"from-environment");
  EXPECT_EQ(kArgs.GetServerAddress(), L"env-server");
  // Only the part up to the second colon is kept here; region seven keeps all of "x:y".
  EXPECT_EQ(kArgs.GetPassport(), L"x");
  EXPECT_EQ(kArgs.GetNetworkAddress(), L"00-11");
  EXPECT_EQ(std::getenv("SessKey"), nullptr);
  EXPECT_STREQ(std::getenv("ServerAddr"), "env-server");
  ::unsetenv("ServerAddr");
}

TEST_F(LoginSettingsTest, RegionSevenKeepsColonsInValuesAndNeedsThePassport) {
  // Held in an optional so that the region can change in the middle of the test.
  std::optional<vtest::ServiceRegionScope> kRegion;
  kRegion.emplace("JAPAN");
  QdLauncherArgs& kArgs = QdLauncherArgs::Instance();
  EXPECT_FALSE(kArgs.IsValid());
  kArgs.ReadCommandLine(L"/MirevoPassport:x:y");
  EXPECT_EQ(kArgs.GetPassport(), L"x:y");
  EXPECT_TRUE(kArgs.IsValid());
  kRegion.reset();
  kRegion.emplace("KOREA");
  // The passport is still set, but in this region it is not enough: the arguments turn valid once
  // session key and server address are there.
  EXPECT_FALSE(kArgs.IsValid());
  kArgs.SetSessionKey(L"k");
  kArgs.SetServerAddress(L"s");
  EXPECT_TRUE(kArgs.IsValid());
}

}  // namespace
