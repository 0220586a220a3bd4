/*
 * Brings up a UI scene for a test and takes it down again. SetUp moves the process into a
 * temporary folder, resets the window library and its fonts, starts scripting and only then
 * initialises the scene. Tests then feed the scene through ParseUI and RunScript; DrawFrame runs a
 * whole frame through it, while BeginFrame and EndFrame bracket drawing that a test does itself.
 * The working folder, window manager, globals, fonts and scripting are shared by the whole
 * process, so TearDown has to put them back for the next test.
 */
#include "client/ui/tests/UISceneFixture.h"

#include <tinyxml.h>

#include <cstring>
#include <filesystem>

#include "client/script/QdScripting.h"
#include "client/ui/Qd2DString.h"
#include "engine/scene/NiPixelData.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"

namespace uitest {

void UISceneTest::SetUp() {
  ASSERT_TRUE(renderer_.IsReady());
  // The client runs from a folder beside its data: "../Data/6_UI/White.dds".
  vtest::WriteFile(dir_ / "Data/6_UI/White.dds", DdsBytes(4, 4, std::string(64, '\xFF')));
  std::filesystem::create_directories(dir_ / "bin");
  previousFolder_ = std::filesystem::current_path().string();
  std::filesystem::current_path(dir_ / "bin");
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  manager.SaveActiveAndReset();
  manager.ClearTemplates();
  // The assignment overwrites the manager pointer along with everything else, so the pointer has
  // to be set after it.
  XUI::Globals() = XUI::CXUI_Globals();
  XUI::Globals().manager = &manager;
  XUI::CXUI_FontManager& fonts = XUI::CXUI_FontManager::Instance();
  fonts.Clear();
  ASSERT_TRUE(fonts.Init(&Qd2DString::CreateForFonts, nullptr));
  ASSERT_NE(fonts.CreateFont(L"Font_Text", kDejaVuSansFont, 12), nullptr);
  QdScriptSettings settings;
  settings.folder = dir_ / "script/";
  QdScripting::Configure(settings);
  ASSERT_TRUE(QdScripting::Init());
  RunScript("function DrawUI() return true end");
  xml_ = std::make_unique<QdUIXmlSource>(dir_.Path() + "/");
  scene_ = std::make_unique<QdUIScene>();
  scene_->SetServices(&services_);
  scene_->SetXmlSource(xml_.get());
  ASSERT_TRUE(scene_->Initialize());
}

void UISceneTest::TearDown() {
  std::filesystem::current_path(previousFolder_);
  XUI::CXUI_Manager::Instance().SaveActiveAndReset();
  XUI::CXUI_Manager::Instance().ClearTemplates();
  scene_.reset();
  XUI::CXUI_FontManager::Instance().Clear();
  QdScripting::Terminate();
  XUI::Globals() = XUI::CXUI_Globals();
  XUI::Globals().manager = &XUI::CXUI_Manager::Instance();
}

void UISceneTest::WriteXml(const std::string& name, const std::string& text) { vtest::WriteFile(dir_ / name, text); }

bool UISceneTest::ParseUI(const std::string& text) {
  if (!std::filesystem::exists(dir_ / "UIPath.xml")) WriteXml("UIPath.xml", "<PATH></PATH>");
  TiXmlDocument document;
  document.Parse(text.c_str());
  // Just the first top-level node is handed on, so the text should start with its root element: a
  // declaration or comment before it would be passed in its place.
  return scene_->ParseXml(document.FirstChild(), nullptr, false);
}

void UISceneTest::RunScript(const std::string& text) { QdScripting::DoString(text.c_str(), EScriptSource::Literal); }

NiSourceTexture* UISceneTest::SolidTexture(uint32_t width, uint32_t height, uint32_t argb) {
  auto* pixels = new NiPixelData(width, height, NiPixelFormatDesc::FMT_A8R8G8B8, 1);
  // Texels are written as one packed run without row padding: in a texture 4 wide, texel (1, 1) is
  // index 5 and starts at byte 20.
  for (uint32_t i = 0; i < width * height; ++i) std::memcpy(pixels->GetPixels() + 4 * i, &argb, 4);
  NiTexture::FormatPrefs prefs;
  prefs.m_ePixelLayout = 2;
  prefs.m_eMipMapped = 0;
  return NiSourceTexture::Create(pixels, prefs);
}

void UISceneTest::DrawFrame() {
  NiDX9Renderer* engine = renderer_.Renderer();
  engine->SetBackgroundColor(NiColorA(0, 0, 1, 1));
  ASSERT_TRUE(engine->BeginFrame());
  ASSERT_TRUE(engine->BeginUsingRenderTargetGroup(engine->GetDefaultRenderTargetGroup(), 7));
  ASSERT_TRUE(engine->EndUsingRenderTargetGroup());
  // The scene draws with no render target group open, unlike drawing done between BeginFrame and
  // EndFrame.
  scene_->DrawUI(&renderer_.Wrapper(), 0.016f);
  ASSERT_TRUE(engine->EndFrame());
  ASSERT_TRUE(engine->DisplayFrame());
}

}  // namespace uitest

namespace uitest {

// Leaves the frame and its target group open, so EndFrame must follow. A failed ASSERT returns
// from this helper only; the calling test goes on.
void UISceneTest::BeginFrame() {
  NiDX9Renderer* engine = renderer_.Renderer();
  engine->SetBackgroundColor(NiColorA(0, 0, 1, 1));
  ASSERT_TRUE(engine->BeginFrame());
  ASSERT_TRUE(engine->BeginUsingRenderTargetGroup(engine->GetDefaultRenderTargetGroup(), 7));
  QdUIScene::SetUIRenderState(&renderer_.Wrapper());
}

void UISceneTest::EndFrame() {
  NiDX9Renderer* engine = renderer_.Renderer();
  ASSERT_TRUE(engine->EndUsingRenderTargetGroup());
  ASSERT_TRUE(engine->EndFrame());
  ASSERT_TRUE(engine->DisplayFrame());
}

}  // namespace uitest
