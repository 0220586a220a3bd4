/*
 * Runs the device state cache, and the render state and texture stage groups that send through it,
 * against a recording Direct3D 9 device. Expectations look at two things: the calls in the
 * device's log, which show what the cache held back, and the raw values the device ends up with.
 * The cache compares a new value with what it last sent, so many tests depend on the defaults in
 * force after setup, such as cull mode 2. Where a test needs values to go out again, it first
 * resets the cache or makes it forget.
 */
#include "engine/render/NiDX9StateCache.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/NiAlphaProperty.h"
#include "engine/render/NiD3DRenderStateGroup.h"
#include "engine/render/NiD3DTextureStageGroup.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiZBufferProperty.h"
#include "engine/system/NiPointer.h"
#include "platform/d3d9/D3D9Caps.h"
#include "platform/d3d9/IDirect3DVertexDeclaration9.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"

namespace {

// Owns the cache, while the device and its log come from the base fixture.
class StateCacheTest : public D3D9DeviceTest {
 protected:
  void SetUp() override {
    D3D9DeviceTest::SetUp();
    m_pkCache = rendertest::CreateStateCache(m_pkDevice);
    // Drops calls logged during setup, which would otherwise spoil the tests that expect an empty
    // log or an exact count.
    Log().Forget();
  }
  void TearDown() override {
    // The cache was made from the device, so it goes before the base fixture tears the device
    // down.
    delete m_pkCache;
    D3D9DeviceTest::TearDown();
  }
  uint32_t DeviceState(uint32_t uiState) { return m_pkDevice->State().auiRenderStates[uiState]; }

  NiDX9StateCache* m_pkCache = nullptr;
};

TEST_F(StateCacheTest, UnchangedValuesAreNotSent) {
  // These three values equal what the cache already holds after setup, so none of them reaches the
  // device.
  m_pkCache->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
  m_pkCache->SetTextureStageState(0, 1, 4);
  m_pkCache->SetSamplerState(0, 5, 1);
  EXPECT_TRUE(Log().Calls().empty());
  // The first 1 differs from the held 0 and is sent; the second matches it and is dropped, leaving
  // one call.
  m_pkCache->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
  m_pkCache->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
  EXPECT_EQ(Log().Count("SetRenderState"), 1u);
}

TEST_F(StateCacheTest, RestoreSendsOnlyWhatThePassChanged) {
  // Saving only notes the current value. With nothing changed in between, the restores find saved
  // and current values equal and send nothing.
  m_pkCache->SaveRenderState(D3DRS_CULLMODE);
  m_pkCache->SaveRenderState(D3DRS_ZFUNC);
  m_pkCache->RestoreRenderStates();
  m_pkCache->RestoreStageStates();
  EXPECT_TRUE(Log().Calls().empty());

  // Cull mode goes from 2 to 1 and back to 2, which makes two calls. It is not saved again after
  // the first restore, so a saved value must outlive the restore that used it.
  m_pkCache->SetRenderState(D3DRS_CULLMODE, 1);
  m_pkCache->RestoreRenderStates();
  EXPECT_EQ(Log().Count("SetRenderState"), 2u);
  EXPECT_EQ(DeviceState(D3DRS_CULLMODE), 2u);
}

TEST_F(StateCacheTest, EngineDefaultsAfterEveryReset) {
  EXPECT_EQ(DeviceState(D3DRS_CULLMODE), 2u);
  EXPECT_EQ(DeviceState(D3DRS_ZFUNC), 8u);
  EXPECT_EQ(DeviceState(143), 1u);  // normalise normals
  EXPECT_EQ(DeviceState(35), 3u);   // table fog: linear
  // A device reset puts the device's states back to Direct3D's own defaults, so the engine's
  // defaults have to be sent again afterwards, even where the cache last sent the same values.
  ASSERT_EQ(m_pkDevice->Reset(&m_kParams), D3D_OK);
  m_pkCache->ResetToDefaults();
  EXPECT_EQ(m_pkDevice->State().auiStageStates[0][1], 4u);  // modulate
  EXPECT_EQ(m_pkDevice->State().auiStageStates[1][1], 1u);  // disable
  // State 11 is the texture coordinate index, whose default is the number of the stage itself.
  EXPECT_EQ(m_pkDevice->State().auiStageStates[3][11], 3u);
  EXPECT_EQ(DeviceState(D3DRS_CULLMODE), 2u);
}

// The property's reference of 128 is used only when the tint alpha is 1 or more. Below that the
// reference becomes 0, so that fading pixels are not cut away by the alpha test: 0.99 already
// gives 0, while 2.0 still gives 128.
TEST_F(StateCacheTest, AlphaReferenceDropsWhileTheTintFades) {
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
  spAlpha->SetAlphaTesting(true);
  spAlpha->SetTestRef(128);
  NiPointer<NiTriShape> spShape = new NiTriShape;
  struct Case {
    float fTintAlpha;
    uint32_t uiReference;
  } const akCases[] = {{0.5f, 0}, {0.99f, 0}, {1.0f, 128}, {0.0f, 0}, {2.0f, 128}, {-1.0f, 0}};
  for (const Case& kCase : akCases) {
    spShape->SetTintColor(NiColorA(1.0f, 1.0f, 1.0f, kCase.fTintAlpha));
    spShape->Update(0.0f);
    m_pkCache->ApplyAlpha(*spAlpha, spShape);
    EXPECT_EQ(DeviceState(D3DRS_ALPHAREF), kCase.uiReference) << kCase.fTintAlpha;
  }
  // Without a shape there is no tint to consider, so the property's own reference applies. The
  // last case left 0 on the device, so 128 here must come from this call.
  m_pkCache->ApplyAlpha(*spAlpha, nullptr);
  EXPECT_EQ(DeviceState(D3DRS_ALPHAREF), 128u);
  EXPECT_EQ(DeviceState(D3DRS_ALPHATESTENABLE), 1u);
}

// Direct3D writes no depth while the z-buffer is disabled. Writing without testing therefore keeps
// it enabled and makes the comparison always pass (8).
TEST_F(StateCacheTest, ZBufferWriteOnlyTestsAlways) {
  NiPointer<NiZBufferProperty> spZ = new NiZBufferProperty;
  spZ->SetZBufferTest(false);
  spZ->SetZBufferWrite(true);
  m_pkCache->ApplyZBuffer(*spZ);
  EXPECT_EQ(DeviceState(D3DRS_ZENABLE), 1u);
  EXPECT_EQ(DeviceState(D3DRS_ZFUNC), 8u);
  EXPECT_EQ(DeviceState(D3DRS_ZWRITEENABLE), 1u);
  // With neither test nor write wanted, the buffer itself can be switched off.
  spZ->SetZBufferWrite(false);
  m_pkCache->ApplyZBuffer(*spZ);
  EXPECT_EQ(DeviceState(D3DRS_ZENABLE), 0u);
}

// The cull mode comes from the draw mode and the winding together. Inverting the winding swaps 2
// and 3, so DRAW_CW with inverted winding ends at 2, the same as the default mode without it.
// DRAW_BOTH culls nothing, which is 1.
TEST_F(StateCacheTest, StencilDrawModeAndWindingChooseCulling) {
  NiPointer<NiStencilProperty> spStencil = new NiStencilProperty;
  struct Case {
    NiStencilProperty::DrawMode eMode;
    bool bInverted;
    uint32_t uiCull;
  } const akCases[] = {{NiStencilProperty::DRAW_CCW_OR_BOTH, false, 2}, {NiStencilProperty::DRAW_CCW, true, 3},
                       {NiStencilProperty::DRAW_CW, false, 3},          {NiStencilProperty::DRAW_CW, true, 2},
                       {NiStencilProperty::DRAW_BOTH, false, 1}};
  for (const Case& kCase : akCases) {
    spStencil->SetDrawMode(kCase.eMode);
    // Both inputs are set anew in each row, so no row depends on the winding left by the one
    // before.
    m_pkCache->SetInvertedWinding(kCase.bInverted);
    m_pkCache->ApplyStencil(*spStencil);
    EXPECT_EQ(DeviceState(D3DRS_CULLMODE), kCase.uiCull) << kCase.eMode;
  }
}

TEST_F(StateCacheTest, FogColourIsPackedAndClamped) {
  NiPointer<NiFogProperty> spFog = new NiFogProperty;
  spFog->SetFog(true);
  spFog->SetFogColor(NiColor(1.0f, 0.5f, 2.0f));
  m_pkCache->ApplyFog(*spFog);
  EXPECT_EQ(DeviceState(28), 1u);
  // Packed as alpha, red, green, blue. Alpha is full, red 1.0 gives FF, green 0.5 * 255 = 127.5 is
  // cut to 7F, and blue 2.0 is clamped to FF.
  EXPECT_EQ(DeviceState(34), 0xFFFF7FFFu);
  EXPECT_EQ(DeviceState(35), 3u);   // table linear
  EXPECT_EQ(DeviceState(140), 0u);  // vertex none
  // Range-based fog is worked out per vertex, so state 48 (range fog) comes on together with the
  // linear vertex mode.
  spFog->SetFogFunction(NiFogProperty::FOG_RANGE_SQ);
  m_pkCache->ApplyFog(*spFog);
  EXPECT_EQ(DeviceState(48), 1u);
  EXPECT_EQ(DeviceState(140), 3u);
  // With this function the device's own fog is switched off, although the property still has fog
  // enabled.
  spFog->SetFogFunction(NiFogProperty::FOG_VERTEX_ALPHA);
  m_pkCache->ApplyFog(*spFog);
  EXPECT_EQ(DeviceState(28), 0u);
}

// A vertex format and a declaration fill the same place on the device, so setting one must make
// the cache drop its record of the other.
TEST_F(StateCacheTest, FormatsAndDeclarationsReplaceEachOther) {
  const D3DVERTEXELEMENT9 akElements[] = {{0, 0, D3DDECLTYPE_FLOAT3, 0, 0, 0}, D3DDECL_END};
  IDirect3DVertexDeclaration9* pkDeclaration = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVertexDeclaration(akElements, &pkDeclaration), D3D_OK);
  Log().Forget();
  // The first format is sent and its repeat dropped. The declaration then displaces it, so the
  // same format has to go out once more: two format calls and one declaration call.
  m_pkCache->SetFVF(D3DFVF_XYZ);
  m_pkCache->SetFVF(D3DFVF_XYZ);
  m_pkCache->SetVertexDeclaration(pkDeclaration);
  m_pkCache->SetFVF(D3DFVF_XYZ);
  EXPECT_EQ(Log().Count("SetFVF"), 2u);
  EXPECT_EQ(Log().Count("SetVertexDeclaration"), 1u);

  // The format is current when the shaders are saved, so the restore must bring it back over the
  // declaration set in between.
  m_pkCache->SaveShaders();
  m_pkCache->SetVertexDeclaration(pkDeclaration);
  m_pkCache->RestoreShaders();
  EXPECT_EQ(m_pkDevice->State().uiFVF, D3DFVF_XYZ);
  // Forgotten shaders are sent again even when equal.
  m_pkCache->ForgetShaders();
  Log().Forget();
  m_pkCache->SetFVF(D3DFVF_XYZ);
  // Null is sent as well: once the record is gone, the cache cannot assume that the device has no
  // vertex shader.
  m_pkCache->SetVertexShader(nullptr);
  EXPECT_EQ(Log().Calls().size(), 2u);
  // Gives back the reference received when the declaration was created.
  pkDeclaration->Release();
}

TEST_F(StateCacheTest, RenderStateGroupsRestoreWhatTheySaved) {
  NiD3DRenderStateGroup kGroup;
  // A state is held once, whichever save flag it has. Setting it again with the other flag moves
  // it between the two counts instead of adding an entry, and the later value wins.
  kGroup.SetRenderState(D3DRS_CULLMODE, 1, true);
  kGroup.SetRenderState(D3DRS_CULLMODE, 1, false);
  EXPECT_EQ(kGroup.GetStateCount(true), 0u);
  EXPECT_EQ(kGroup.GetStateCount(false), 1u);
  kGroup.SetRenderState(D3DRS_CULLMODE, 3, true);
  kGroup.SetRenderState(D3DRS_DITHERENABLE, 1, false);
  EXPECT_EQ(kGroup.GetStateCount(true), 1u);
  uint32_t uiValue = 0;
  bool bSave = false;
  ASSERT_TRUE(kGroup.GetRenderState(D3DRS_CULLMODE, uiValue, bSave));
  EXPECT_EQ(uiValue, 3u);
  EXPECT_TRUE(bSave);

  // Sending notes the old value of states flagged for saving, here cull mode 2, before setting the
  // new one. Dither is not flagged, so nothing is kept to restore it from.
  kGroup.SetRenderStates(*m_pkCache);
  EXPECT_EQ(DeviceState(D3DRS_CULLMODE), 3u);
  EXPECT_EQ(DeviceState(D3DRS_DITHERENABLE), 1u);
  kGroup.RestoreRenderStates(*m_pkCache);
  EXPECT_EQ(DeviceState(D3DRS_CULLMODE), 2u);
  EXPECT_EQ(DeviceState(D3DRS_DITHERENABLE), 1u);  // not saved: stays
  kGroup.RemoveRenderState(D3DRS_CULLMODE);
  EXPECT_FALSE(kGroup.GetRenderState(D3DRS_CULLMODE, uiValue, bSave));
}

// A group holds states without a stage; the stage is given when they are sent or restored. Numbers
// outside its range are ignored, as the counts below show.
TEST_F(StateCacheTest, StageGroupsSetAndRestorePerStage) {
  NiD3DTextureStageGroup kGroup;
  kGroup.SetStageState(1, 7, true);       // COLOROP, saved
  kGroup.SetStageState(11, 5, false);     // TEXCOORDINDEX
  kGroup.SetStageState(40, 1, false);     // no such state
  kGroup.SetSamplerState(0, 3, true);     // ADDRESSU
  kGroup.SetSamplerState(13, 3, false);   // no such slot
  EXPECT_EQ(kGroup.GetStageStateCount(true), 1u);
  EXPECT_EQ(kGroup.GetStageStateCount(false), 1u);
  EXPECT_EQ(kGroup.GetSamplerStateCount(true), 1u);
  // Setting state 11 again with the save flag moves it to the saved side, so the restore below
  // covers it too.
  kGroup.SetStageState(11, 5, true);
  EXPECT_EQ(kGroup.GetStageStateCount(false), 0u);
  EXPECT_EQ(kGroup.GetStageStateCount(true), 2u);

  kGroup.SetStageStates(*m_pkCache, 1);
  kGroup.SetSamplerStates(*m_pkCache, 1);
  EXPECT_EQ(m_pkDevice->State().auiStageStates[1][1], 7u);
  // Slots count from 0 but device sampler states from 1, so slot 0 arrives as state 1.
  EXPECT_EQ(m_pkDevice->State().auiSamplerStates[1][1], 3u);
  kGroup.RestoreStageStates(*m_pkCache, 1);
  kGroup.RestoreSamplerStates(*m_pkCache, 1);
  EXPECT_EQ(m_pkDevice->State().auiStageStates[1][1], 1u);   // disabled again
  EXPECT_EQ(m_pkDevice->State().auiStageStates[1][11], 1u);  // stage number
  EXPECT_EQ(m_pkDevice->State().auiSamplerStates[1][1], 1u);
  // Clears the stage states only; the sampler slots are left as they were.
  kGroup.RemoveAllStageStates();
  uint32_t uiValue = 0;
  bool bSave = false;
  EXPECT_FALSE(kGroup.GetStageState(1, uiValue, bSave));
  EXPECT_TRUE(kGroup.GetSamplerState(0, uiValue, bSave));
}

TEST_F(StateCacheTest, StageGroupsSendWhatTheyHoldInStateOrder) {
  NiD3DTextureStageGroup kGroup;
  // The first and last states (COLOROP, CONSTANT) and slots, set out of order, one state twice.
  kGroup.SetStageState(32, 70, false);
  kGroup.SetStageState(17, 71, false);
  kGroup.SetStageState(1, 72, true);
  kGroup.SetStageState(17, 73, false);
  kGroup.SetSamplerState(12, 74, false);
  // The fourth argument is a flag kept beside the slot and read back through GetSamplerFlag; it
  // does not show in the call sent.
  kGroup.SetSamplerState(0, 75, false, true);
  using Calls = std::vector<std::pair<std::string, std::vector<uint32_t>>>;
  // Sends the group to stage 2 and returns just the calls this caused, with arguments in the order
  // stage, state, value.
  auto Sent = [&] {
    Log().Forget();
    kGroup.SetStageStates(*m_pkCache, 2);
    kGroup.SetSamplerStates(*m_pkCache, 2);
    Calls kCalls;
    for (const D3D9RecordingBackend::Call& kCall : Log().Calls()) kCalls.emplace_back(kCall.kMethod, kCall.kArgs);
    return kCalls;
  };
  // Stage states go out in rising order, followed by the samplers, whatever order they were set
  // in. State 17 was set twice but appears once, with its later value 73.
  EXPECT_EQ(Sent(), (Calls{{"SetTextureStageState", {2, 1, 72}},
                           {"SetTextureStageState", {2, 17, 73}},
                           {"SetTextureStageState", {2, 32, 70}},
                           {"SetSamplerState", {2, 1, 75}},
                           {"SetSamplerState", {2, 13, 74}}}));
  EXPECT_TRUE(kGroup.GetSamplerFlag(0));
  EXPECT_FALSE(kGroup.GetSamplerFlag(12));

  // A state removed goes out no more; a group cleared holds nothing, and
  // filled again sends only what it holds now.
  kGroup.RemoveStageState(32);
  // Setting a removed state again must bring it back with the new value 80, not the old 70.
  kGroup.SetStageState(32, 80, false);
  kGroup.RemoveStageState(17);
  // Without this reset the cache would drop 72, 75 and 74 as already sent, and the log would not
  // show what the group holds.
  m_pkCache->ResetToDefaults();
  EXPECT_EQ(Sent(), (Calls{{"SetTextureStageState", {2, 1, 72}},
                           {"SetTextureStageState", {2, 32, 80}},
                           {"SetSamplerState", {2, 1, 75}},
                           {"SetSamplerState", {2, 13, 74}}}));
  kGroup.Clear();
  uint32_t uiValue = 0;
  bool bSave = false;
  for (uint32_t uiState = 0; uiState < NiD3DTextureStageGroup::STAGE_STATES; ++uiState)
    EXPECT_FALSE(kGroup.GetStageState(uiState, uiValue, bSave)) << uiState;
  for (uint32_t uiSlot = 0; uiSlot < NiD3DTextureStageGroup::SAMPLER_SLOTS; ++uiSlot)
    EXPECT_FALSE(kGroup.GetSamplerState(uiSlot, uiValue, bSave) || kGroup.GetSamplerFlag(uiSlot)) << uiSlot;
  EXPECT_EQ(kGroup.GetStageStateCount(true) + kGroup.GetSamplerStateCount(false), 0u);
  kGroup.SetStageState(5, 81, false);
  // The reset also means that an entry left over from before the clear would show up in the log
  // instead of being dropped as unchanged.
  m_pkCache->ResetToDefaults();
  EXPECT_EQ(Sent(), (Calls{{"SetTextureStageState", {2, 5, 81}}}));
}

TEST_F(StateCacheTest, MaterialsAreSentOnlyWhenTheyChange) {
  NiPointer<NiMaterialProperty> spFirst = new NiMaterialProperty;
  NiPointer<NiMaterialProperty> spSecond = new NiMaterialProperty;
  spFirst->SetAlpha(0.5f);
  m_pkCache->ApplyMaterial(*spFirst);
  m_pkCache->ApplyMaterial(*spFirst);
  EXPECT_EQ(Log().Count("SetMaterial"), 1u);
  EXPECT_EQ(m_pkDevice->State().kMaterial.Diffuse.a, 0.5f);
  // Switching to the second material and back costs two more sends, because only the values last
  // sent are compared.
  m_pkCache->ApplyMaterial(*spSecond);
  m_pkCache->ApplyMaterial(*spFirst);
  EXPECT_EQ(Log().Count("SetMaterial"), 3u);
  // The same object with a changed value has to be sent again, so comparing pointers alone would
  // not be enough.
  spFirst->SetAlpha(0.25f);
  m_pkCache->ApplyMaterial(*spFirst);
  EXPECT_EQ(m_pkDevice->State().kMaterial.Diffuse.a, 0.25f);
  // Afterwards the cache no longer names this material as current, so it is not left pointing at
  // one that may be destroyed.
  m_pkCache->ForgetMaterial(*spFirst);
  EXPECT_EQ(m_pkCache->GetMaterialState().GetCurrent(), nullptr);
}

// The world's render states each draw with their own clone of a material:
// equal values reach the device once, unless the device may hold others or
// the record of what was sent is gone.
TEST_F(StateCacheTest, AMaterialEqualToTheOneSentIsNotSentAgain) {
  enum Between { NOTHING, RESET, LET_GO };
  struct Case {
    const char* pcName;
    bool bSameValues;
    Between eBetween;
    uint32_t uiSends;
  };
  const Case akCases[] = {
      {"clone", true, NOTHING, 0},
      {"other values", false, NOTHING, 1},
      {"clone after a reset", true, RESET, 1},
      {"clone after the original is let go", true, LET_GO, 1},
  };
  for (const Case& kCase : akCases) {
    NiPointer<NiMaterialProperty> spOriginal = new NiMaterialProperty;
    NiPointer<NiMaterialProperty> spNext = new NiMaterialProperty;
    NiPointer<NiMaterialProperty> spBefore = new NiMaterialProperty;
    spOriginal->SetAlpha(0.5f);
    spNext->SetAlpha(0.5f);
    // Shininess alone differs here, which must be enough to cause a send.
    if (!kCase.bSameValues) spNext->SetShineness(3.0f);
    spBefore->SetShineness(7.0f);
    // The device holds the original's values, sent after another's.
    m_pkCache->ApplyMaterial(*spBefore);
    m_pkCache->ApplyMaterial(*spOriginal);
    if (kCase.eBetween == RESET) m_pkCache->ResetToDefaults();
    if (kCase.eBetween == LET_GO) m_pkCache->ForgetMaterial(*spOriginal);
    Log().Forget();
    m_pkCache->ApplyMaterial(*spNext);
    EXPECT_EQ(Log().Count("SetMaterial"), kCase.uiSends) << kCase.pcName;
    // Holding back a send is only right if the device already has the values, so they are checked
    // even where no call is expected.
    EXPECT_EQ(m_pkDevice->State().kMaterial.Power, spNext->GetShineness()) << kCase.pcName;
    EXPECT_EQ(m_pkDevice->State().kMaterial.Diffuse.a, 0.5f) << kCase.pcName;
    // The materials die at the end of this pass and a later one may get the same address, so the
    // cache must let go of them first.
    for (const NiPointer<NiMaterialProperty>& spMaterial : {spOriginal, spNext, spBefore})
      m_pkCache->ForgetMaterial(*spMaterial);
  }
}

TEST_F(StateCacheTest, MaxFogValueStaysPositive) {
  // Zero is raised to a small positive value instead of being stored.
  m_pkCache->SetMaxFogValue(0.0f);
  EXPECT_FLOAT_EQ(m_pkCache->GetMaxFogValue(), 0.00001f);
  m_pkCache->SetMaxFogValue(0.5f);
  EXPECT_FLOAT_EQ(m_pkCache->GetMaxFogFactor(), 1.0f);
}

TEST_F(StateCacheTest, NormalisationAndSamplerIndices) {
  // A scale of 1 leaves the length of normals alone, so normalisation is switched off. Once
  // forced, it stays on for the same scale.
  m_pkCache->UpdateNormalization(1.0f);
  EXPECT_EQ(DeviceState(143), 0u);
  m_pkCache->SetForceNormalization(true, false);
  m_pkCache->UpdateNormalization(1.0f);
  EXPECT_EQ(DeviceState(143), 1u);
  EXPECT_EQ(NiDX9StateCache::SamplerStateFromIndex(0), 1u);
  EXPECT_EQ(NiDX9StateCache::SamplerStateFromIndex(12), 13u);
  // Valid indices run from 0 to 12 and map to index + 1; anything past them gives the all-ones
  // value.
  EXPECT_EQ(NiDX9StateCache::SamplerStateFromIndex(13), 0xFFFFFFFFu);
}

}  // namespace
