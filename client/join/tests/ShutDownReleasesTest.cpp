// The program's installation fills the shut-down steps whose managers stand
// on their own: each step leaves its manager empty.
#include <gtest/gtest.h>

#include <unistd.h>

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/features/maps/QdMiniMapCore.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "client/features/sound/tests/SoundTableStage.h"
#include "client/join/ClientJoin.h"
#include "client/ui/QdEnergyGauge.h"
#include "client/ui/QdEnergyGaugeMan.h"
#include "client/ui/QdMyhomeMark.h"
#include "client/ui/QdUISound.h"
#include "client/world/objects/QdWeaponSoundManager.h"
#include "client/world/render/QdDynamicTextureMan.h"
#include "client/world/skill/QdSkillOptionMan.h"
#include "client/world/skill/QdSkillTree.h"
#include "engine/system/NiLogger.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "platform/physics/NxControllerManager.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "client/app/QdClientSwitches.h"
#include "platform/win32/DebugOutput.h"
#include "rules/skills/CSkillDef.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Form.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

void RunShutDownStep(QdShutDownRegistry::Slot eSlot) {
  ASSERT_TRUE(QdShutDownRegistry::Instance().IsFilled(eSlot)) << "slot " << eSlot;
  QdShutDownRegistry::Instance().Run(eSlot);
}

TEST(ShutDownReleasesTest, WindowTemplatesFontsProjectilesAndControllersGo) {
  JoinClientParts();
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  ASSERT_TRUE(kWindows.Reader().ParseText("<XUI><FORM ID=\"FRM_SHUT_DOWN_TEMPLATE\"/></XUI>"));
  ASSERT_NE(kWindows.Reader().FindTemplate(L"FRM_SHUT_DOWN_TEMPLATE"), nullptr);
  RunShutDownStep(QdShutDownRegistry::WINDOW_MANAGER);
  EXPECT_EQ(kWindows.Reader().FindTemplate(L"FRM_SHUT_DOWN_TEMPLATE"), nullptr);

  XUI::CXUI_FontManager& kFonts = XUI::CXUI_FontManager::Instance();
  ASSERT_TRUE(kFonts.Init(nullptr, nullptr));
  ASSERT_NE(kFonts.CreateFont(L"ShutDownFont", L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12), nullptr);
  RunShutDownStep(QdShutDownRegistry::FONTS);
  EXPECT_EQ(kFonts.GetFont(L"ShutDownFont"), nullptr);

  NiPhysXManager* pkPhysics = NiPhysXManager::GetPhysXManager();
  ASSERT_TRUE(pkPhysics && pkPhysics->InitializeSDK());
  NxScene* pkScene = pkPhysics->GetPhysXSDK()->createScene(NxSceneDesc());
  ASSERT_NE(pkScene, nullptr);
  NxControllerManager& kControllers = NxControllerManager::Shared();
  ASSERT_NE(kControllers.createController(pkScene, NxCapsuleControllerDesc()), nullptr);
  RunShutDownStep(QdShutDownRegistry::CHARACTER_CONTROLLERS);
  EXPECT_EQ(kControllers.getNbControllers(), 0u);
  pkPhysics->Shutdown();
}

// The UI scene goes before the worlds and their actors: the gauges it
// updates and draws stay for the actors to let go, each found in the list.
TEST(ShutDownReleasesTest, TheUIScenesStepLeavesTheActorsGauges) {
  JoinClientParts();
  bool bNew = false;
  ASSERT_NE(QdXmlObjectFactory::Instance().Create("UI", nullptr, bNew), nullptr);
  QdEnergyGaugeMan& kGauges = QdEnergyGaugeMan::Instance();
  kGauges.DestroyAll();
  const QdEnergyGauge* pkGauge = kGauges.CreateInstallNewGauge(1.0f);
  RunShutDownStep(QdShutDownRegistry::UI_SCENE);
  ASSERT_EQ(kGauges.Count(), 1u);
  kGauges.DestroyGauge(pkGauge);
  EXPECT_EQ(kGauges.Count(), 0u);
}

// The loader's step reads "weapon_sound.xml" from the XML folder and the
// shut-down empties the table; the interface sounds' step lets go of the
// sounds they hold.
TEST(ShutDownReleasesTest, WeaponSoundsComeWithTheStartUpAndGoWithInterfaceSounds) {
  JoinClientParts();
  vtest::TempDir kDir;
  vtest::WriteFile(kDir / "XML/weapon_sound.xml", "<W><HIT TYPE='3' ACTION='slash'>hit_chop</HIT></W>");
  vtest::WriteFile(kDir / "bin/keep", "");
  char acPrevious[4096] = {};
  ASSERT_NE(::getcwd(acPrevious, sizeof acPrevious), nullptr);
  ASSERT_EQ(::chdir((kDir / "bin").c_str()), 0);
  const bool bLoaded =
      QdStartUpRegistry::Instance().Run(QdStartUpRegistry::WEAPON_SOUNDS, "QdOskavel::doInitializeWork");
  EXPECT_EQ(::chdir(acPrevious), 0);
  ASSERT_TRUE(bLoaded);
  const QdWeaponSoundManager& kWeapons = Kt::TSingleton<QdWeaponSoundManager>::Instance();
  QdWeaponSoundManager::SRequest kHit;
  kHit.iWeaponType = 3;
  kHit.pcActionName = "slash";
  EXPECT_EQ(kWeapons.GetSoundID(kHit), "hit_chop");
  RunShutDownStep(QdShutDownRegistry::WEAPON_SOUNDS);
  EXPECT_EQ(kWeapons.GetSoundID(kHit), "");

  QdUISound::Instance().HoldSound("held", new NiNode);
  ASSERT_EQ(QdUISound::Instance().HeldSoundCount(), 1u);
  RunShutDownStep(QdShutDownRegistry::UI_SOUNDS);
  EXPECT_EQ(QdUISound::Instance().HeldSoundCount(), 0u);
}

// The last windows are destroyed after the sound manager (some by the
// program's statics), and a window destroyed open plays its close sound:
// once the interface sounds are down, no window reaches the sound manager.
TEST(ShutDownReleasesTest, WindowsPlayNothingOnceTheInterfaceSoundsAreDown) {
  JoinClientParts();
  XUI::CXUI_MediaPlayer_Base* pkBefore = XUI::Globals().mediaPlayer;
  XUI::Globals().mediaPlayer = &QdUISound::Instance();
  std::optional<SoundTableStage> kSounds(std::in_place, std::vector<SoundTableFile::Item>{{"WND_SHUT", 1.0f, 80.0f, 180.0f}});
  const auto kDestroyOpenWindow = [] {
    XUI::CXUI_Form kWindow;
    kWindow.VRegistAttr(L"CLOSE_SOUND", L"WND_SHUT");
  };
  kDestroyOpenWindow();
  const std::vector<QdSoundMan::Request> kBefore = SoundRequestRecorder::Take();
  ASSERT_EQ(kBefore.size(), 1u) << "a window destroyed open asks for its close sound";
  EXPECT_EQ(kBefore[0].name, "WND_SHUT");
  RunShutDownStep(QdShutDownRegistry::UI_SOUNDS);
  kDestroyOpenWindow();
  EXPECT_TRUE(SoundRequestRecorder::Take().empty());
  kSounds.reset();
  XUI::Globals().mediaPlayer = pkBefore;
}

// The manager makes no texture after its step: the step runs in a process
// of its own.
TEST(ShutDownReleasesDeathTest, TheDynamicTexturesGoAndNoMoreAreMade) {
  JoinClientParts();
  EXPECT_EXIT(
      {
        g_DynamicTextureMan.Create(4, 4, NiTexture::FormatPrefs(), true);
        const bool bHadOne = g_DynamicTextureMan.GetCount() == 1;
        QdShutDownRegistry::Instance().Run(QdShutDownRegistry::DYNAMIC_TEXTURES);
        std::_Exit(bHadOne && g_DynamicTextureMan.GetCount() == 0 && !g_DynamicTextureMan.IsAlive() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The loader's step makes the skill options a player's arrival reads into;
// before it there are none to hold a skill's setting. The step runs in a
// process of its own, in an empty folder.
TEST(ShutDownReleasesDeathTest, TheLoaderMakesTheSkillOptionsTheShutDownDrops) {
  JoinClientParts();
  EXPECT_EXIT(
      {
        vtest::TempDir kDir;
        vtest::WriteFile(kDir / "bin/keep", "");
        const bool bEntered = ::chdir((kDir / "bin").c_str()) == 0;
        QdSkillOptionMan& kOptions = QdSkillOptionMan::Instance();
        kOptions.Release();
        const bool bNoneBefore = kOptions.GetOption(100101, 1) == nullptr;
        QdStartUpRegistry::Instance().Run(QdStartUpRegistry::STEP7_TABLES, "QdOskavel::doInitializeWork");
        const bool bMade = kOptions.GetOption(100101, 1) != nullptr;
        QdShutDownRegistry::Instance().Run(QdShutDownRegistry::SKILL_TREE_CLEAR);
        const bool bDropped = kOptions.FindOption(100101, 1) == nullptr && kOptions.GetOption(100101, 1) == nullptr;
        std::_Exit(bEntered && bNoneBefore && bMade && bDropped ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// What the shut-down has left at one of its lines.
struct SShutDownState {
  bool bWindowHook = false;
  bool bHouseMarkStates = false;
  size_t uiTreeNodes = 0;
  bool bSkillOptions = false;
  size_t uiNpcRecords = 0;
  size_t uiMapIconTypes = 0;
  bool bWorkerRunning = false;
  bool bLogTaskClosed = false;
};

const Kt::GUID kShutDownNpc = Kt::GUID::Create();

// One of the render states every house mark shares, as a built mark hands
// it out.
NiPointer<NiProperty> HouseMarkSharedState() {
  NiPointer<QdMyhomeMark> spMark = new QdMyhomeMark;
  NiPointer<NiScreenTexture> spIcon = new NiScreenTexture(
      NiSourceTexture::Create(new NiPixelData(48, 96, NiPixelFormatDesc::FMT_A8R8G8B8, 1), NiTexture::FormatPrefs()));
  NiPointer<NiBillboardNode> spBillboard;
  if (!spMark->BuildBillboard(spBillboard, spIcon, 0.0f, 0.0f, true) || spBillboard->GetArrayCount() == 0) return nullptr;
  auto* pkShape = NiDynamicCast<NiAVObject>(spBillboard->GetAt(0));
  return pkShape ? pkShape->FindProperty(NiProperty::ALPHA) : nullptr;
}

NiPointer<NiProperty>& HeldHouseMarkState() {
  static NiPointer<NiProperty> s_spState;
  return s_spState;
}

void WindowCalledForTest(XUI::CXUI_Wnd*, int32_t) {}

SShutDownState ShutDownState() {
  SShutDownState kState;
  kState.bWindowHook = XUI::Globals().windowCalledHook != nullptr;
  // Held here and by the marks' shared states while those exist.
  kState.bHouseMarkStates = HeldHouseMarkState() && HeldHouseMarkState()->GetRefCount() > 1;
  kState.uiTreeNodes = g_kSkillTree.GetNodes().size();
  kState.bSkillOptions = QdSkillOptionMan::Instance().FindOption(100101, 1) != nullptr;
  std::list<tagNPCQuestInfo> kRecords;
  kState.uiNpcRecords = QdQuestMan::Instance().GetNpcQuestInfo(kShutDownNpc, kRecords);
  kState.uiMapIconTypes = QdMiniMapCore::IconTypes().size();
  kState.bWorkerRunning = QdClientWorkerThread::Group(QdClientWorkerThread::LOAD).IsRunning();
  kState.bLogTaskClosed = Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().IsClosed();
  return kState;
}

// The failed expectations, one a line; a process of its own reports them
// and ends with 0 when there are none.
struct SShutDownCheck {
  std::string kFailed;
  void Expect(bool bHolds, const std::string& kWhat) {
    if (!bHolds) kFailed += kWhat + "\n";
  }
};

// The program's installation, a skill tree node with the character's skill
// options, an NPC's quest record, the minimap's shared icon tables and a
// running worker group; then the program's own shut-down, with what is
// left noted at each of its log lines.
void RunProgramShutDown() {
  JoinClientParts();
  CSkillDef kSkill;
  kSkill.SkillNo = 100101;
  kSkill.ParentSkill = 100101;
  g_kSkillTree.AddLearnedNode(100101, &kSkill);
  QdSkillOptionMan::Instance().Create();
  QdSkillOptionMan::Instance().GetOption(100101, 1);
  tagNPCQuestInfo kRecord;
  kRecord.iQuestNo = 7;
  kRecord.byState = 1;
  kRecord.kNpcGuid = kShutDownNpc;
  QdQuestMan::Instance().UpdateNpcQuestInfo(kRecord);
  TiXmlDocument kIcons;
  kIcons.Parse("<MAPICON_PATH><MAPICON ID=\"1\" ICON_W=\"8\" ICON_H=\"8\" U=\"1\" V=\"1\"/>"
               "<TYPE_TO_INDEX TYPE=\"7\" INDEX=\"1\" ICON=\"1\"/></MAPICON_PATH>");
  QdMiniMapCore::ParseMiniMapIconElement(kIcons.FirstChildElement());
  QdClientWorkerThread& kWorkers = QdClientWorkerThread::Group(QdClientWorkerThread::LOAD);
  kWorkers.Start(1, -1);
  kWorkers.WaitUntilRunning();
  XUI::CXUI_Manager::Instance().SetCallHook(&WindowCalledForTest);
  HeldHouseMarkState() = HouseMarkSharedState();

  SShutDownCheck kCheck;
  const SShutDownState kBefore = ShutDownState();
  kCheck.Expect(kBefore.uiTreeNodes == 1 && kBefore.bSkillOptions && kBefore.uiNpcRecords == 1 &&
                    kBefore.uiMapIconTypes == 1 && kBefore.bWorkerRunning && kBefore.bWindowHook &&
                    kBefore.bHouseMarkStates,
                "the set-up holds what the shut-down lets go");
  std::map<std::string, SShutDownState> kAtLine;
  vtest::TempDir kDir;
  win32::DebugOutput::KeepInFile(kDir / "shutdown.txt", [&kAtLine](std::string_view kLine) {
    kAtLine.emplace(std::string(kLine), ShutDownState());
    return std::string();
  });
  NiLogger::SetOutputToDebugger(12, true);
  auto* pkApp = new QdOskavel;
  // A debug console, as the configuration asks for it.
  ClientSwitches().iUseDebugConsole = 1;
  pkApp->Terminate();
  const SShutDownState kAfter = ShutDownState();
  win32::DebugOutput::StopKeeping();

  const auto kAt = [&](const char* pcLine) {
    const auto kFound = kAtLine.find(pcLine);
    kCheck.Expect(kFound != kAtLine.end(), std::string("the line ") + pcLine);
    return kFound != kAtLine.end() ? kFound->second : SShutDownState();
  };
  const SShutDownState kClosingWindows = kAt("XUIMgr CloseAll\n");
  const SShutDownState kLastOverlayStatics = kAt("QdDuelTitle Static Destroy\n");
  kCheck.Expect(kAtLine.count("Console::Release: this system made no console to let go\n") == 1,
                "the debug console is let go");
  kCheck.Expect(kClosingWindows.bWindowHook, "the window-called hook stays until the windows close");
  kCheck.Expect(!kAt("Terminate Application\n").bWindowHook, "no window called while they close reaches its hook");
  kCheck.Expect(kLastOverlayStatics.bHouseMarkStates && !kAt("g_kUIScene Destroy\n").bHouseMarkStates,
                "the house marks' shared states go with the other overlays' statics");
  const SShutDownState kStoppingWork = kAt("Terminate Application\n");
  const SShutDownState kFirstManager = kAt("g_kWorldObjectPool Terminate\n");
  const SShutDownState kUIScene = kAt("g_kUIScene Destroy\n");
  const SShutDownState kWindows = kAt("XUIMgr Destroy\n");
  const SShutDownState kEnd = kAt("End of Terminate Application\n");
  kCheck.Expect(kClosingWindows.uiTreeNodes == 1 && kClosingWindows.bSkillOptions,
                "the skill tree stays until the windows close");
  kCheck.Expect(kStoppingWork.uiTreeNodes == 0 && !kStoppingWork.bSkillOptions,
                "the skill tree and the skill options go before the work stops");
  kCheck.Expect(kClosingWindows.uiNpcRecords == 1, "the NPC records stay until the windows close");
  kCheck.Expect(kStoppingWork.uiNpcRecords == 0, "the quest manager's NPC records go before the work stops");
  kCheck.Expect(!kFirstManager.bWorkerRunning, "no worker runs when the managers go");
  kCheck.Expect(kUIScene.uiMapIconTypes == 1, "the map windows' tables stay until the UI scene goes");
  kCheck.Expect(kWindows.uiMapIconTypes == 0, "the map windows' tables go with the UI scene");
  kCheck.Expect(!kEnd.bLogTaskClosed && kAfter.bLogTaskClosed, "the log task closes last");
  std::fputs(kCheck.kFailed.c_str(), stderr);
  std::_Exit(kCheck.kFailed.empty() ? 0 : 1);
}

// In a process of its own: a forked copy keeps the records of the network
// core's threads that earlier tests started but not the threads, and the
// shut-down's close of the core would wait on those records for ever.
TEST(ShutDownReleasesDeathTest, TheProgramsShutDownLetsGoInItsOrder) {
  const std::string kStyle = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunProgramShutDown(), ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, kStyle);
}

}  // namespace
