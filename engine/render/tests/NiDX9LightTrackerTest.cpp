/*
 * Checks which Direct3D calls a light tracker sends when an effect state is applied to a recording
 * test device. The fixture builds a state cache and a tracker on that device; tests add lights to
 * a shared effect state, call Apply and then read the call log and the device's light and render
 * states. The tracker remembers what it applied, so a test that expects fresh calls must first
 * change its inputs or begin a new frame, and clear the log at the right moment.
 */
#include "engine/render/NiDX9LightTracker.h"

#include <vector>

#include "engine/render/NiDX9StateCache.h"
#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiSpotLight.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/system/NiPointer.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"

namespace {

class LightTrackerTest : public D3D9DeviceTest {
 protected:
  void SetUp() override {
    D3D9DeviceTest::SetUp();
    m_pkCache = rendertest::CreateStateCache(m_pkDevice);
    m_pkTracker = new NiDX9LightTracker(m_pkDevice, *m_pkCache);
    m_spVertexColour = new NiVertexColorProperty;
    m_spVertexColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E_A_D);
    m_spEffects = new NiEffectState;
    // Building the cache and the tracker may itself call the device, so the log is emptied and
    // each test counts from zero.
    Log().Forget();
  }
  void TearDown() override {
    // The tracker was built on the cache and the cache on the device, so they go in the reverse
    // order, with the base class ending the device last.
    delete m_pkTracker;
    delete m_pkCache;
    m_spEffects = nullptr;
    m_kLights.clear();
    D3D9DeviceTest::TearDown();
  }
  // The returned raw pointer stays usable until TearDown because m_kLights keeps a reference, even
  // when a test swaps in another effect state.
  NiPointLight* AddPoint(float fDimmer) {
    NiPointer<NiPointLight> spLight = new NiPointLight;
    spLight->SetDimmer(fDimmer);
    m_spEffects->AddEffect(spLight);
    m_kLights.push_back(NiPointer<NiLight>(static_cast<NiPointLight*>(spLight)));
    return spLight;
  }
  void Apply() { m_pkTracker->SetState(m_spEffects, nullptr, m_spVertexColour); }

  NiDX9StateCache* m_pkCache = nullptr;
  NiDX9LightTracker* m_pkTracker = nullptr;
  NiPointer<NiVertexColorProperty> m_spVertexColour;
  NiPointer<NiEffectState> m_spEffects;
  std::vector<NiPointer<NiLight>> m_kLights;
};

// Ten lights go in. The one with dimmer 0.005 is skipped and gets no renderer data, and of the
// nine bright ones only eight are sent. Applying the same state again sends nothing.
TEST_F(LightTrackerTest, EightLightsAtMostAndDimLightsIgnored) {
  AddPoint(0.005f);
  for (int i = 0; i < 9; ++i) AddPoint(1.0f);
  Apply();
  EXPECT_EQ(Log().Count("SetLight"), 8u);
  EXPECT_EQ(Log().Count("LightEnable"), 8u);
  EXPECT_EQ(m_pkDevice->State().kEnabledLights.size(), 8u);
  EXPECT_EQ(m_pkDevice->State().auiRenderStates[D3DRS_LIGHTING], 1u);
  EXPECT_EQ(m_pkTracker->GetActiveCount(), 8u);
  EXPECT_EQ(m_kLights[0]->GetRendererData(), nullptr);

  Log().Forget();
  Apply();
  EXPECT_TRUE(Log().Calls().empty());
}

TEST_F(LightTrackerTest, OnlyChangedLightsAreResentAndLeaversDisabled) {
  NiPointLight* pkFirst = AddPoint(1.0f);
  AddPoint(1.0f);
  Apply();
  // The raised revision is what makes the tracker send this light again; it is already enabled, so
  // the one LightEnable call belongs to the light that leaves.
  pkFirst->IncRevisionID();
  NiPointer<NiEffectState> spOther = new NiEffectState;
  spOther->AddEffect(pkFirst);
  Log().Forget();
  m_pkTracker->SetState(spOther, nullptr, m_spVertexColour);
  EXPECT_EQ(Log().Count("SetLight"), 1u);
  EXPECT_EQ(Log().Count("LightEnable"), 1u);  // the second light leaves
  EXPECT_EQ(m_pkDevice->State().kEnabledLights.size(), 1u);
}

TEST_F(LightTrackerTest, ANewFrameAppliesTheSameEffectStateAgain) {
  NiPointLight* pkChanging = AddPoint(1.0f);
  NiPointLight* pkSwitched = AddPoint(1.0f);
  Apply();
  // Between frames one light changes colour and the other is switched off.
  pkChanging->SetDiffuseColor(NiColor(1.0f, 0.0f, 0.0f));
  pkChanging->IncRevisionID();
  pkSwitched->SetSwitch(false);
  Log().Forget();
  Apply();
  EXPECT_TRUE(Log().Calls().empty());  // within the frame the state counts as applied

  m_pkTracker->BeginFrame();
  EXPECT_TRUE(Log().Calls().empty());
  Apply();
  EXPECT_EQ(Log().Count("SetLight"), 1u);
  EXPECT_EQ(Log().Count("LightEnable"), 1u);
  ASSERT_EQ(m_pkDevice->State().kEnabledLights.size(), 1u);
  // The tracker picks the slot, so the test reads it from the enabled set instead of assuming a
  // number. Green at zero proves that the new red colour arrived.
  const uint32_t uiSlot = *m_pkDevice->State().kEnabledLights.begin();
  EXPECT_FLOAT_EQ(m_pkDevice->State().kLights.at(uiSlot).Diffuse.g, 0.0f);

  // Nothing changed: the next frame sends nothing.
  m_pkTracker->BeginFrame();
  Log().Forget();
  Apply();
  EXPECT_TRUE(Log().Calls().empty());
}

TEST_F(LightTrackerTest, AmbientLightsSumIntoTheAmbientState) {
  for (float fDimmer : {0.25f, 0.5f}) {
    NiPointer<NiAmbientLight> spAmbient = new NiAmbientLight;
    spAmbient->SetAmbientColor(NiColor(1.0f, 1.0f, 0.5f));
    spAmbient->SetDimmer(fDimmer);
    m_spEffects->AddEffect(spAmbient);
    m_kLights.push_back(NiPointer<NiLight>(static_cast<NiAmbientLight*>(spAmbient)));
  }
  Apply();
  // The dimmers add up to 0.75, giving 0.75, 0.75 and 0.375. Times 255 and cut to whole numbers
  // these are 191, 191 and 95, or BF, BF and 5F.
  EXPECT_EQ(m_pkDevice->State().auiRenderStates[D3DRS_AMBIENT], 0xFFBFBF5Fu);
  EXPECT_EQ(Log().Count("SetLight"), 0u);
}

TEST_F(LightTrackerTest, WideSpotConesStayWithinAHalfSphere) {
  NiPointer<NiSpotLight> spSpot = new NiSpotLight;
  spSpot->SetSpotAngle(120.0f);
  m_spEffects->AddEffect(spSpot);
  m_kLights.push_back(NiPointer<NiLight>(static_cast<NiSpotLight*>(spSpot)));
  Apply();
  ASSERT_EQ(m_pkDevice->State().kLights.size(), 1u);
  // Direct3D takes Phi, the full outer cone angle in radians, only up to pi. The bound is pi
  // rounded up slightly to allow for float error.
  EXPECT_LE(m_pkDevice->State().kLights.begin()->second.Phi, 3.1416f);
}

TEST_F(LightTrackerTest, VertexColoursChooseLightingAndSources) {
  AddPoint(1.0f);
  m_spVertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_AMB_DIFF);
  Apply();
  EXPECT_EQ(m_pkDevice->State().auiRenderStates[145], 1u);  // diffuse from colour 1
  EXPECT_EQ(m_pkDevice->State().auiRenderStates[148], 0u);
  // Emissive-only lighting from vertex colours switches lighting off.
  m_spVertexColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  m_spVertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
  // No new frame is needed here: unlike a light's revision, a changed vertex colour mode is picked
  // up within the same frame.
  Apply();
  EXPECT_EQ(m_pkDevice->State().auiRenderStates[D3DRS_LIGHTING], 0u);
  // Without wanted lights every light leaves.
  m_spVertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_IGNORE);
  Apply();
  EXPECT_EQ(m_pkDevice->State().auiRenderStates[D3DRS_LIGHTING], 1u);
  EXPECT_TRUE(m_pkDevice->State().kEnabledLights.empty());
}

TEST_F(LightTrackerTest, RemovedLightsFreeTheirSlot) {
  NiPointLight* pkLight = AddPoint(1.0f);
  Apply();
  ASSERT_NE(pkLight->GetRendererData(), nullptr);
  // The light object itself lives on in the fixture; only its slot, its renderer data and its
  // place in the active count go.
  m_pkTracker->RemoveLight(*pkLight);
  EXPECT_EQ(pkLight->GetRendererData(), nullptr);
  EXPECT_TRUE(m_pkDevice->State().kEnabledLights.empty());
  EXPECT_EQ(m_pkTracker->GetActiveCount(), 0u);
}

}  // namespace
