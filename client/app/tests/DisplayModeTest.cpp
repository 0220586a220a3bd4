#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

#include "client/app/QdClientDisplayHooks.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdOption.h"
#include "client/app/QdInputSystem.h"
#include "client/app/QdOskavel.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/app/tests/ClientRunTest.h"
#include "client/script/QdScriptState.h"
#include "client/uiscript/UIConfigGlobals.h"
#include "engine/render/NiDX9Renderer.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/win32/GameWindow.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "testing/TempDir.h"
#include "client/world/render/QdDynamicTexture.h"
#include "client/world/render/QdDynamicTextureMan.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiSourceTexture.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"

namespace {

class DisplayModeTest : public apptest::ClientRunTest {
 protected:
  // The size of the device's back buffer.
  static POINT2 DeviceSize(QdOskavel& kApp) {
    IDirect3DSurface9* pkSurface = nullptr;
    D3DSURFACE_DESC kDesc{};
    IDirect3DDevice9* pkDevice = kApp.GetRenderer()->GetD3DDevice();
    if (pkDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &pkSurface) != 0 || !pkSurface) return POINT2{};
    pkSurface->GetDesc(&kDesc);
    pkSurface->Release();
    return POINT2{static_cast<int32_t>(kDesc.Width), static_cast<int32_t>(kDesc.Height)};
  }
};

// The pixels of a dynamic texture are uploaded again after each reset.
TEST_F(DisplayModeTest, TheModeInUseChangesNothingAndAnotherSizeResetsTheDevice) {
  InstallClientDisplayHooks();
  uint32_t uiBefore = 0;
  uint32_t uiSame = 0;
  uint32_t uiOther = 0;
  uint32_t auiUploads[3] = {};
  RunFrames([&](QdOskavel& kApp, uint32_t uiFrame) {
    if (uiFrame != 1) return;
    QdDynamicTexture* pkTexture = g_DynamicTextureMan.Create(16, 16, NiTexture::FormatPrefs(), false);
    NiPixelData* pkPixels = pkTexture ? pkTexture->GetSourceTexture()->GetSourcePixelData() : nullptr;
    const auto Uploads = [pkPixels] { return pkPixels ? pkPixels->GetRevisionID() : 0u; };
    auiUploads[0] = Uploads();
    uiBefore = kApp.GetRenderer()->GetResetCount();
    kApp.ChangeDisplayMode(kApp.GetFullscreen(), kApp.IsBorderless(), kApp.GetDisplaySize()[0],
                           kApp.GetDisplaySize()[1], 0, kApp.IsVerticalSync());
    uiSame = kApp.GetRenderer()->GetResetCount();
    auiUploads[1] = Uploads();
    kApp.ChangeDisplayMode(false, false, 1280, 1024, 0, kApp.IsVerticalSync());
    uiOther = kApp.GetRenderer()->GetResetCount();
    auiUploads[2] = Uploads();
    g_DynamicTextureMan.Destroy(pkTexture);
  });
  ClientHooks() = QdClientHooks();
  EXPECT_EQ(uiSame, uiBefore);
  EXPECT_EQ(uiOther, uiBefore + 1);
  EXPECT_NE(auiUploads[0], 0u);
  EXPECT_EQ(auiUploads[1], auiUploads[0]);
  EXPECT_EQ(auiUploads[2], auiUploads[0] + 1) << "one reset, one upload";
}

TEST_F(DisplayModeTest, AnotherSizeLaysTheOpenLowHealthWarningOverTheWholeScreen) {
  InstallClientDisplayHooks();
  POINT2 kSize;
  POINT3INT kAt{-1, -1, 0};
  RunFrames([&](QdOskavel& kApp, uint32_t uiFrame) {
    if (uiFrame != 1) return;
    XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
    if (!kWindows.Reader().ParseText(R"(<XUI><FORM ID="SFRM_WARNNING_LOW_HEALTH" X="5" Y="6" W="100" H="20"/></XUI>)"))
      return;
    XUI::CXUI_Wnd* pkWarning = kWindows.Call(L"SFRM_WARNNING_LOW_HEALTH", false, L"");
    if (pkWarning == nullptr) return;
    kApp.ChangeDisplayMode(false, false, 1280, 1024, 0, kApp.IsVerticalSync());
    kSize = pkWarning->VGetSize();
    kAt = pkWarning->Location();
  });
  ClientHooks() = QdClientHooks();
  EXPECT_EQ(kSize.x, 1280);
  EXPECT_EQ(kSize.y, 1024);
  // The screen's size moved to (0, 0): a top-level window's bottom-right
  // corner is held at the screen's last pixel, so it stands at (-1, -1).
  EXPECT_EQ(kAt.x, -1);
  EXPECT_EQ(kAt.y, -1);
}

TEST_F(DisplayModeTest, ASmallWindowKeepsTheDeviceAndTheLayoutAt1024x768) {
  POINT2 kDevice;
  POINT2 kLayout;
  RunFrames([&](QdOskavel& kApp, uint32_t uiFrame) {
    if (uiFrame != 1) return;
    kApp.ChangeDisplayMode(false, false, 800, 600, 0, kApp.IsVerticalSync());
    kDevice = DeviceSize(kApp);
    kLayout = XUI::Globals().screenSize;
  });
  EXPECT_EQ(kDevice.x, 1024);
  EXPECT_EQ(kDevice.y, 768);
  EXPECT_EQ(kLayout.x, 1024);
  EXPECT_EQ(kLayout.y, 768);
}

TEST_F(DisplayModeTest, BorderlessTakesTheScreensSize) {
  win32::WindowManager::Get().SetScreen(win32::ScreenSetup{1600, 900, {0, 0, 1600, 860}});
  // A window of 1024 x 768 first: without an option file the client starts
  // at the screen's size.
  vtest::WriteFile(m_kFolder.Here("Config.xml"),
                   "<CONFIG><GAME><ITEM NAME=\"RESOLUTION_WIDTH\" VALUE=\"1024\"/>"
                   "<ITEM NAME=\"RESOLUTION_HEIGHT\" VALUE=\"768\"/></GAME></CONFIG>");
  POINT2 kDevice;
  POINT2 kLayout;
  bool bBorderless = false;
  RunFrames([&](QdOskavel& kApp, uint32_t uiFrame) {
    if (uiFrame != 1) return;
    kApp.ChangeDisplayMode(false, true, 800, 600, 0, kApp.IsVerticalSync());
    kDevice = DeviceSize(kApp);
    kLayout = XUI::Globals().screenSize;
    bBorderless = kApp.IsBorderless();
  });
  EXPECT_EQ(kDevice.x, 1600);
  EXPECT_EQ(kDevice.y, 900);
  EXPECT_EQ(kLayout.x, 1600);
  EXPECT_EQ(kLayout.y, 900);
  EXPECT_TRUE(bBorderless);
}

// The options window's "apply" takes the size and the border chosen there
// at once: a window of 1280 x 1024, or borderless over the whole screen.
TEST_F(DisplayModeTest, AppliedOptionsChangeTheSizeAndTheBorderAtOnce) {
  struct Case {
    int32_t borderless;
    POINT2 device;
  };
  for (const Case& kCase : {Case{0, {1280, 1024}}, Case{1, {1600, 900}}}) {
    win32::WindowManager::Get().SetScreen(win32::ScreenSetup{1600, 900, {0, 0, 1600, 860}});
    vtest::WriteFile(m_kFolder.Here("Config.xml"),
                     "<CONFIG><GAME><ITEM NAME=\"RESOLUTION_WIDTH\" VALUE=\"1024\"/>"
                     "<ITEM NAME=\"RESOLUTION_HEIGHT\" VALUE=\"768\"/></GAME></CONFIG>");
    POINT2 kDevice;
    bool bBorderless = !kCase.borderless;
    int32_t iScript = -1;
    std::string kError;
    RunFrames([&](QdOskavel& kApp, uint32_t uiFrame) {
      if (uiFrame != 1) return;
      const std::string kScript = "Config_SetValue('GAME', 'RESOLUTION_WIDTH', 1280) "
                                  "Config_SetValue('GAME', 'RESOLUTION_HEIGHT', 1024) "
                                  "Config_SetValue('GAME', 'BORDERLESS', " +
                                  std::to_string(kCase.borderless) + ") Config_ApplyConfig()";
      {
        // The options window's functions on the program's script services,
        // as the window scripts reach them.
        QdClientUIScriptServices kServices;
        SetUIScriptServices(&kServices);
        QdScriptState::Lock kGuard(QdScriptState::Instance());
        UIConfigGlobals::Register(kGuard.GetState());
        iScript = luaL_dostring(kGuard.GetState(), kScript.c_str());
        if (iScript != 0) kError = lua_tostring(kGuard.GetState(), -1);
        if (iScript != 0) lua_pop(kGuard.GetState(), 1);
        SetUIScriptServices(nullptr);
      }
      kDevice = DeviceSize(kApp);
      bBorderless = kApp.IsBorderless();
    });
    EXPECT_EQ(iScript, 0) << kError;
    EXPECT_EQ(kDevice.x, kCase.device.x) << kCase.borderless;
    EXPECT_EQ(kDevice.y, kCase.device.y) << kCase.borderless;
    EXPECT_EQ(bBorderless, kCase.borderless == 1);
  }
}

TEST_F(DisplayModeTest, FullScreenClosesTheChatWindow) {
  int iClosed = 0;
  bool bFull = false;
  RunFrames([&](QdOskavel& kApp, uint32_t uiFrame) {
    if (uiFrame != 1) return;
    ClientHooks().closeChatWindow = [&iClosed] { ++iClosed; };
    kApp.ChangeDisplayMode(true, false, 1024, 768, 0, kApp.IsVerticalSync());
    bFull = kApp.GetFullscreen();
  });
  EXPECT_EQ(iClosed, 1);
  EXPECT_TRUE(bFull);
}

TEST_F(DisplayModeTest, AWindowLargerThanTheWorkAreaScalesTheCursor) {
  win32::WindowManager::Get().SetScreen(win32::ScreenSetup{1280, 720, {0, 0, 1280, 680}});
  bool bScaling = false;
  float fScaleY = 0.0f;
  bool bFitScaling = true;
  RunFrames([&](QdOskavel& kApp, uint32_t uiFrame) {
    if (uiFrame == 1) {
      kApp.ChangeDisplayMode(false, false, 1280, 1024, 0, kApp.IsVerticalSync());
      bScaling = kApp.IsCursorScaling();
      fScaleY = kApp.GetCursorScaleY();
    } else if (uiFrame == 2) {
      win32::WindowManager::Get().SetScreen(win32::ScreenSetup{1920, 1080, {0, 0, 1920, 1040}});
      kApp.ChangeDisplayMode(false, false, 1024, 768, 0, kApp.IsVerticalSync());
      bFitScaling = kApp.IsCursorScaling();
    }
  });
  EXPECT_TRUE(bScaling);
  EXPECT_GT(fScaleY, 1.0f);
  EXPECT_FALSE(bFitScaling);
}

TEST_F(DisplayModeTest, AFullLayoutOnADesktopOfTheSameSizeStartsAsAPopUp) {
  win32::WindowManager::Get().SetScreen(win32::ScreenSetup{1024, 768, {0, 0, 1024, 728}});
  vtest::WriteFile(m_kFolder.Here("Config.xml"),
                   "<CONFIG><GAME><ITEM NAME=\"RESOLUTION_WIDTH\" VALUE=\"1024\"/>"
                   "<ITEM NAME=\"RESOLUTION_HEIGHT\" VALUE=\"768\"/></GAME></CONFIG>");
  uint32_t uiStyle = 0;
  // The first start-up turn sees the window as the entry made it.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::TEXTURE_SETUP, [&uiStyle] {
    uiStyle = static_cast<uint32_t>(win32::GetWindowLongW(g_pkApp->GetWindowReference(), win32::GWL_STYLE));
    return true;
  });
  Run();
  EXPECT_NE(uiStyle & 0x80000000u, 0u) << std::hex << uiStyle;
}

// The game window's client area on the screen.
win32::RECT ClientOnScreen(HWND hWindow) {
  win32::RECT kClient{};
  win32::GetClientRect(hWindow, &kClient);
  win32::POINT kOrigin{0, 0};
  win32::ClientToScreen(hWindow, &kOrigin);
  return win32::RECT{kOrigin.x, kOrigin.y, kOrigin.x + kClient.right, kOrigin.y + kClient.bottom};
}

// On a 1280 x 720 screen the 1024 x 768 picture is shown in a client area
// of 921 x 691 at (179, 26) (the caption 23 and frames 3 fitted into 720).
// The window point (388, 87) is where the picture shows the layout point
// 388 x 1024 / 921 = 431.39, 87 x 768 / 691 = 96.69, truncated: both the
// mouse's moves and the library's cursor, when it shows again and reads the
// system cursor, name (431, 96).
TEST_F(DisplayModeTest, OnALowScreenAWindowPointReadsAsTheLayoutPointThePictureShows) {
  win32::WindowManager::Get().SetScreen(win32::ScreenSetup{1280, 720, {0, 0, 1280, 720}});
  // The cursor stands where a fresh start has it, whatever an earlier run left.
  win32::GameWindow::SetCursorPos(win32::POINT{0, 0});
  win32::RECT kClient{};
  std::vector<apptest::Reported> kMoves;
  POINT3INT kCursorPoint;
  RunFrames([&](QdOskavel& kApp, uint32_t uiFrame) {
    if (uiFrame != 1) return;
    kApp.ChangeDisplayMode(false, false, 1024, 768, 0, kApp.IsVerticalSync());
    kClient = ClientOnScreen(kApp.GetWindowReference());
    NiInputSystem::CreateParams kParams;
    kParams.SetActionMap(apptest::KeyActionMap({}));
    NiPointer<QdInputSystem> spSystem = new QdInputSystem(&kParams);
    spSystem->OpenMouse();
    spSystem->HandleWindowMessage(win32::WM_MOUSEMOVE, 0, win32::MAKELPARAM(10, 10));
    spSystem->HandleWindowMessage(win32::WM_MOUSEMOVE, 0, win32::MAKELPARAM(388, 87));
    kMoves = apptest::DrainReports(*spSystem);
    win32::GameWindow::SetWindowRect(kClient);
    win32::GameWindow::SetCursorPos(win32::POINT{kClient.left + 388, kClient.top + 87});
    XUI::CXUI_Cursor::Instance().VRefresh();
    kCursorPoint = XUI::Globals().mousePos;
  });
  win32::GameWindow::SetWindowRect({0, 0, 1024, 768});
  EXPECT_EQ(kClient.left, 179);
  EXPECT_EQ(kClient.top, 26);
  EXPECT_EQ(kClient.right - kClient.left, 921);
  EXPECT_EQ(kClient.bottom - kClient.top, 691);
  EXPECT_EQ(kMoves, (std::vector<apptest::Reported>{{NiAction::MOUSE_AXIS_X, 431}, {NiAction::MOUSE_AXIS_Y, 96}}));
  EXPECT_EQ(kCursorPoint, POINT3INT(431, 96, 0));
}

// The options applied again unchanged (the character window does so each
// time it keeps its page) leave a window the start scaled into a 720-row
// screen where it stands: 921 x 691 at (179, 26), its device 1024 x 768.
TEST_F(DisplayModeTest, OptionsAppliedAgainUnchangedLeaveALowScreensWindowInPlace) {
  win32::WindowManager::Get().SetScreen(win32::ScreenSetup{1280, 720, {0, 0, 1280, 720}});
  vtest::WriteFile(m_kFolder.Here("Config.xml"),
                   "<CONFIG><GAME><ITEM NAME=\"FULL_SCREEN\" VALUE=\"2\"/>"
                   "<ITEM NAME=\"RESOLUTION_WIDTH\" VALUE=\"1280\"/>"
                   "<ITEM NAME=\"RESOLUTION_HEIGHT\" VALUE=\"720\"/></GAME></CONFIG>");
  win32::RECT akClient[2]{};
  POINT2 kDevice;
  int32_t iScript = -1;
  RunFrames([&](QdOskavel& kApp, uint32_t uiFrame) {
    if (uiFrame != 1) return;
    akClient[0] = ClientOnScreen(kApp.GetWindowReference());
    QdClientUIScriptServices kServices;
    SetUIScriptServices(&kServices);
    {
      QdScriptState::Lock kGuard(QdScriptState::Instance());
      UIConfigGlobals::Register(kGuard.GetState());
      iScript = luaL_dostring(kGuard.GetState(), "Config_ApplyConfig()");
      if (iScript != 0) lua_pop(kGuard.GetState(), 1);
    }
    SetUIScriptServices(nullptr);
    akClient[1] = ClientOnScreen(kApp.GetWindowReference());
    kDevice = DeviceSize(kApp);
  });
  EXPECT_EQ(iScript, 0);
  for (const win32::RECT& kClient : akClient) {
    EXPECT_EQ(kClient.left, 179);
    EXPECT_EQ(kClient.top, 26);
    EXPECT_EQ(kClient.right - kClient.left, 921);
    EXPECT_EQ(kClient.bottom - kClient.top, 691);
  }
  EXPECT_EQ(kDevice.x, 1024);
  EXPECT_EQ(kDevice.y, 768);
}

struct KeptSizeCase {
  const char* pcName;
  int32_t iScreenW, iScreenH;
  // The client area the fit gives, worked out by hand with the frames of
  // the window core (caption 23, frame 3): the layout of the options,
  // scaled into the work area keeping its 16:9, and centred.
  win32::RECT kClient;
};

// An option file kept from a larger screen (1920 x 1080) keeps its size on
// a smaller one: the options are not changed, the layout is theirs, and the
// window is fitted into the screen, the layout scaled down into it.
TEST_F(DisplayModeTest, AWindowSizeKeptFromALargerScreenIsScaledIntoTheScreen) {
  const KeptSizeCase akCases[] = {
      // Full width: (1280 - 6) x 1080 / 1920 = 716, which with its caption
      // and frames (745) does not fit the 720 rows. Full height: (720 - 29)
      // x 1920 / 1080 = 1228, at (1280 - 1228) / 2 - 3 = 23, the client one
      // frame in and below the caption.
      {"1280 x 720", 1280, 720, {26, 26, 1254, 717}},
      // Full width: (800 - 6) x 1080 / 1920 = 446, centred: (600 - 446 -
      // 29) / 2 = 62, the client at 62 + 26 and one frame in from the sides.
      {"800 x 600", 800, 600, {3, 88, 797, 534}},
  };
  for (const KeptSizeCase& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    win32::WindowManager::Get().SetScreen(
        win32::ScreenSetup{kCase.iScreenW, kCase.iScreenH, {0, 0, kCase.iScreenW, kCase.iScreenH}});
    vtest::WriteFile(m_kFolder.Here("Config.xml"),
                     "<CONFIG><GAME><ITEM NAME=\"RESOLUTION_WIDTH\" VALUE=\"1920\"/>"
                     "<ITEM NAME=\"RESOLUTION_HEIGHT\" VALUE=\"1080\"/></GAME></CONFIG>");
    win32::RECT kClient{};
    POINT2 kOption;
    POINT2 kLayout;
    bool bScaling = false;
    RunFrames([&](QdOskavel& kApp, uint32_t uiFrame) {
      if (uiFrame != 1) return;
      kClient = ClientOnScreen(kApp.GetWindowReference());
      kOption = POINT2{QdOption::Instance().GetValue("GAME", "RESOLUTION_WIDTH"),
                       QdOption::Instance().GetValue("GAME", "RESOLUTION_HEIGHT")};
      kLayout = XUI::Globals().screenSize;
      bScaling = kApp.IsCursorScaling();
    });
    EXPECT_EQ(kOption.x, 1920);
    EXPECT_EQ(kOption.y, 1080);
    EXPECT_EQ(kLayout.x, 1920);
    EXPECT_EQ(kLayout.y, 1080);
    EXPECT_TRUE(bScaling);
    EXPECT_EQ(kClient.left, kCase.kClient.left);
    EXPECT_EQ(kClient.top, kCase.kClient.top);
    EXPECT_EQ(kClient.right, kCase.kClient.right);
    EXPECT_EQ(kClient.bottom, kCase.kClient.bottom);
  }
}

}  // namespace

namespace {

// The first start, without an option file, opens at the desktop's size and
// writes it; the second opens as the first did.
TEST_F(DisplayModeTest, TheSecondStartOpensAtTheSizeTheFirstStartTookFromTheDesktop) {
  win32::WindowManager::Get().SetScreen(win32::ScreenSetup{1600, 900, {0, 0, 1600, 860}});
  // The defaults name the smallest layout and an older version than the
  // key-set table's, as the program's data do.
  WriteAbove("XML/path.xml", std::string(apptest::kStartUpPaths).insert(6, "<CONFIG ID=\"CONFIG\">config.xml</CONFIG>"));
  WriteAbove("XML/config.xml",
             "<CONFIG><VERSION><ITEM NAME=\"CONF_VER\" VALUE=\"1\"/></VERSION><GAME>"
             "<ITEM NAME=\"RESOLUTION_WIDTH\" VALUE=\"1024\"/><ITEM NAME=\"RESOLUTION_HEIGHT\" VALUE=\"768\"/>"
             "</GAME></CONFIG>");
  WriteAbove("XML/keyset.xml",
             "<KEYSET_TABLE><VERSION><ITEM NAME=\"CONF_VER\" VALUE=\"2\"/></VERSION>"
             "<KEYSET><ITEM NAME=\"30\" VALUE=\"1030\"/></KEYSET></KEYSET_TABLE>");
  QdXmlObjectFactory::Instance().Register("CONFIG", [] { return static_cast<QdIXmlObject*>(&QdOption::Instance()); },
                                          true);
  POINT2 akLayout[2];
  for (POINT2& kLayout : akLayout) {
    RunFrames([&kLayout](QdOskavel&, uint32_t uiFrame) {
      if (uiFrame == 1) kLayout = XUI::Globals().screenSize;
    });
  }
  const std::string kFile = ConfigXml();
  EXPECT_NE(kFile.find("NAME=\"RESOLUTION_WIDTH\" VALUE=\"1600\""), std::string::npos) << kFile;
  EXPECT_NE(kFile.find("NAME=\"RESOLUTION_HEIGHT\" VALUE=\"900\""), std::string::npos) << kFile;
  for (const POINT2& kLayout : akLayout) {
    EXPECT_EQ(kLayout.x, 1600);
    EXPECT_EQ(kLayout.y, 900);
  }
}

}  // namespace
