/*
 * Runs the whole client in a folder of the test's own and returns what one log channel received,
 * so that tests can check the order of start-up and shut-down. The client keeps its state in
 * singletons and registries that outlive a run, so they are cleared both before and after each
 * test. Set-up clears first, then writes the files and registers the parts the client will look
 * for; additions by derived fixtures must come after that. A test that acts inside the frames does
 * so through the frame registry, and its run then takes the same path as any other.
 */
#include "client/app/tests/ClientRunTest.h"

#include <tinyxml.h>

#include "base/files/QdDataPackManager.h"
#include "client/app/ClientEntry.h"
#include "client/app/NiApplication.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/QdNiFile.h"
#include "client/app/QdOption.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdRemoteManager.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/QdXmlLoader.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/script/QdScripting.h"
#include "client/world/render/QdRenderMan.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "testing/TempDir.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace apptest {

// Each file named here is written under the XML folder by the set-up, and the root tag of each has
// a creator in the object factory; a new entry needs both.
const char kStartUpPaths[] =
    "<PATH><INPUT ID=\"s_input_local\">input.xml</INPUT><REMOTEINPUT ID=\"s_input_remote\">remote.xml</REMOTEINPUT>"
    "<KEYSET_TABLE ID=\"KEYSET_TABLE\">keyset.xml</KEYSET_TABLE></PATH>";

// The list is built once and shared by reference. Each line keeps its line break, so a line that
// merely begins with the same words does not match.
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

// Other text may stand between the lines, but each search starts behind the last match. In the
// text "a, b" the lines b and a fail with a as the missing one, although a is there. A line listed
// twice must occur twice, an empty list always passes, and the missing line is written only on
// failure.
bool InOrder(const std::string& kText, const std::vector<std::string>& kLines, std::string& kMissing) {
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

void ClientRunTest::SetUp() {
  // The screen values are read before anything else, since a run may change them and the tear-down
  // puts these copies back.
  m_kScreenSize = XUI::Globals().screenSize;
  m_bFixedResolution = XUI::Globals().fixedResolution;
  win32::WindowManager::Get().Reset();
  win32::MessageBox::ClearShown();
  Kt::QdDataPackManager::CloseAllPacks();
  // Clearing must come before the registrations below, because it empties the very registries and
  // the factory they fill.
  ClearClientState();
  WriteAbove("Config.ini", "[GAME]\nSound=0\n[DEBUG]\nShowMessageBox=0\n");
  WriteAbove("XML/path.xml", kStartUpPaths);
  WriteAbove("XML/input.xml", "<INPUT><SLOT UKEY=\"1030\" KEY=\"30\"/></INPUT>");
  WriteAbove("XML/remote.xml", "<REMOTEINPUT/>");
  WriteAbove("XML/keyset.xml", "<KEYSET_TABLE><KEYSET><ITEM NAME=\"30\" VALUE=\"1030\"/></KEYSET></KEYSET_TABLE>");
  // A test that needs more script functions writes this path again and must then repeat both of
  // these, as the shader tests do.
  WriteAbove("script/init_basic.lua", "function LoadingChecker() return true end\nfunction UI_endLogo() end\n");
  QdXmlObjectFactory& kFactory = QdXmlObjectFactory::Instance();
  kFactory.Register("INPUT", [] { return static_cast<QdIXmlObject*>(new QdLocalManager); }, false);
  kFactory.Register("REMOTEINPUT", [] { return static_cast<QdIXmlObject*>(new QdRemoteManager); }, false);
  // The options come from the one shared instance and not from new, so nobody may delete what this
  // creator returns; it is registered with true where the two managers have false.
  kFactory.Register("KEYSET_TABLE", [] { return static_cast<QdIXmlObject*>(&QdOption::Instance()); }, true);
  // The step holds this fixture's address, so it must not stay registered after the test; the
  // clearing in the tear-down removes it.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::IME, [this] { return OpenLogo(); });
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::SCRIPTING, [] { QdScripting::Terminate(); });
}

void ClientRunTest::TearDown() {
  ClearClientState();
  win32::WindowManager::Get().Reset();
  Kt::QdDataPackManager::CloseAllPacks();
  // The windows are already destroyed at this point, so none of them meets the change of screen
  // size.
  XUI::Globals().screenSize = m_kScreenSize;
  XUI::Globals().fixedResolution = m_bFixedResolution;
  // A run on a low screen leaves the cursor scaled.
  XUI::Globals().cursorScaleX = XUI::Globals().cursorScaleY = 1.0f;
}

// It is static and uses nothing of the fixture, so it can run on a fresh process as well as after
// a finished client run.
void ClientRunTest::ClearClientState() {
  QdStartUpRegistry::Instance().Clear();
  QdShutDownRegistry::Instance().Clear();
  QdFrameRegistry::Instance().Clear();
  QdXmlObjectFactory::Instance().Clear();
  QdXmlLoader::Destroy();
  QdNiFile::Reset();
  QdLoginSettings::Instance().Reset();
  // The hooks and the options are overwritten in place with default values, so references to them
  // stay valid.
  ClientHooks() = QdClientHooks();
  QdOption::Instance() = QdOption();
  // A run's configuration may switch the packs on; later loaders read files.
  ClientSwitches().bUsePack = false;
  ClientSwitches().bUseExtraPack = false;
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  // The windows are closed and destroyed before their templates go, and the built-in types are
  // registered last so that the destruction cannot take them away again.
  kWindows.CloseAll();
  kWindows.DestroyAll();
  kWindows.ClearTemplates();
  // A run destroys every window type with its windows; later tests need them.
  kWindows.RegistBuiltinTypes();
}

void ClientRunTest::JoinRenderManager() {
  // The application does not exist yet when this is called. Its renderer is therefore fetched
  // inside the step, when start-up reaches it, and the step's result is whether the wrapper
  // accepted it.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::RENDER_MANAGER, [] {
    return QdRenderMan::GetInstance().SetRenderer(NiApplication::ms_pkApplication->GetRenderer());
  });
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::RENDER_MANAGER, [] { QdRenderMan::GetInstance().Terminate(); });
}

void ClientRunTest::WriteAbove(const std::string& kName, const std::string& kText) {
  vtest::WriteFile(m_kFolder.Above(kName), kText);
}

bool ClientRunTest::OpenLogo() {
  TiXmlDocument kLayout;
  kLayout.Parse("<XUI><FORM ID=\"FRM_KESTRANE_LOGO\"/></XUI>");
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  // A run before this one destroyed every window type with its windows.
  kWindows.RegistBuiltinTypes();
  // The message is only posted, so it waits in the queue while loading goes on and is met when the
  // client next reads its messages.
  if (m_bCloseDuringLoading)
    win32::PostMessageW(NiApplication::ms_pkApplication->GetWindowReference(), win32::WM_CLOSE, 0, 0);
  // A layout that does not parse ends the step with false before any window is asked for; a window
  // that cannot be opened gives false too.
  return kWindows.ParseDocument(kLayout) && kWindows.Call(L"FRM_KESTRANE_LOGO", false, L"") != nullptr;
}

std::string ClientRunTest::Run(const std::wstring& kCommandLine, uint32_t uiFrames) {
  // The capture must exist before the client starts, or the first lines would be lost. It is read
  // after the run has returned, so the shut-down lines are in it.
  ChannelCapture kLifeCycle(12);
  ClientEntry::RunSettings kSettings;
  // The client must stay in the fixture's folder, where the set-up has written its files.
  kSettings.bUseProgramFolder = false;
  kSettings.bOwnsEngine = false;
  // The limit ends the run, since no user is there to close the window.
  kSettings.uiFrameLimit = uiFrames;
  ClientEntry::Run(nullptr, kCommandLine, win32::SW_SHOWDEFAULT, kSettings);
  return kLifeCycle.Text();
}

std::string ClientRunTest::RunFrames(const std::function<void(QdOskavel&, uint32_t)>& kAction, uint32_t uiFrames) {
  uint32_t uiFrame = 0;
  QdFrameRegistry::Instance().Add(QdFrameRegistry::SCRIPT_DEBUGGER, [&](float, float) {
    // Calls without an application are neither passed on nor counted, so the action's first call
    // always has number 1. The counter and the action belong to this call and live until the run
    // below returns.
    if (g_pkApp) kAction(*g_pkApp, ++uiFrame);
  });
  return Run(L"", uiFrames);
}

// This file lies in the working folder itself, unlike those of the set-up, which go to the folder
// above. Read after a run, it shows what the client left there.
std::string ClientRunTest::ConfigXml() { return vtest::ReadFile(m_kFolder.Here("Config.xml")); }

}  // namespace apptest
