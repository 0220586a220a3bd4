// The application's hooks as the program installs them: the quit question
// of the main window, the options applied at start-up, the loader's actor
// icons, the glow around display changes, step 7's basic combos and the
// packet dispatcher's start-up check.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/app/NiAppWindow.h"
#include "client/app/NiApplication.h"
#include "client/app/QdClientAppHooks.h"
#include "client/app/QdClientDisplayHooks.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientParts.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdOption.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/QdXmlLoader.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/app/tests/ClientRunTest.h"
#include "client/script/EtcConfigFlags.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/QdResourceIcon.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "base/memory/TSingleton.h"
#include "client/world/objects/QdWorldNpcMgr.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/render/BrightBloom.h"
#include "client/world/render/QdPostProcess.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/ShaderHelper.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/skill/QdSkillTree.h"
#include "engine/scene/NiBaseImageConverter.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "testing/TempDir.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

// The scripts and the shader system the glow is made with; the scripts
// close with it.
class GlowShaderSystem {
 public:
  GlowShaderSystem() : m_bOpen(QdScriptState::Instance().Open() == 0) {
    if (!m_bOpen) return;
    {
      QdScriptState::Lock kGuard(QdScriptState::Instance());
      luaL_dostring(kGuard.GetState(), "function GetBloomDownScale() return 0.5 end");
    }
    vtest::WriteFile(m_kDir / "bloom.fx", rendertest::BloomEffectText());
    const std::string kFolder = m_kDir.Path() + "/";
    const char* apcFolders[] = {kFolder.c_str()};
    m_kShaderHelper.SetupShaderSystem(nullptr, 0, apcFolders, 1);
  }
  ~GlowShaderSystem() {
    if (m_bOpen) QdScriptState::Instance().Close();
  }
  GlowShaderSystem(const GlowShaderSystem&) = delete;
  GlowShaderSystem& operator=(const GlowShaderSystem&) = delete;
  bool IsOpen() const { return m_bOpen; }

 private:
  bool m_bOpen;
  vtest::TempDir m_kDir;
  ShaderHelper m_kShaderHelper;
};

// What InstallClientAppHooks fills goes back to empty after the test.
class InstalledAppHooks {
 public:
  InstalledAppHooks() { InstallClientAppHooks(); }
  ~InstalledAppHooks() {
    QdOption::SetApplyHook(nullptr);
    NiAppWindow::SetCloseQuestion(nullptr);
    QdXmlLoader::SetActorIconReader(nullptr);
    ClientHooks() = QdClientHooks();
  }
  InstalledAppHooks(const InstalledAppHooks&) = delete;
  InstalledAppHooks& operator=(const InstalledAppHooks&) = delete;
};

class QuitQuestionApplication : public NiApplication {
 public:
  QuitQuestionApplication() : NiApplication("quit", 800, 600) {}
  void OnIdle() override {}
};

// The main window of an application, the program's window-script services
// and the interface texts of a test.
class QuitQuestionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A box layout another test read must not answer the close here.
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    XUI::CXUI_Manager::Instance().ClearTemplates();
    apptest::RegisterMainWindowClass();
    m_spApp = std::make_unique<QuitQuestionApplication>();
    m_hWindow = m_spApp->GetAppWindow()->CreateMainWindow(0, nullptr);
    m_pkSavedTexts = g_pkTT;
    g_pkTT = &m_kTexts;
    m_kTexts.SetText(201300, L"Leave the game?");
    SetUIScriptServices(&m_kServices);
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    XUI::CXUI_Manager::Instance().ClearTemplates();
    SetUIScriptServices(nullptr);
    g_pkTT = m_pkSavedTexts;
    m_spApp.reset();
    win32::WindowManager::Get().Reset();
  }
  void Close() {
    win32::PostMessageW(m_hWindow, win32::WM_CLOSE, 0, 0);
    for (int i = 0; i < 4; ++i) m_spApp->Process();
  }

  InstalledAppHooks m_kHooks;
  std::unique_ptr<QuitQuestionApplication> m_spApp;
  HWND m_hWindow = nullptr;
  QdTextLookup m_kTexts;
  QdTextLookup* m_pkSavedTexts = nullptr;
  QdClientUIScriptServices m_kServices;
};

TEST_F(QuitQuestionTest, ClosingTheWindowAsksTheQuestionAndItsYesClosesIt) {
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(apptest::kYesNoBoxLayout));
  Close();
  EXPECT_TRUE(win32::IsWindow(m_hWindow)) << "the question stands";
  auto* pkBox = dynamic_cast<XUI::CXUI_MsgBox*>(XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_94"));
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(pkBox->Record().kind, 94);
  EXPECT_EQ(pkBox->GetControl(L"FRM_MESSAGE")->Text(), L"Leave the game?");
  // Not modal: an edit behind it can still be clicked and typed into (the
  // box holds the other keys). Asked again, it stays the one box.
  EXPECT_FALSE(pkBox->IsModal());
  Close();
  XUI::CXUI_Manager::Instance().VDisplay();
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"OK_CANCEL_BOX_94"), pkBox);
  lwUIWnd(pkBox->GetControl(L"BTN_OK")).OnOk();
  m_spApp->MainLoop();
  EXPECT_FALSE(win32::IsWindow(m_hWindow));
  EXPECT_TRUE(m_spApp->GetQuitting());
}

TEST_F(QuitQuestionTest, WithoutTheBoxTheWindowClosesAtOnce) {
  Close();
  EXPECT_FALSE(win32::IsWindow(m_hWindow));
  EXPECT_TRUE(m_spApp->GetQuitting());
}

// The loader's preparation of an actor document records its icon under the
// actor's name and the document's path.
TEST(ActorIconReaderTest, APreparedActorDocumentRegistersItsIcon) {
  apptest::WorkingFolder kFolder;
  InstalledAppHooks kHooks;
  ClientSwitches().bUsePack = false;
  QdXmlLoader::Destroy();
  vtest::WriteFile(kFolder.Above("XML/path.xml"), "<PATH><ACTOR ID=\"c_iconwolf\">iconwolf.xml</ACTOR></PATH>");
  vtest::WriteFile(kFolder.Above("XML/iconwolf.xml"), "<ACTOR NAME=\"IconTestWolf\"/><ICON ID=\"ICON_WOLF_77\"/>");
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  ASSERT_NE(pkLoader, nullptr);
  EXPECT_NE(pkLoader->GetXmlDocumentByID("c_iconwolf"), nullptr);
  std::wstring kIcon;
  EXPECT_TRUE(QdResourceIcon::Instance().FindIconByName(L"IconTestWolf", kIcon));
  EXPECT_EQ(kIcon, L"ICON_WOLF_77");
  kIcon.clear();
  EXPECT_TRUE(QdResourceIcon::Instance().FindIconByObjectID(L"ICONWOLF.XML", kIcon));
  EXPECT_EQ(kIcon, L"ICON_WOLF_77");
  QdXmlLoader::Destroy();
}

// The start-up slots as the program fills them, run one by one.
class StartUpSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QdStartUpRegistry::Instance().Clear();
    QdClientParts::InstallStartUp();
  }
  void TearDown() override { QdStartUpRegistry::Instance().Clear(); }
};

// Step seven reads the skill tree's basic combos and the NPC placements,
// and asks the model cache for the six shared models and textures (none
// of them here: each is reported).
TEST_F(StartUpSlotsTest, StepSevenReadsTheCombosAndThePlacementsAndFillsTheModelCache) {
  apptest::WorkingFolder kFolder;
  ClientServicesRecorder kFiles;
  kFiles.files["ui/BasicComboData.xml"] =
      R"(<BASIC_COMBO_DATA><WEAPON WEAPON_TYPE="7"><COMBO ID="3"/><COMBO ID="4"/></WEAPON></BASIC_COMBO_DATA>)";
  kFiles.files["All_Npc.xml"] = R"(<TOTALNPC><WORLD ID="w_step7" MAPNO="7"><NPC NAME="1" KID="2" ACTOR="npc_a"
      GUID="6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A07" LOCATION="1, 2, 3" DIRECTION="0, 1, 0" TYPE="FIXED"/></WORLD></TOTALNPC>)";
  EngineLogCapture kLog({8, 16});
  EXPECT_TRUE(QdStartUpRegistry::Instance().Run(QdStartUpRegistry::STEP7_TABLES, "test"));
  EXPECT_EQ(g_kSkillTree.GetBasicCombo().GetComboCount(7), 2);
  const QdWorldNpcMgr::CONT_NPC* pkNpcs = Kt::TSingleton<QdWorldNpcMgr>::Instance().FindWorld("w_step7");
  ASSERT_NE(pkNpcs, nullptr);
  EXPECT_EQ(pkNpcs->size(), 1u);
  for (const char* pcModel : {"../Data/5_Effect/0_Common/CircleShadowGeom.nif", "../Data/5_Effect/0_Common/e_target_01.nif",
                              "../Data/6_UI/Quad.Nif", "../Data/6_ui/Combo/combo.nif", "../Data/6_ui/Combo/DamageNum.nif"})
    EXPECT_TRUE(kLog.Saw(std::string("[QdNifMan] Can't Load ") + pcModel + " file\n")) << pcModel;
  EXPECT_TRUE(kLog.Saw(" textures doesn't exist\n")) << "the round shadow's texture is asked for";
}

// The first step lets device textures give up their pixel data and names
// the map, effect and housing texture folders.
TEST_F(StartUpSlotsTest, TheFirstStepSetsUpTheTextures) {
  EXPECT_TRUE(QdStartUpRegistry::Instance().Run(QdStartUpRegistry::TEXTURE_SETUP, "test"));
  const bool bReleases = NiSourceTexture::GetDestroyAppDataFlag();
  std::vector<std::string> kFolders;
  for (uint32_t uiSlot = 0; uiSlot < 5; ++uiSlot) {
    const char* pcFolder = NiBaseImageConverter::GetImageSearchFolder(uiSlot);
    std::string kFolder = pcFolder != nullptr ? pcFolder : "";
    std::replace(kFolder.begin(), kFolder.end(), '\\', '/');
    kFolders.push_back(kFolder);
    NiBaseImageConverter::SetImageSearchFolder(nullptr, uiSlot);
  }
  NiSourceTexture::SetDestroyAppDataFlag(false);
  EXPECT_TRUE(bReleases);
  EXPECT_EQ(kFolders, (std::vector<std::string>{"../Data/3_World/Map_Textures", "../Data/5_Effect/9_Tex",
                                                "../Data/3_World/97_Myhome/09_Texture", "", ""}));
}

// The glow of the renderer wrapper on a multisampled back buffer: it gives
// its surface up before a device reset and takes it back after; a size
// change makes its targets anew.
TEST(DisplayHooksTest, TheGlowFollowsTheDeviceResetAndTheSizeChange) {
  rendertest::ShaderRenderer kShaders(256, 128, false, 4);
  GlowShaderSystem kGlowShaders;
  ASSERT_TRUE(kGlowShaders.IsOpen());
  QdPostProcess* pkEffects = QdRenderer::Instance()->GetPostProcess();
  ASSERT_TRUE(pkEffects->AddEffect(new BrightBloom(true)));
  auto* pkBloom = dynamic_cast<BrightBloom*>(pkEffects->GetEffect(QdIPostProcessEffect::BLOOM));
  ASSERT_NE(pkBloom, nullptr);
  ASSERT_NE(pkBloom->GetMultisampleSurface(), nullptr);

  InstallClientDisplayHooks();
  const QdClientHooks& kHooks = ClientHooks();
  kHooks.beforeDeviceReset();
  EXPECT_EQ(pkBloom->GetMultisampleSurface(), nullptr);
  kHooks.afterDeviceReset();
  EXPECT_NE(pkBloom->GetMultisampleSurface(), nullptr);
  const NiPointer<NiRenderedTexture> spBefore = pkBloom->GetRenderedTexture();
  kHooks.afterDisplaySizeChange();
  ASSERT_NE(pkBloom->GetRenderedTexture(), nullptr);
  EXPECT_NE(pkBloom->GetRenderedTexture(), spBefore) << "made anew";
  EXPECT_TRUE(pkBloom->IsActive());
  // Without its multisampled surface the glow goes on, its scene target
  // unset; without its scene texture it cannot be made and goes off.
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::CreateRenderTarget);
  kHooks.afterDisplaySizeChange();
  EXPECT_TRUE(pkBloom->IsActive());
  EXPECT_EQ(pkBloom->GetRenderTargetGroup(), nullptr);
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::CreateTexture);
  kHooks.afterDisplaySizeChange();
  EXPECT_FALSE(pkBloom->IsActive()) << "no targets, no glow";

  ClientHooks() = QdClientHooks();
  pkEffects->RemoveAll();
}

// A map's BLOOM element sets the renderer's glow by parameter name: the
// scene and highlight intensities are the glow's own (the scene's shader
// constant follows at once), the other three are kept by name; without the
// glow nothing is set.
TEST(DisplayHooksTest, TheMapsBloomValuesSetTheGlowsParameters) {
  rendertest::ShaderRenderer kShaders(256, 128, false, 1);
  GlowShaderSystem kGlowShaders;
  ASSERT_TRUE(kGlowShaders.IsOpen());
  ClientServicesRecorder kClientServices;
  QdClientWorldServices kServices;
  QdWorldServices::Set(&kServices);
  TiXmlDocument kDocument;
  ASSERT_TRUE(Kt::ParseXmlText("<WORLD ID='w'><BLOOM SRC='0.75' HIGHLIGHT='1.5' BLUR='2' BRIGHT='0.25' GLOW='3'/>"
                               "</WORLD>",
                               kDocument));
  const std::vector<float> kSceneBefore = rendertest::GlobalFloats("Bloom_SceneIntensity");
  {
    QdWorld kWorld;
    kWorld.ParseXml(kDocument.RootElement());
  }
  EXPECT_EQ(rendertest::GlobalFloats("Bloom_SceneIntensity"), kSceneBefore) << "no glow, nothing set";

  QdPostProcess* pkEffects = QdRenderer::Instance()->GetPostProcess();
  ASSERT_TRUE(pkEffects->AddEffect(new BrightBloom(true)));
  QdIPostProcessEffect* pkBloom = pkEffects->GetEffect(QdIPostProcessEffect::BLOOM);
  {
    QdWorld kWorld;
    kWorld.ParseXml(kDocument.RootElement());
  }
  EXPECT_EQ(rendertest::GlobalFloats("Bloom_SceneIntensity"), (std::vector<float>{0.75f}));
  const std::pair<const char*, float> kParameters[] = {{"SceneIntensity", 0.75f}, {"HighlightIntensity", 1.5f},
                                                       {"BlurWidth", 2.0f},       {"Brightness", 0.25f},
                                                       {"GlowIntensity", 3.0f},   {"Other", 0.0f}};
  for (const auto& [pcName, fValue] : kParameters) EXPECT_EQ(pkBloom->GetParameter(pcName), fValue) << pcName;
  EXPECT_TRUE(kClientServices.xmlErrors.empty());

  pkEffects->RemoveAll();
  QdWorldServices::Set(nullptr);
}

class AppHooksStartUpTest : public apptest::ClientRunTest {};

TEST_F(AppHooksStartUpTest, TheOptionsFileSetsTheFlagsThatFollowItAtStartUp) {
  vtest::WriteFile(m_kFolder.Here("Config.xml"),
                   "<CONFIG><ETC><ITEM NAME=\"SHOW_NAME_PC\" VALUE=\"1\"/><ITEM NAME=\"SHOW_NAME_NPC\" VALUE=\"0\"/>"
                   "<ITEM NAME=\"AUTOITEM_MONEY\" VALUE=\"2\"/></ETC></CONFIG>");
  apptest::KeepValue<bool> kPC(g_bShowNamePC);
  apptest::KeepValue<bool> kNPC(g_bShowNameNPC);
  apptest::KeepValue<bool> kMoney(g_bAutoItemMoney);
  g_bShowNamePC = false;
  g_bShowNameNPC = true;
  g_bAutoItemMoney = false;
  QdClientUIScriptServices kServices;
  SetUIScriptServices(&kServices);
  InstalledAppHooks kHooks;
  Run();
  SetUIScriptServices(nullptr);
  EXPECT_TRUE(g_bShowNamePC);
  EXPECT_FALSE(g_bShowNameNPC);
  EXPECT_TRUE(g_bAutoItemMoney);
}

// The routing table is filled once; a start-up that registers its types
// again is refused type by type and goes no further.
TEST_F(AppHooksStartUpTest, PacketTypesRegisteredTwiceStopStartUp) {
  ASSERT_TRUE(apptest::PacketDispatchReady());
  QdClientParts::InstallPacketDispatch();
  apptest::ChannelCapture kRouter(0);
  apptest::ChannelCapture kErrors(8);
  const std::string kLines = Run();
  EXPECT_TRUE(kErrors.Contains("Packet Dispatch Init Failed"));
  EXPECT_TRUE(kRouter.Contains("[PacketRouter] type 12 registered after start-up")) << kRouter.Text().substr(0, 200);
  EXPECT_EQ(kLines.find("NiApplication::Initialize"), std::string::npos) << kLines;
}

}  // namespace
