/*
 * Checks that building the application reads its ini file and spreads the values over the
 * application object, the process-wide switches and the statics of the actor and hit display
 * classes. Make writes the text it is given and builds the application, and the tests then read
 * the results back. Many of those targets outlive the application, so the fixture restores a set
 * of them after each test. The single mode's effect on the add-unit switch comes with a later
 * call, not with loading.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorManager.h"
#include "client/actor/QdActorUtil.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/NiAppCommandLine.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdClientUIServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdOskavel.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/app/tests/AppTestSupport.h"
#include "platform/win32/WindowManager.h"
#include "rules/time/QdGameClock.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The folder is declared ahead of the application and so is destroyed after it. TearDown drops the
// application before it restores the shared state.
class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::WindowManager::Get().Reset();
    ClientSwitches().iHiddenDamageStage = 20;
  }
  void TearDown() override {
    m_spApp.reset();
    XUI::Globals().serviceRegion = m_kRegion;
    // A command line left behind could send the next test's application to the file named there.
    NiAppCommandLine::DestroyCommand();
    ClientSwitches().iHiddenDamageStage = 20;
    ClientSwitches().bDebugEnabled = false;
    QdActorManager::SetUseNewClone(true);
    QdActorUtil::SetColorShadowOff(0);
    QdActionTargetList::SetDamageHideStage(20);
    QdActor::UseProjectionShadow() = false;
    win32::WindowManager::Get().Reset();
  }
  // The file has to be written before the constructor runs, because the values are expected as
  // soon as the application is built. An empty text writes nothing. The assignment builds the new
  // application before the old one is deleted, so a test that calls Make again resets m_spApp
  // first.
  QdOskavel& Make(const std::string& kConfig) {
    if (!kConfig.empty()) vtest::WriteFile(m_kFolder.Above("Config.ini"), kConfig);
    m_spApp = std::make_unique<QdOskavel>();
    return *m_spApp;
  }

  apptest::WorkingFolder m_kFolder;
  std::unique_ptr<QdOskavel> m_spApp;
  // Taken while the fixture is built, before any Make, so TearDown puts back the value the test
  // started with.
  const std::wstring m_kRegion = XUI::Globals().serviceRegion;
};

TEST_F(ConfigTest, WithoutAFileEveryKeyTakesItsDefault) {
  QdOskavel& kApp = Make("");
  EXPECT_EQ(kApp.GetConfigPath(), L"../Config.ini");
  EXPECT_EQ(kApp.GetFullScreenRequest(), -1);
  EXPECT_EQ(kApp.GetMaxFrameRate(), 60u);
  EXPECT_TRUE(ClientSwitches().bSound);
  EXPECT_FALSE(ClientSwitches().bUsePack);
  EXPECT_EQ(g_iUseAddUnitThread.load(), 1);
  EXPECT_EQ(kApp.GetAddUnitThreadCount(), 1u);
  EXPECT_EQ(kApp.GetMemoryThreadCount(), 1u);
  EXPECT_TRUE(kApp.GetMultiThread());
  EXPECT_TRUE(kApp.GetStencil());
  EXPECT_FALSE(kApp.GetShowAllDevices());
  EXPECT_EQ(ClientSwitches().iHiddenDamageStage, 20);
  EXPECT_EQ(ClientSwitches().fWeaponSize, 10000.0f);
  EXPECT_FALSE(ClientSwitches().bDebugEnabled) << "the developers' keys are off for players";
  EXPECT_FALSE(QdClientUIServices().DeveloperKeysEnabled()) << "nor do the windows' developer keys work";
}

TEST_F(ConfigTest, KeysAreReadWhateverTheCaseOfTheirSection) {
  QdOskavel& kApp = Make(
      "[game]\nUseAddUnitThread=2\nColorShadowOff=1\nF7DamageHideStage=1\nMaxFrameRate=30x\n"
      "CashChargeURL_7=http://seven\nCashChargeURL_3=\n"
      "[server]\nIP=" + std::string(45, '1') + "\nPORT=70000\nSITE_RANK_URL_2=rank2\n"
      "[local_info]\nSERVICE_REGION=korea\n[debug]\nWorkerThreadCount=4\nSingleMode=1\nEnabled=1\n");
  EXPECT_EQ(g_iUseAddUnitThread.load(), 2);
  // The key is an off switch and the field an on switch, so 1 in the file gives false.
  EXPECT_FALSE(ClientSwitches().bColorShadow);
  EXPECT_EQ(ClientSwitches().iHiddenDamageStage, 0);
  // 30x counts up to its first character that is no digit.
  EXPECT_EQ(kApp.GetMaxFrameRate(), 30u);
  // CashChargeURL_3 has no text and makes no entry, so the one under 7 is alone.
  ASSERT_EQ(kApp.GetSiteCashChargeAddresses().size(), 1u);
  EXPECT_EQ(kApp.GetSiteCashChargeAddresses().at(7), L"http://seven");
  EXPECT_EQ(kApp.GetSiteRankAddresses().at(2), L"rank2");
  // The 45 characters in the file are cut to 39.
  EXPECT_EQ(kApp.GetServerAddress(), std::wstring(39, L'1'));
  // 70000 does not fit into 16 bits and wraps to 70000 - 65536 = 4464.
  EXPECT_EQ(kApp.GetServerPort(), static_cast<uint16_t>(70000));
  EXPECT_EQ(kApp.GetServiceRegionText(), L"KOREA");
  EXPECT_EQ(XUI::CXUI_Manager::Instance().Reader().GetLocalName(), L"KOREA") << "the layouts' locale tag";
  EXPECT_EQ(kApp.GetAddUnitThreadCount(), 4u);
  EXPECT_TRUE(kApp.IsSingleMode());
  EXPECT_TRUE(ClientSwitches().bDebugEnabled);
  EXPECT_TRUE(QdClientUIServices().DeveloperKeysEnabled());
}

// The actors and the hit displays take the configuration's clone,
// colour-shadow, damage-hiding and projected-shadow switches; the defaults
// come back with a configuration without them.
TEST_F(ConfigTest, TheActorsAndHitDisplaysTakeTheirSwitchesFromTheConfiguration) {
  Make("[GAME]\nUseNewClone=0\nColorShadowOff=1\nF7DamageHideStage=5\nUseProjectionShadow=1\n");
  EXPECT_FALSE(QdActorManager::GetUseNewClone());
  EXPECT_TRUE(QdActor::UseProjectionShadow());
  EXPECT_EQ(QdActorUtil::GetColorShadowOff(), 1);
  EXPECT_EQ(QdActionTargetList::GetDamageHideStage(), 4);
  m_spApp.reset();
  // Starts the second load from 20 again, so the check below does not depend on the 4 that the
  // first load left.
  ClientSwitches().iHiddenDamageStage = 20;
  Make("[GAME]\nUseNewClone=1\n");
  EXPECT_TRUE(QdActorManager::GetUseNewClone());
  EXPECT_FALSE(QdActor::UseProjectionShadow());
  EXPECT_EQ(QdActorUtil::GetColorShadowOff(), 0);
  EXPECT_EQ(QdActionTargetList::GetDamageHideStage(), 20);
  // Only a value above 0 counts, one below it; 0 or below keeps 20.
  m_spApp.reset();
  Make("[GAME]\nF7DamageHideStage=-3\n");
  EXPECT_EQ(QdActionTargetList::GetDamageHideStage(), 20);
  m_spApp.reset();
  // 1 is the smallest value that counts: 1 - 1 gives stage 0, which is a stage that was set and
  // not a sign of a missing key.
  Make("[GAME]\nF7DamageHideStage=1\n");
  EXPECT_EQ(QdActionTargetList::GetDamageHideStage(), 0);
  m_spApp.reset();
  ClientSwitches().iHiddenDamageStage = 20;
}

// One switch: what the configuration says is what the pilot registry and
// the add-unit notification read; single mode turns the workers off.
TEST_F(ConfigTest, TheAddUnitSwitchIsTheRegistrysAndSingleModeTurnsItOff) {
  QdOskavel& kApp = Make("[GAME]\nUseAddUnitThread=1\n[Debug]\nSingleMode=1\n");
  EXPECT_EQ(g_iUseAddUnitThread.load(), 1);
  // Loading leaves the file's 1 in place even with SingleMode=1. This call is what sets the switch
  // to 0 and clears bUseAMPool.
  kApp.UpdateCaptionInfo();
  EXPECT_EQ(g_iUseAddUnitThread.load(), 0);
  EXPECT_FALSE(ClientSwitches().bUseAMPool);
  // TearDown does not touch this switch, so the test sets it again itself.
  ClientSwitches().bUseAMPool = true;
}

TEST_F(ConfigTest, TheConfigOptionNamesAnotherFile) {
  vtest::WriteFile(m_kFolder.Here("other.ini"), "[GAME]\nMaxFrameRate=45\n");
  // The command line has to exist before Make builds the application. Both files set MaxFrameRate,
  // so reading 45 and not 20 shows which one was used.
  NiAppCommandLine::CreateFromText("-config other.ini");
  QdOskavel& kApp = Make("[GAME]\nMaxFrameRate=20\n");
  EXPECT_EQ(kApp.GetConfigPath(), L"other.ini");
  EXPECT_EQ(kApp.GetMaxFrameRate(), 45u);
}

}  // namespace

namespace {

// The computer's UTC time to the minute, as the map's clock windows read it.
std::vector<int32_t> UtcMinute() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 stand for January 2024.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min};
}

// Returns year, month, day, hour and minute in the order UtcMinute uses, so the two vectors can be
// compared directly.
std::vector<int32_t> WindowClock(QdClientWorldServices& kServices) {
  int32_t aiTime[5] = {};
  kServices.GetLocalTime(aiTime);
  return std::vector<int32_t>(aiTime, aiTime + 5);
}

}  // namespace

// Alone the map's clock windows (triggers, scene conditions) read the
// computer's UTC time; online the game clock's local time.
TEST_F(ConfigTest, AloneTheMapsClockWindowsReadTheComputersUtcTime) {
  Make("[Debug]\nSingleMode=1\n");
  QdClientWorldServices kServices;
  for (int iTry = 0; iTry < 3; ++iTry) {
    const std::vector<int32_t> kBefore = UtcMinute();
    const std::vector<int32_t> kRead = WindowClock(kServices);
    // The reading lies between two looks at the clock. If both show the same minute, the reading
    // must show it too; if the first look is at 12:00:59 and the second at 12:01:00, either minute
    // could be right and the try is dropped.
    if (UtcMinute() != kBefore) continue;  // a minute turned meanwhile
    EXPECT_EQ(kRead, kBefore);
    break;
  }
  m_spApp.reset();
  Make("");
  // Picks the same five fields in the same order as WindowClock and leaves out the seconds, which
  // would differ between two readings far more often.
  const auto kGameMinute = [] {
    win32::SYSTEMTIME kGame{};
    Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(&kGame);
    return std::vector<int32_t>{kGame.wYear, kGame.wMonth, kGame.wDay, kGame.wHour, kGame.wMinute};
  };
  for (int iTry = 0; iTry < 3; ++iTry) {
    const std::vector<int32_t> kBefore = kGameMinute();
    const std::vector<int32_t> kRead = WindowClock(kServices);
    if (kGameMinute() != kBefore) continue;
    EXPECT_EQ(kRead, kBefore);
    break;
  }
}
