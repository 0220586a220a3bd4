#include <gtest/gtest.h>

#include <tinyxml.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/files/QdDataPackManager.h"
#include "base/util/ClockService.h"
#include "client/app/ClientEntry.h"
#include "client/app/NiApplication.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/QdNiFile.h"
#include "client/app/QdOption.h"
#include "client/app/QdRemoteManager.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/QdXmlLoader.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/script/QdScripting.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Form.h"

namespace {

constexpr char kStartUpPaths[] =
    "<PATH><INPUT ID=\"s_input_local\">input.xml</INPUT><REMOTEINPUT ID=\"s_input_remote\">remote.xml</REMOTEINPUT>"
    "<KEYSET_TABLE ID=\"KEYSET_TABLE\">keyset.xml</KEYSET_TABLE></PATH>";

// A run folder the client starts in, with the parts of the client a test
// joins: the input managers and the options from the XML folder, the start
// script, and a logo window the script start opens.
class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::WindowManager::Get().Reset();
    win32::MessageBox::ClearShown();
    Kt::QdDataPackManager::CloseAllPacks();
    ClearClientState();
    WriteAbove("Config.ini", "[GAME]\nSound=0\n[DEBUG]\nShowMessageBox=0\n");
    WriteAbove("XML/path.xml", kStartUpPaths);
    WriteAbove("XML/input.xml", "<INPUT><SLOT UKEY=\"1030\" KEY=\"30\"/></INPUT>");
    WriteAbove("XML/remote.xml", "<REMOTEINPUT/>");
    WriteAbove("XML/keyset.xml", "<KEYSET_TABLE><KEYSET><ITEM NAME=\"30\" VALUE=\"1030\"/></KEYSET></KEYSET_TABLE>");
    WriteAbove("script/init_basic.lua", "function LoadingChecker() return true end\nfunction UI_endLogo() end\n");
    QdXmlObjectFactory& kFactory = QdXmlObjectFactory::Instance();
    kFactory.Register("INPUT", [] { return static_cast<QdIXmlObject*>(new QdLocalManager); }, false);
    kFactory.Register("REMOTEINPUT", [] { return static_cast<QdIXmlObject*>(new QdRemoteManager); }, false);
    kFactory.Register("KEYSET_TABLE", [] { return static_cast<QdIXmlObject*>(&QdOption::Instance()); }, true);
    QdStartUpRegistry::Instance().Add(QdStartUpRegistry::IME, [this] { return OpenLogo(); });
    QdShutDownRegistry::Instance().Add(QdShutDownRegistry::SCRIPTING, [] { QdScripting::Terminate(); });
  }
  void TearDown() override {
    ClearClientState();
    XUI::Globals().screenSize = m_kScreenSize;
    XUI::Globals().fixedResolution = m_bFixedResolution;
    win32::WindowManager::Get().Reset();
    Kt::QdDataPackManager::CloseAllPacks();
  }
  static void ClearClientState() {
    QdStartUpRegistry::Instance().Clear();
    QdShutDownRegistry::Instance().Clear();
    QdFrameRegistry::Instance().Clear();
    QdXmlObjectFactory::Instance().Clear();
    QdXmlLoader::Destroy();
    QdNiFile::Reset();
    QdLoginSettings::Instance().Reset();
    ClientHooks() = QdClientHooks();
    QdOption::Instance() = QdOption();
    XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
    kWindows.CloseAll();
    kWindows.DestroyAll();
    kWindows.ClearTemplates();
  }
  void WriteAbove(const std::string& kName, const std::string& kText) {
    vtest::WriteFile(m_kFolder.Above(kName), kText);
  }
  bool OpenLogo() {
    TiXmlDocument kLayout;
    kLayout.Parse("<XUI><FORM ID=\"FRM_KESTRANE_LOGO\"/></XUI>");
    XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
    // A run before this one destroyed every window type with its windows.
    XUI::CXUI_Form kForm;
    kWindows.RegistCustomType(L"FORM", kForm);
    if (m_bCloseDuringLoading)
      win32::PostMessageW(NiApplication::ms_pkApplication->GetWindowReference(), win32::WM_CLOSE, 0, 0);
    return kWindows.ParseDocument(kLayout) && kWindows.Call(L"FRM_KESTRANE_LOGO", false, L"") != nullptr;
  }
  // The client's run with the command line; the life-cycle channel's lines.
  std::string Run(const std::wstring& kCommandLine = L"", uint32_t uiFrames = 3) {
    apptest::ChannelCapture kLifeCycle(12);
    ClientEntry::RunSettings kSettings;
    kSettings.bUseProgramFolder = false;
    kSettings.bOwnsEngine = false;
    kSettings.uiFrameLimit = uiFrames;
    ClientEntry::Run(nullptr, kCommandLine, win32::SW_SHOWDEFAULT, kSettings);
    return kLifeCycle.Text();
  }
  // Whether the lines come in this order in the text.
  static bool InOrder(const std::string& kText, const std::vector<std::string>& kLines, std::string& kMissing) {
    size_t uiAt = 0;
    for (const std::string& kLine : kLines) {
      uiAt = kText.find(kLine, uiAt);
      if (uiAt == std::string::npos) {
        kMissing = kLine;
        return false;
      }
      uiAt += kLine.size();
    }
    return true;
  }
  std::string ConfigXml() { return vtest::ReadFile(m_kFolder.Here("Config.xml")); }

  apptest::WorkingFolder m_kFolder;
  apptest::FastClock m_kClock;
  bool m_bCloseDuringLoading = false;
  const POINT2 m_kScreenSize = XUI::Globals().screenSize;
  const bool m_bFixedResolution = XUI::Globals().fixedResolution;
};

const std::vector<std::string>& ShutDownLines() {
  static const std::vector<std::string> kLines = {
      "XUIMgr CloseAll\n", "Terminate Application\n", "g_kWorldObjectPool Terminate\n",
      "g_kControllerSequenceManager Terminate\n", "Qd2DString::DestroyStatics\n", "g_kWorldMapUI Destroy\n",
      "g_kChatWindow.TerminateWindow\n", "g_kSkillTargetMan Destroy\n", "g_kZoneDrawer Destroy\n",
      "g_kPartyBalloonMgr Destroy\n", "g_kExpeditionBalloonMgr Destroy\n", "g_kVendorBalloonMgr Destroy\n",
      "g_kBalloonMan2D Destroy\n", "g_kBalloonMan3D Destroy\n", "QdBoardBalloon Static Destroy\n",
      "QdGuildMark Static Destroy\n", "QdGuardianMark Static Destroy\n", "g_kMarkBalloonMan Destroy\n",
      "g_kQuestMarkHelpMng Destroy\n", "g_kScreenBreak Destroy\n", "g_kChainAttack Destroy\n",
      "g_kMissionComplete Destroy\n", "g_kBossComplete Destroy\n", "g_kExpeditionComplete Destroy\n",
      "g_kNifMan Destroy\n", "g_kQuestMan Destroy\n", "g_DynamicTextureMan Destroy\n",
      "g_kLinkedPlaneGroupMan Destroy\n", "g_kHeadBuffIconListMgr Destroy\n", "g_kBalloonEmoticonMgr Destroy\n",
      "QdElementMark Static Destroy\n", "QdDuelTitle Static Destroy\n", "g_kUIScene Destroy\n", "XUIMgr Destroy\n",
      "QdLocalManager DestroySingleton\n", "g_pkRemoteManager Destroy\n", "g_kProjectileMan Destroy\n",
      "g_kRenderMan Destroy\n", "g_kPilotMan Destroy\n", "g_kStatusEffectMan Destroy\n",
      "g_kHelpSystem.TerminateSystem()\n", "g_kAMPool Destroy\n", "g_kActionPool Destroy\n", "g_kItemMan Destroy\n",
      "g_kComboAdvisor Destroy\n", "g_kParticleMan Destroy\n", "g_kControllerManager purgeControllers\n",
      "terminateAllThread\n", "g_kUISound Destroy\n", "g_kWeaponSoundMan Destroy\n", "g_kSoundMan Destroy\n",
      "QdAchievementTitle DestroyStatic\n", "QdScripting Destroy\n", "QdXmlLoader DestroySingleton\n",
      "NiPhysXManager::GetPhysXManager Shutdown\n", "g_pkTT Destroy\n", "g_pkErrorCT Destroy\n",
      "TerminateCorvalinePool\n", "g_kFontMgr Destroy\n", "NiApplication Terminate\n",
      "End of Terminate Application\n"};
  return kLines;
}

TEST_F(StartUpTest, TheClientStartsRunsItsFramesAndStopsInOrder) {
  int iFrames = 0;
  QdFrameRegistry::Instance().Add(QdFrameRegistry::SCRIPT_RELOAD, [&iFrames](float, float) { ++iFrames; });
  const std::string kLines = Run(L"ID:tester/PW:fixture-secret");
  std::string kMissing;
  EXPECT_TRUE(InOrder(kLines, {"Cmd line: ID:tester/PW:***\n", "Start Initialization\n", "NiApplication::Initialize\n",
                               "Start Render Initialization\n", "End UI Initialization\n",
                               "Start Script Initialization\n", "End InitScript\n", "Start Input Initialization\n",
                               "End Input Initialization\n", "End Initialization\n"},
                      kMissing))
      << kMissing;
  EXPECT_TRUE(InOrder(kLines, ShutDownLines(), kMissing)) << kMissing;
  EXPECT_EQ(kLines.find("fixture-secret"), std::string::npos);
  EXPECT_EQ(iFrames, 3);
  EXPECT_EQ(g_pkRemoteManager, nullptr);
  EXPECT_EQ(QdLocalManager::GetSelf(), nullptr);
  EXPECT_NE(ConfigXml().find("NAME=\"OPENING\" VALUE=\"1\""), std::string::npos) << ConfigXml();
}

TEST_F(StartUpTest, TheOpeningMoviePlaysOncePerOptionFile) {
  int iMovies = 0;
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::OPENING_MOVIE, [&iMovies] {
    ++iMovies;
    return true;
  });
  Run();
  EXPECT_EQ(iMovies, 1);
  QdOption::Instance() = QdOption();
  Run();
  EXPECT_EQ(iMovies, 1) << "the option file remembers it";
}

TEST_F(StartUpTest, ClosingTheWindowDuringLoadingSkipsTheRestOfStartUpAndStillStopsInOrder) {
  m_bCloseDuringLoading = true;
  int iMovies = 0;
  int iFrames = 0;
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::OPENING_MOVIE, [&iMovies] {
    ++iMovies;
    return true;
  });
  QdFrameRegistry::Instance().Add(QdFrameRegistry::SCRIPT_RELOAD, [&iFrames](float, float) { ++iFrames; });
  const std::string kLines = Run();
  std::string kMissing;
  EXPECT_TRUE(InOrder(kLines, {"End Initialization\n"}, kMissing));
  EXPECT_TRUE(InOrder(kLines, ShutDownLines(), kMissing)) << kMissing;
  EXPECT_EQ(iMovies, 0);
  EXPECT_EQ(iFrames, 0) << "the main loop ends at once";
}

TEST_F(StartUpTest, AFailedNetworkStepQuitsWithoutAFrame) {
  int iFrames = 0;
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::NETWORK, [] { return false; });
  QdFrameRegistry::Instance().Add(QdFrameRegistry::SCRIPT_RELOAD, [&iFrames](float, float) { ++iFrames; });
  apptest::ChannelCapture kErrors(8);
  const std::string kLines = Run();
  EXPECT_TRUE(kErrors.Contains("Network Init Faild"));
  EXPECT_EQ(kLines.find("End Network Initialization"), std::string::npos);
  EXPECT_EQ(iFrames, 0);
  std::string kMissing;
  EXPECT_TRUE(InOrder(kLines, ShutDownLines(), kMissing)) << kMissing;
}

TEST_F(StartUpTest, AFailedStartScriptQuitsInsteadOfWaitingForEver) {
  WriteAbove("script/init_basic.lua", "function LoadingChecker() return false end\n");
  apptest::ChannelCapture kErrors(8);
  Run();
  EXPECT_TRUE(kErrors.Contains("init_basic.lua Load Failed"));
}

TEST_F(StartUpTest, TheStartScriptOfSingleModeAndOfTheCommandLine) {
  WriteAbove("Config.ini", "[GAME]\nSound=0\n[DEBUG]\nShowMessageBox=0\nSingleMode=1\n");
  WriteAbove("script/init_basic.lua", "function LoadingChecker() return false end\n");
  WriteAbove("script/init_single.lua", "function LoadingChecker() return true end\n");
  apptest::ChannelCapture kErrors(8);
  Run();
  EXPECT_FALSE(kErrors.Contains("Load Failed"));
  WriteAbove("script/other.lua", "function LoadingChecker() return false end\n");
  Run(L"-initscript other.lua");
  EXPECT_TRUE(kErrors.Contains("other.lua Load Failed"));
}

TEST_F(StartUpTest, TheLauncherWinsOverTheConfigurationAndTheOptionFileKeepsTheChoice) {
  WriteAbove("Config.ini", "[GAME]\nSound=0\nFullScreen=1\n[DEBUG]\nShowMessageBox=0\n");
  vtest::WriteFile(m_kFolder.Here("Config.xml"),
                   "<CONFIG><GAME><ITEM NAME=\"FULL_SCREEN\" VALUE=\"1\"/></GAME></CONFIG>");
  Run(L"FullScreen:0");
  EXPECT_NE(ConfigXml().find("NAME=\"FULL_SCREEN\" VALUE=\"2\""), std::string::npos) << ConfigXml();
}

struct PackCase {
  const char* pcName;
  const char* pcConfig;
  std::vector<std::string> kPacks;
  std::vector<std::string> kEmpty;
  std::vector<std::string> kDamaged;
  const wchar_t* pcMessage;
};

TEST_F(StartUpTest, UnusablePacksAreNamedInOneBoxAndStopStartUp) {
  const PackCase akCases[] = {
      {"both missing", "UsePack=1", {}, {}, {}, L"SCRIPT.DAT XML.DAT file is not exist or corrupted."},
      {"an empty pack", "UsePack=1", {"SCRIPT.DAT"}, {"XML.DAT"}, {}, L"XML.DAT file is not exist"},
      {"a damaged pack", "UsePack=1", {"XML.DAT"}, {}, {"SCRIPT.DAT"}, L"SCRIPT.DAT file is not exist"},
      {"an extra pack", "UsePack=1\nUseExtraPack=1", {"SCRIPT.DAT", "XML.DAT"}, {}, {}, L"1_CHA.DAT 2_MON.DAT"},
      {"extra packs unused", "UsePack=1", {"SCRIPT.DAT", "XML.DAT"}, {}, {}, nullptr},
  };
  vtest::WriteFile(m_kFolder.Above("packsrc/path.xml"), kStartUpPaths);
  for (const PackCase& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    TearDown();
    SetUp();
    WriteAbove("Config.ini", std::string("[GAME]\nSound=0\n") + kCase.pcConfig + "\n[DEBUG]\nShowMessageBox=0\n");
    for (const char* pcPack : {"SCRIPT.DAT", "XML.DAT"}) std::remove(m_kFolder.Above(pcPack).c_str());
    for (const std::string& kPack : kCase.kPacks) ASSERT_TRUE(apptest::MakePack(m_kFolder.Above(""), "packsrc", kPack));
    for (const std::string& kPack : kCase.kEmpty) WriteAbove(kPack, "");
    for (const std::string& kPack : kCase.kDamaged) WriteAbove(kPack, "not a pack at all, only text");
    const std::string kLines = Run();
    std::string kMissing;
    EXPECT_TRUE(InOrder(kLines, ShutDownLines(), kMissing)) << kMissing;
    const auto kBoxes = win32::MessageBox::Shown();
    if (!kCase.pcMessage) {
      EXPECT_NE(kLines.find("End Initialization"), std::string::npos);
      continue;
    }
    EXPECT_EQ(kLines.find("NiApplication::Initialize"), std::string::npos) << "start-up ended at the packs";
    ASSERT_FALSE(kBoxes.empty());
    EXPECT_EQ(kBoxes.back().text.find(kCase.pcMessage), 0u);
  }
}

}  // namespace
