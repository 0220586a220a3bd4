// The render manager: scenes join and leave at the end of the frame's
// update, are updated in order-key order and drawn; graphic options switch
// the post effects and the world.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "client/app/QdIInputManager.h"
#include "client/app/QdOption.h"
#include "client/script/QdScriptState.h"
#include "client/world/render/BrightBloom.h"
#include "client/world/render/QdFSAA2.h"
#include "client/world/render/QdPostProcess.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/QdRenderWorld.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

using Log = std::vector<std::string>;

// A world scene that records like the other scenes.
class RecordingWorld : public rendertest::RecordingScene, public QdRenderWorld {
 public:
  // Key 10 puts the world ahead of the factory's other scenes, which have 50, and of "ui" with
  // 100.
  RecordingWorld(Log& kLog) : RecordingScene("world", 10, kLog), m_kLog(kLog) {}
  QdIScene& GetScene() override { return *this; }
  bool IsReady() const override { return m_bReady; }
  bool IsWorldMapShown() const override { return m_bWorldMap; }
  // The option is logged by its numeric value, so "world:option2" stands for the enumerator of
  // value 2.
  void ApplyGraphicOption(GraphicOption eOption) override { m_kLog.push_back("world:option" + std::to_string(eOption)); }

  bool m_bReady = true;
  bool m_bWorldMap = false;

 private:
  Log& m_kLog;
};

// The scenes the factory makes write what happens to them into m_kLog, and the tests compare that
// log with the expected order of calls. The factory leaves its last argument alone, and the
// manager then owns the scenes and destroys them.
class RenderManTest : public ::testing::Test {
 protected:
  RenderManTest() {
    m_kManager.SetSceneFactory([this](const char* pcID, bool, QdRenderMan*, bool&) -> QdIXmlObject* {
      // A std::string cannot be built from null, so the null id tried in a test below has to be
      // turned away before the factory runs.
      const std::string kID = pcID;
      if (kID == "missing") return nullptr;
      if (kID == "world") {
        // m_pkWorld does not own the world. It is valid as long as the manager still holds that
        // scene.
        m_pkWorld = new RecordingWorld(m_kLog);
        return m_pkWorld;
      }
      return new rendertest::RecordingScene(kID, kID == "ui" ? 100 : 50, m_kLog);
    });
  }
  ~RenderManTest() override {
    // Scenes log their release, and m_kLog is declared after the manager and so destroyed before
    // it. Terminate therefore has to run here, while the log still exists.
    m_kManager.Terminate();
    QdIInputManager::ResetObservers();
  }

  QdRenderMan m_kManager;
  Log m_kLog;
  RecordingWorld* m_pkWorld = nullptr;
};

// A definition that is not a scene, kept by its owner.
class KeptDefinition : public QdIXmlObject {
 public:
  bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }
};

// The window layer's scene belongs to the client: the render manager holds
// it under one id, updates it like the others and never destroys it; its
// owner takes it back before destroying it.
TEST_F(RenderManTest, AProgramWideSceneIsHeldButNeverDestroyed) {
  rendertest::MessageBoxes kBoxes;
  rendertest::RecordingScene kShared("shared", 100, m_kLog);
  KeptDefinition kDefinition;
  m_kManager.SetSceneFactory([&](const char* pcID, bool, QdRenderMan*, bool& bOwned) -> QdIXmlObject* {
    const std::string kID = pcID;
    // Ids beginning with "shared" all give the same kShared, and "definition" gives kDefinition.
    // Both are locals of the test, so bOwned is false for them; deleting either would free an
    // object on the stack.
    bOwned = kID.rfind("shared", 0) != 0 && kID != "definition";
    if (kID == "definition") return &kDefinition;
    return bOwned ? static_cast<QdIXmlObject*>(new rendertest::RecordingScene(kID, 50, m_kLog)) : &kShared;
  });
  EXPECT_EQ(m_kManager.AddScene("definition", false), nullptr) << "not a scene, and not the manager's to delete";
  ASSERT_EQ(m_kManager.AddScene("shared", false), &kShared);
  // The id is new but the object is already waiting, so the check must be on the scene and not
  // just on its id.
  EXPECT_EQ(m_kManager.AddScene("shared_again", false), nullptr) << "held once only";
  // A waiting scene is withdrawn at once, which is why the next AddScene succeeds without an
  // Update between them.
  m_kManager.RemoveScene("shared");  // withdrawn while it waits
  ASSERT_EQ(m_kManager.AddScene("shared", false), &kShared);
  m_kManager.Update(0.0f, 0.0f);
  EXPECT_EQ(m_kManager.FindScene("shared"), &kShared);
  m_kManager.RemoveScene("shared");
  // Once the scene has joined, a removal takes effect at the end of an Update. WithdrawScene below
  // needs none: the scene is gone as soon as it returns, so its owner may destroy it straight
  // after.
  m_kManager.Update(0.0f, 0.0f);
  EXPECT_EQ(m_kManager.FindScene("shared"), nullptr);
  ASSERT_EQ(m_kManager.AddScene("shared", false), &kShared);
  m_kManager.Update(0.0f, 0.0f);
  m_kManager.WithdrawScene(&kShared);
  EXPECT_EQ(m_kManager.FindScene("shared"), nullptr);
  m_kLog.clear();
  m_kManager.Update(0.0f, 0.0f);
  EXPECT_TRUE(m_kLog.empty()) << "a withdrawn scene is not updated";
  ASSERT_EQ(m_kManager.AddScene("shared", false), &kShared);
  m_kManager.Update(0.0f, 0.0f);
  // kShared is destroyed when the test body ends, before the fixture's destructor runs, so the
  // manager must let go of it here.
  m_kManager.Terminate();
  EXPECT_EQ(std::count(m_kLog.begin(), m_kLog.end(), "shared:release"), 0);
  // One box for "definition" and one for "shared_again"; the accepted calls report nothing.
  EXPECT_EQ(kBoxes.Captions(), (std::vector<std::string>{"QdRenderMan::AddScene", "QdRenderMan::AddScene"}));
}

// The reset to the log-in scene removes every scene and adds the window
// layer's again under another id in the same frame: it leaves under the
// first and joins under the second, never destroyed.
TEST_F(RenderManTest, AProgramWideSceneLeavingUnderOneIdJoinsUnderAnotherInTheSameFrame) {
  rendertest::MessageBoxes kBoxes;
  rendertest::RecordingScene kShared("shared", 100, m_kLog);
  m_kManager.SetSceneFactory([&](const char*, bool, QdRenderMan*, bool& bOwned) -> QdIXmlObject* {
    bOwned = false;
    return &kShared;
  });
  ASSERT_EQ(m_kManager.AddScene("shared", false), &kShared);
  m_kManager.Update(0.0f, 0.0f);
  m_kManager.RemoveAllScene(nullptr);
  // The scene is still held under "shared" but marked to leave, which frees it to wait under a
  // second id. Waiting there already, it is refused a third.
  ASSERT_EQ(m_kManager.AddScene("shared_login", false), &kShared);
  EXPECT_EQ(m_kManager.AddScene("shared_again", false), nullptr) << "joining already";
  // Leaving scenes are handled before joining ones, so the same object can go and come back within
  // this one call.
  m_kManager.Update(0.0f, 0.0f);
  EXPECT_EQ(m_kManager.FindScene("shared"), nullptr);
  EXPECT_EQ(m_kManager.FindScene("shared_login"), &kShared);
  m_kLog.clear();
  m_kManager.Update(0.0f, 0.0f);
  // A scene left in the list under both ids would be updated twice here.
  EXPECT_EQ(std::count(m_kLog.begin(), m_kLog.end(), "shared:update"), 1) << "updated once a frame";
  m_kManager.Terminate();
  EXPECT_EQ(std::count(m_kLog.begin(), m_kLog.end(), "shared:release"), 0);
  EXPECT_EQ(kBoxes.Captions(), (std::vector<std::string>{"QdRenderMan::AddScene"}));
}

TEST_F(RenderManTest, AddedScenesJoinAtTheEndOfTheUpdateInOrderKeyOrder) {
  rendertest::MessageBoxes kBoxes;
  ASSERT_NE(m_kManager.AddScene("ui", false), nullptr);
  ASSERT_NE(m_kManager.AddScene("world", false), nullptr);
  EXPECT_EQ(m_kManager.FindScene("ui"), nullptr);
  EXPECT_EQ(m_kManager.AddScene("ui", false), nullptr) << "the id is waiting already";
  EXPECT_EQ(m_kManager.AddScene("missing", false), nullptr);
  EXPECT_EQ(m_kManager.AddScene(nullptr, false), nullptr);
  EXPECT_EQ(m_kManager.AddScene("", false), nullptr);
  EXPECT_EQ(kBoxes.Captions(), (std::vector<std::string>{"QdRenderMan::AddScene", "QdRenderMan::AddScene"}));
  // The factory had already made the second "ui" when its id was refused, so the manager destroys
  // it, and that is the one entry. The scenes still waiting have logged nothing yet.
  EXPECT_EQ(m_kLog, (Log{"ui:release"}));
  m_kLog.clear();

  EXPECT_TRUE(m_kManager.Update(1.0f, 0.02f));
  // Joining goes by id, not by order key: "ui" comes before "world" although its key is 100
  // against 10.
  EXPECT_EQ(m_kLog, (Log{"ui:add", "world:add"}));
  ASSERT_NE(m_kManager.FindScene("ui"), nullptr);
  // Each scene that joins also becomes an input observer.
  EXPECT_EQ(QdIInputManager::Observers().size(), 2u);
  m_kLog.clear();
  // "b" is added before "a" on purpose. Both have key 50, so the order expected below comes from
  // their ids and not from the order of the calls.
  ASSERT_NE(m_kManager.AddScene("b", false), nullptr);
  ASSERT_NE(m_kManager.AddScene("a", false), nullptr);
  m_kManager.Update(1.0f, 0.02f);
  m_kLog.clear();
  // By key this gives world 10, a and b 50, ui 100. The Update before it was the one in which a
  // and b joined, so this is the first to update all four.
  m_kManager.Update(1.0f, 0.02f);
  // Equal keys keep the order in which they joined (by id within a frame).
  EXPECT_EQ(m_kLog, (Log{"world:update", "a:update", "b:update", "ui:update"}));
}

TEST_F(RenderManTest, ARemovedSceneIsUpdatedOnceMoreThenRemovedAndReleased) {
  m_kManager.AddScene("ui", false);
  m_kManager.AddScene("a", false);
  m_kManager.Update(0.0f, 0.0f);
  m_kLog.clear();
  m_kManager.RemoveScene("a");
  // The scene is told of its removal immediately but can be found until the end of the next
  // Update.
  EXPECT_EQ(m_kLog, (Log{"a:reserve"}));
  EXPECT_NE(m_kManager.FindScene("a"), nullptr);
  // Asking again for a scene already leaving is harmless: the log below has a single "a:reserve".
  m_kManager.RemoveScene("a");
  m_kManager.Update(0.0f, 0.0f);
  EXPECT_EQ(m_kLog, (Log{"a:reserve", "a:update", "ui:update", "a:remove", "a:release"}));
  EXPECT_EQ(m_kManager.FindScene("a"), nullptr);
  EXPECT_EQ(QdIInputManager::Observers().size(), 1u);

  // The boxes are caught from here on, so the one caption belongs to the id that is no longer
  // held.
  rendertest::MessageBoxes kBoxes;
  m_kManager.RemoveScene("a");
  EXPECT_EQ(kBoxes.Captions(), (std::vector<std::string>{"QdRenderMan::RemoveScene"}));
}

TEST_F(RenderManTest, AWaitingSceneRemovedIsWithdrawnAndDestroyedWithoutAReport) {
  rendertest::MessageBoxes kBoxes;
  m_kManager.AddScene("a", false);
  m_kManager.RemoveScene("a");
  // The scene never joined, so it is released without a "reserve" or "remove" entry.
  EXPECT_EQ(m_kLog, (Log{"a:release"}));
  m_kManager.Update(0.0f, 0.0f);
  EXPECT_EQ(m_kManager.FindScene("a"), nullptr);
  EXPECT_TRUE(kBoxes.Captions().empty());
  // Terminate destroys scenes still waiting.
  m_kManager.AddScene("b", false);
  // The fixture's destructor calls Terminate again, so a second call on an emptied manager must do
  // no harm.
  m_kManager.Terminate();
  EXPECT_EQ(m_kLog.back(), "b:release");
}

TEST_F(RenderManTest, AFailingSceneStopsTheUpdatesAndThePendingChangesWait) {
  m_kManager.AddScene("world", false);
  m_kManager.AddScene("ui", false);
  m_kManager.Update(0.0f, 0.0f);
  // The world has the lowest key and is updated first. Its failure ends the call before "ui" is
  // reached and before the waiting "a" and the leaving "ui" are dealt with.
  m_pkWorld->m_bUpdates = false;
  m_kManager.AddScene("a", false);
  m_kManager.RemoveScene("ui");
  m_kLog.clear();
  EXPECT_FALSE(m_kManager.Update(0.0f, 0.0f));
  EXPECT_EQ(m_kLog, (Log{"world:update"}));
  EXPECT_EQ(m_kManager.FindScene("a"), nullptr);
  EXPECT_NE(m_kManager.FindScene("ui"), nullptr);
  // The next call that gets through applies them.
  m_pkWorld->m_bUpdates = true;
  m_kLog.clear();
  EXPECT_TRUE(m_kManager.Update(0.0f, 0.0f));
  // The removal of "ui" is carried out before "a" joins, and "ui" still gets its last update.
  EXPECT_EQ(m_kLog, (Log{"world:update", "ui:update", "ui:remove", "ui:release", "a:add"}));
  EXPECT_NE(m_kManager.FindScene("a"), nullptr);
}

// Every part told of a joining world hears of it, with its id, in the order
// the parts first asked; a part asking again replaces its hook. Other scenes
// tell nobody.
TEST_F(RenderManTest, AJoiningWorldIsToldToEveryPartsHookWithItsId) {
  Log kHeard;
  m_kManager.SetWorldAddedHook("first", [&](const std::string& kID, QdRenderWorld&) { kHeard.push_back("old " + kID); });
  m_kManager.SetWorldAddedHook("second", [&](const std::string& kID, QdRenderWorld& kWorld) {
    kHeard.push_back("second " + kID);
    // RecordingWorld has several bases, so its QdRenderWorld part need not share its address. The
    // cast compares like with like.
    EXPECT_EQ(&kWorld, static_cast<QdRenderWorld*>(m_pkWorld));
  });
  // The replacement keeps the place "first" had: it is heard ahead of "second", and the "old" hook
  // is not heard at all.
  m_kManager.SetWorldAddedHook("first", [&](const std::string& kID, QdRenderWorld&) { kHeard.push_back("first " + kID); });
  m_kManager.AddScene("ui", false);
  m_kManager.Update(0.0f, 0.0f);
  EXPECT_TRUE(kHeard.empty());
  m_kManager.AddScene("world", false);
  m_kManager.Update(0.0f, 0.0f);
  EXPECT_EQ(kHeard, (Log{"first world", "second world"}));
  EXPECT_EQ(m_kManager.NeutralEntries(), (std::vector<std::string>{"SetWorldRemovedHook"}));
}

TEST_F(RenderManTest, RemoveAllKeepsTheSceneNamed) {
  for (const char* pcID : {"a", "b", "ui"}) m_kManager.AddScene(pcID, false);
  m_kManager.Update(0.0f, 0.0f);
  m_kLog.clear();
  EXPECT_FALSE(m_kManager.RemoveAllScene("b"));
  EXPECT_EQ(m_kLog, (Log{"a:reserve", "ui:reserve"}));
  m_kLog.clear();
  // "a" and "ui" are leaving already and are not told twice, so "b" is the one new entry.
  m_kManager.RemoveAllScene(nullptr);
  EXPECT_EQ(m_kLog, (Log{"b:reserve"}));
}

TEST_F(RenderManTest, TheWindowLayerIsDrawnAloneUnlessAWorldDrawsTheFrame) {
  vtest::ClientRenderer kRenderer(64, 32, false);
  m_kManager.AddScene("ui", false);
  m_kManager.AddScene("a", false);
  m_kManager.Update(0.0f, 0.0f);
  m_kLog.clear();
  // Drops the device calls made so far, so the counts below belong to the one Draw.
  kRenderer.Log().Forget();
  m_kManager.Draw(1.0f, 0.02f);
  // "a" has joined too but is not drawn: with no world to draw the frame, the window layer stands
  // alone.
  EXPECT_EQ(m_kLog, (Log{"ui:draw"}));
  EXPECT_EQ(kRenderer.Log().Count("BeginScene"), 1u);
  EXPECT_EQ(kRenderer.Log().Count("EndScene"), 1u);

  m_kManager.AddScene("world", false);
  m_kManager.Update(0.0f, 0.0f);
  QdRenderWorld::SetInstance(m_pkWorld);
  for (const bool bReady : {false, true}) {
    for (const bool bMap : {false, true}) {
      m_pkWorld->m_bReady = bReady;
      m_pkWorld->m_bWorldMap = bMap;
      m_kLog.clear();
      m_kManager.Draw(1.0f, 0.02f);
      // The world's own Draw waits while it is not ready.
      EXPECT_EQ(m_kLog, bMap ? Log{"ui:draw"} : Log{"world:draw"}) << bReady << bMap;
    }
  }
  // The manager destroys the world when the fixture ends, so the global pointer to it has to be
  // cleared first.
  QdRenderWorld::SetInstance(nullptr);
}

TEST_F(RenderManTest, SetRendererMakesTheWrapperWithABlackBackground) {
  vtest::ClientRenderer kRenderer(64, 32, false);
  ASSERT_TRUE(m_kManager.SetRenderer(kRenderer.Renderer()));
  ASSERT_NE(QdRenderer::Instance(), nullptr);
  EXPECT_EQ(kRenderer.Renderer()->GetBackgroundColorValue(), 0xFF000000u);
  // Terminate also destroys the wrapper SetRenderer made, and without it there is nothing to apply
  // the options to, so the last call reports false.
  m_kManager.Terminate();
  EXPECT_EQ(QdRenderer::Instance(), nullptr);
  EXPECT_FALSE(m_kManager.ApplyInitialGraphicOptions());
}

// The graphic options over a renderer with or without a multisampled back
// buffer, script tuning giving an anti-aliasing resize of 2.
class GraphicOptionTest : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter true asks for 4 samples in the back buffer, false for 1.
  GraphicOptionTest() : m_kRenderer(256, 128, false, GetParam() ? 4 : 1) {
    QdScriptState& kState = QdScriptState::Instance();
    kState.Open();
    QdScriptState::Lock kGuard(kState);
    // The resize of 2 is what turns the 256 x 128 back buffer into the 512 x 256 target expected
    // when anti-aliasing is on.
    luaL_dostring(kGuard.GetState(), "function GetFSAAResize() return 2 end function GetBloomDownScale() return 0.5 end");
    QdOption::Instance().SetValue("OPTION", "GRAPHIC_SET", 1, nullptr);
    QdOption::Instance().SetValue("GRAPHIC1", "GLOW_EFFECT", 0, nullptr);
    QdOption::Instance().SetValue("GRAPHIC1", "ANTI_ALIAS", 0, nullptr);
    QdPostProcess::RegisterEffectFactory(QdIPostProcessEffect::FSAA, &MakeFsaa);
  }
  ~GraphicOptionTest() override {
    // Effect factories are registered for the whole program, so the real one is put back for the
    // tests that follow, as are the option set and the script state.
    QdPostProcess::RegisterEffectFactory(QdIPostProcessEffect::FSAA, &CreateFSAA2Effect);
    QdOption::Instance().SetValue("OPTION", "GRAPHIC_SET", 0, nullptr);
    QdScriptState::Instance().Close();
  }
  static QdIPostProcessEffect* MakeFsaa() {
    // The effects keep a reference to their log. A static one outlives them however late they are
    // destroyed.
    static Log s_kIgnored;
    return new rendertest::RecordingEffect("fsaa", QdIPostProcessEffect::FSAA, s_kIgnored);
  }
  static bool Active(int32_t iType) {
    // An effect that was never added gives null and counts as inactive.
    QdIPostProcessEffect* pkEffect = QdRenderer::Instance()->GetPostProcess()->GetEffect(iType);
    return pkEffect && pkEffect->IsActive();
  }
  uint32_t MultisampleState() const {
    uint32_t uiValue = 0;
    m_kRenderer.Renderer()->GetD3DDevice()->GetRenderState(161, &uiValue);
    return uiValue;
  }

  // Declared before the manager and so destroyed after it, which keeps the renderer there while
  // the manager is taken down.
  vtest::ClientRenderer m_kRenderer;
  QdRenderMan m_kManager;
};

TEST_P(GraphicOptionTest, GlowAndAntiAliasingSwitchTheEffectsOrTheDevice) {
  const bool bMultisampled = GetParam();
  for (const int iGlow : {0, 1}) {
    for (const int iAntiAlias : {0, 1}) {
      // Empties the chain so that an effect switched on by the previous combination cannot pass
      // for a result of this one.
      QdRenderer::Instance()->GetPostProcess()->RemoveAll();
      QdOption::Instance().SetValue("GRAPHIC1", "GLOW_EFFECT", iGlow, nullptr);
      // Both values are stored before either is applied, because the outcome depends on the pair:
      // anti-aliasing goes to an effect of its own without glow and to the bloom's target with it.
      QdOption::Instance().SetValue("GRAPHIC1", "ANTI_ALIAS", iAntiAlias, nullptr);
      m_kManager.ApplyGraphicOption("GLOW_EFFECT", iGlow);
      m_kManager.ApplyGraphicOption("ANTI_ALIAS", iAntiAlias);
      const std::string kCase = "glow " + std::to_string(iGlow) + " aa " + std::to_string(iAntiAlias);
      EXPECT_EQ(Active(QdIPostProcessEffect::BLOOM), iGlow == 1) << kCase;
      if (bMultisampled) {
        // With samples in the back buffer the device does the anti-aliasing. Its state follows the
        // option whatever the glow is, and the effect stays off.
        EXPECT_FALSE(Active(QdIPostProcessEffect::FSAA)) << kCase;
        EXPECT_EQ(MultisampleState(), static_cast<uint32_t>(iAntiAlias)) << kCase;
        continue;
      }
      // Of the four combinations just glow 0 with anti-aliasing 1 switches this effect on.
      EXPECT_EQ(Active(QdIPostProcessEffect::FSAA), iAntiAlias == 1 && iGlow == 0) << kCase;
      if (auto* pkBloom = static_cast<BrightBloom*>(
              QdRenderer::Instance()->GetPostProcess()->GetEffect(QdIPostProcessEffect::BLOOM))) {
        // The bloom's own target carries the anti-aliasing.
        EXPECT_EQ(pkBloom->GetRenderedTexture()->GetWidth(), iAntiAlias ? 512u : 256u) << kCase;
        EXPECT_EQ(pkBloom->GetRenderedTexture()->GetHeight(), iAntiAlias ? 256u : 128u) << kCase;
      }
    }
  }
}

TEST_P(GraphicOptionTest, KeysMatchByTheirBeginningInAnyCaseAndWorldOptionsGoToTheWorld) {
  Log kLog;
  RecordingWorld kWorld(kLog);
  QdRenderWorld::SetInstance(&kWorld);
  m_kManager.ApplyGraphicOption("glow_effectX", 1);
  EXPECT_TRUE(Active(QdIPostProcessEffect::BLOOM));
  // "GLOW" is shorter than the key, so it does not match and the bloom stays on. A longer name
  // such as "glow_effectX" matches because it begins with the whole key.
  m_kManager.ApplyGraphicOption("GLOW", 0);
  EXPECT_TRUE(Active(QdIPostProcessEffect::BLOOM));
  m_kManager.ApplyGraphicOption(nullptr, 0);
  m_kManager.ApplyGraphicOption("texture_res_high", 0);
  m_kManager.ApplyGraphicOption("World_Quality", 1);
  m_kManager.ApplyGraphicOption("VIEW_DISTANCE", 1);
  m_kManager.ApplyGraphicOption("TEXTURE_FILTERING", 1);
  // The entries follow the calls: texture_res_high gives 2, World_Quality 0, VIEW_DISTANCE 1 and
  // TEXTURE_FILTERING 3. The null key before them reaches nobody.
  EXPECT_EQ(kLog, (Log{"world:option2", "world:option0", "world:option1", "world:option3"}));
  m_kManager.ApplyGraphicOption("anti_aliasX", 1);
  if (GetParam()) {
    EXPECT_EQ(MultisampleState(), 1u);
  } else {
    // The glow is still on from the first call, so the target grows to 256 x 2 = 512.
    EXPECT_EQ(QdRenderer::Instance()->GetPostProcess()->GetEffect(1)->GetRenderedTexture()->GetWidth(), 512u);
  }
  // kWorld is a local, so the global pointer must not outlast it.
  QdRenderWorld::SetInstance(nullptr);
}

INSTANTIATE_TEST_SUITE_P(BackBuffers, GraphicOptionTest, ::testing::Values(false, true));

// A window layer of one red panel on a blue clear.
class PanelScene : public rendertest::RecordingScene {
 public:
  explicit PanelScene(Log& kLog) : RecordingScene("panel", 100, kLog) {
    auto* pkPixels = new NiPixelData(4, 4, NiPixelFormatDesc::FMT_A8B8G8R8, 1);
    // 4 x 4 pixels of 4 bytes each: pixel i starts at byte 4 x i.
    for (uint32_t i = 0; i < 16; ++i) std::memcpy(pkPixels->GetPixels() + i * 4, "\xFF\x00\x00\xFF", 4);
    m_spPanel = new NiScreenTexture(NiSourceTexture::Create(pkPixels, NiTexture::GetDefaultFormatPreferences()));
    // The row comes before the column: top 4, left 8, then width 16 and height 8.
    m_spPanel->AddScreenRect(4, 8, 16, 8, 0, 0, NiColorA(1, 1, 1, 1));
  }
  void Draw(QdRenderer* pkRenderer, float) override {
    // The colour has to be set before the target group is begun, as beginning it does the clear.
    pkRenderer->SetBackgroundColor(NiColorA(0, 0, 1, 1));
    pkRenderer->BeginUsingDefaultRenderTargetGroup(7);
    m_spPanel->Draw(pkRenderer->GetRenderer());
    pkRenderer->EndUsingRenderTargetGroup();
  }

 private:
  NiPointer<NiScreenTexture> m_spPanel;
};

TEST_F(RenderManTest, AUIOnlyFrameShowsTheWindowLayerAlone) {
  vtest::ClientRenderer kRenderer(32, 16, true);
  ASSERT_TRUE(kRenderer.IsReady());
  m_kManager.SetSceneFactory([this](const char*, bool, QdRenderMan*, bool&) -> QdIXmlObject* { return new PanelScene(m_kLog); });
  m_kManager.AddScene("panel", false);
  m_kManager.Update(0.0f, 0.0f);
  m_kManager.Draw(1.0f, 0.02f);
  // The panel covers x 8 to 23 and y 4 to 11; the rest is the clear.
  for (uint32_t y = 0; y < 16; ++y) {
    for (uint32_t x = 0; x < 32; ++x) {
      // The panel ends before x = 8 + 16 = 24 and y = 4 + 8 = 12, so both upper limits are
      // exclusive.
      const bool bPanel = x >= 8 && x < 24 && y >= 4 && y < 12;
      EXPECT_EQ(kRenderer.Pixel(x, y), bPanel ? 0xFF0000u : 0x0000FFu) << x << "," << y;
    }
  }
  // Destroys the panel and its texture while kRenderer still exists. Left to the fixture's
  // destructor, they would be released after it.
  m_kManager.Terminate();
}

}  // namespace
