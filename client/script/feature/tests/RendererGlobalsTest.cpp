// Base globals over the renderer: shader constants, the post effects found by
// number and the bloom's parameters, and the switches read elsewhere.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/actor/QdPilotMan.h"
#include "client/actor/QdActor.h"
#include "client/app/QdScreenUpdateThread.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/render/BrightBloom.h"
#include "client/world/render/QdDepthOfField.h"
#include "client/world/render/QdPostProcess.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "engine/scene/NiShaderFactory.h"

namespace {

// The program's shader factory, holding the global constants.
class ConstantFactory : public NiShaderFactory {
 public:
  // The static calls of NiShaderFactory work through this pointer, so the factory must exist
  // before a constant is registered or read.
  ConstantFactory() { ms_pkShaderFactory = this; }
};

// A bloom that needs no device.
class DeviceFreeBloom : public BrightBloom {
 public:
  DeviceFreeBloom() : BrightBloom(true) {}
  // Reports success without building anything, so the effect can join the list and keep its
  // parameters with no device.
  bool CreateEffect() override { return true; }
};

// The same stand for the depth of field: its parameters work, while its creation needs no device.
class DeviceFreeDepthOfField : public QdDepthOfField {
 public:
  DeviceFreeDepthOfField() : QdDepthOfField(true) {}
  bool CreateEffect() override { return true; }
};

// Scripts change the renderer through globals, and the tests read the result back from the effects
// and the shader constants. The factory stands for the whole test; the renderer wrapper is made by
// the tests that need one, so the others show what the globals do without it.
class RendererGlobalsTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
    const float fOne = 1.0f;
    // Each constant starts at 1, so a test can tell a value that was set from one left alone.
    for (const char* pcName : {"Bloom_SceneIntensity", "Bloom_BloomIntensity", "Bloom_HighlightIntensity", "Fog"})
      NiShaderFactory::RegisterGlobalValue(NiFixedString(pcName), 0, sizeof fOne, &fOne);
  }
  void TearDown() override {
    // The wrapper goes first, then the factory. Tests that make no wrapper come through here too;
    // deleting a null pointer does nothing.
    delete QdRenderer::Instance();
    m_spFactory.reset();
    ScriptFixture::TearDown();
  }
  // A wrapper without a device whose list holds the bloom and a recorded
  // effect of type 4.
  BrightBloom* AddEffects() {
    QdPostProcess* pkList = QdRenderer::Create(nullptr)->GetPostProcess();
    // The list gets the effect and the test keeps a plain pointer to it, good until TearDown
    // deletes the renderer.
    auto* pkBloom = new DeviceFreeBloom;
    EXPECT_TRUE(pkList->AddEffect(pkBloom));
    EXPECT_TRUE(pkList->AddEffect(new rendertest::RecordingEffect("dof", 4, m_kLog)));
    return pkBloom;
  }
  static float Constant(const char* pcName) {
    uint32_t uiSize = 0;
    const void* pvData = nullptr;
    NiShaderFactory::GetGlobalValue(NiFixedString(pcName), uiSize, pvData);
    // A name without data gives -1, which none of the tests sets, so it cannot pass for a real
    // value.
    return pvData != nullptr ? *static_cast<const float*>(pvData) : -1.0f;
  }

  std::unique_ptr<ConstantFactory> m_spFactory = std::make_unique<ConstantFactory>();
  std::vector<std::string> m_kLog;
};

TEST_F(RendererGlobalsTest, ShaderConstantsByNameAndZeroForAnUnknownOne) {
  // Only the registered names exist: setting 'Nothing' to 3 does not create it, and reading it
  // gives 0 afterwards.
  Run("SetShaderConstant('Fog', 2.5) SetShaderConstant('Nothing', 3)");
  EXPECT_EQ(Constant("Fog"), 2.5f);
  EXPECT_TRUE(Is("GetShaderConstant('Fog') == 2.5"));
  EXPECT_TRUE(Is("GetShaderConstant('Nothing') == 0"));
  EXPECT_TRUE(Is("GetShaderConstant(nil) == 0"));
}

TEST_F(RendererGlobalsTest, TogglePEFlipsTheEffectOfTheNumberOnly) {
  Run("TogglePE(1)");  // no renderer wrapper yet
  BrightBloom* pkBloom = AddEffects();
  Run("TogglePE(1)");
  EXPECT_FALSE(pkBloom->IsActive());
  // The second TogglePE(1) switches the bloom on again, and 9 belongs to no effect in the list.
  // The effect of type 4 stays on throughout.
  Run("TogglePE(1) TogglePE(9)");
  EXPECT_TRUE(pkBloom->IsActive());
  EXPECT_TRUE(QdRenderer::Instance()->GetPostProcess()->GetEffect(4)->IsActive());
}

TEST_F(RendererGlobalsTest, DofSetsTheDepthOfFieldByNameInAnyCase) {
  Run("dof('maxcoc', 5)");  // no renderer wrapper yet
  QdPostProcess* pkList = QdRenderer::Create(nullptr)->GetPostProcess();
  auto* pkDepth = new DeviceFreeDepthOfField;
  ASSERT_TRUE(pkList->AddEffect(pkDepth));
  // Upper case finds its parameter as well. An unknown name and nil come last with 9, so a wrong
  // match would overwrite the 5 or the 7.
  Run("dof('maxcoc', 5) dof('SCENERANGE', 7) dof('other', 9) dof(nil, 9)");
  EXPECT_EQ(pkDepth->GetMaxCoC(), 5.0f);
  EXPECT_EQ(pkDepth->GetSceneRange(), 7.0f);
}

TEST_F(RendererGlobalsTest, BloomIntensitiesSetTheEffectAndTheirConstants) {
  Run("bl_bi(0.75)");  // no bloom: nothing
  // Without a bloom in the list not even the constant is written: it keeps its starting 1.
  EXPECT_EQ(Constant("Bloom_BloomIntensity"), 1.0f);
  BrightBloom* pkBloom = AddEffects();
  // Five different values, so one that landed in the wrong place would show. The three intensities
  // are read back from the constants, the two blur values from the effect.
  Run("bl_bi(0.75) bl_si(0.5) bl_hi(3) bl_gauss_dev(4) bl_gauss_mul(1.5)");
  EXPECT_EQ(Constant("Bloom_BloomIntensity"), 0.75f);
  EXPECT_EQ(Constant("Bloom_SceneIntensity"), 0.5f);
  EXPECT_EQ(Constant("Bloom_HighlightIntensity"), 3.0f);
  EXPECT_EQ(pkBloom->GetGaussBlurDeviation(), 4.0f);
  EXPECT_EQ(pkBloom->GetGaussBlurMultiplier(), 1.5f);
}

TEST_F(RendererGlobalsTest, SwitchesAndTheLoadingScreen) {
  // The switch is a global of the process. Its value is kept here and put back below, because the
  // test leaves it at 1.
  const int32_t iKept = g_iUseAddUnitThread;
  Run("SetVariableActorUpdate(true) SetAddUnitThread(0)");
  EXPECT_TRUE(QdActor::VariableActorUpdate());
  EXPECT_EQ(g_iUseAddUnitThread.load(), 0);
  EXPECT_TRUE(Is("GetVariableActorUpdate() == true"));
  Run("SetVariableActorUpdate(false) SetAddUnitThread(1)");
  EXPECT_EQ(g_iUseAddUnitThread.load(), 1);
  g_iUseAddUnitThread = iKept;
  EXPECT_TRUE(Is("GetVariableActorUpdate() == false"));
  Run("StartScreenUpdate()");
  EXPECT_TRUE(QdScreenUpdateThread::Instance().IsActive());
  // The start time doubles as a sign of a running loading screen: not 0 after the start, 0 again
  // after the end.
  EXPECT_NE(QdScreenUpdateThread::Instance().GetStartTime(), 0u);
  Run("EndScreenUpdate()");
  EXPECT_FALSE(QdScreenUpdateThread::Instance().IsActive());
  EXPECT_EQ(QdScreenUpdateThread::Instance().GetStartTime(), 0u);
  Run("SetFilteringMode(1) SetRendererToStandard() SetRendererToLegacy()");  // no world, no device
  EXPECT_EQ(Alerts(), "");
}

}  // namespace
