// The scene-graph render utilities: subtree changes of filtering, detail,
// blending, animation phase, particle warm-up, lights and properties.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "client/world/render/QdRenderUtil.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/particles/NiPSysEmitterCtlr.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiSpotLight.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTimeController.h"
#include "engine/scene/NiZBufferProperty.h"

namespace {

// Keeps the times it is updated at.
class TimeRecorder : public NiTimeController {
 public:
  // Only notes the time and does not call the base class, so the list shows exactly which updates
  // reached it.
  void Update(float fTime) override { m_kTimes.push_back(fTime); }
  // Accepts any target, which lets the same class sit on a node or on a property.
  bool TargetIsRequiredType() const override { return true; }
  std::vector<float> m_kTimes;
};

// A texture that notes the renderer's detail setting when it uploads.
class SettingWatchTexture : public NiSourceTexture {
 public:
  // The pixels come from memory, so an upload needs no texture file.
  SettingWatchTexture(uint32_t uiWidth, uint32_t uiHeight) {
    SetSourcePixelData(new NiPixelData(uiWidth, uiHeight, NiPixelFormatDesc::FMT_A8B8G8R8, 1));
  }
  // Both values are noted before the base class uploads, so they are the ones in force for that
  // upload. A renderer must exist, because it is dereferenced without a check.
  bool CreateRendererData() override {
    m_kSettings.push_back(NiRenderer::GetRenderer()->GetTextureReloadSetting());
    m_kSkips.push_back(GetUploadSkipLevel(*NiRenderer::GetRenderer()));
    return NiSourceTexture::CreateRendererData();
  }
  std::vector<uint32_t> m_kSettings;
  // The levels each upload skipped.
  std::vector<uint32_t> m_kSkips;
};

// UpdateProperties comes last because it builds the shape's stored property state from what is
// attached by then; a property attached later would not be in it. The node is returned without a
// reference, so callers put it in an NiPointer or attach it at once.
NiNode* NodeWithShape(NiTriShape* pkShape, NiProperty* pkProperty) {
  auto* pkNode = new NiNode;
  pkShape->AttachProperty(pkProperty);
  pkNode->AttachChild(pkShape);
  pkNode->UpdateProperties();
  return pkNode;
}

// The base map gets a clamp mode and the glow map a texture index that must both survive the
// filter change, while the filter itself goes from trilinear to bilinear and back.
TEST(RenderUtilTest, MipMappingChangesOnlyTheFilterOfEveryMap) {
  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX,
                        new NiTexturingProperty::Map(nullptr, 0, NiTexturingProperty::CLAMP_S_WRAP_T,
                                                     NiTexturingProperty::FILTER_TRILERP));
  pkTexturing->SetMapAt(NiTexturingProperty::GLOW_INDEX, new NiTexturingProperty::Map(nullptr, 1));
  NiPointer<NiNode> spNode = NodeWithShape(rendertest::PlainTriangle("s", 0, 0), pkTexturing);
  QdRenderUtil::EnableMipMap(spNode, false);
  const NiTexturingProperty::Map* pkBase = pkTexturing->GetBaseMap();
  EXPECT_EQ(pkBase->GetFilterMode(), NiTexturingProperty::FILTER_BILERP);
  EXPECT_EQ(pkBase->GetClampMode(), NiTexturingProperty::CLAMP_S_WRAP_T);
  // Masking with ~0x0F00 removes the filter bits. What remains has to equal the clamp mode shifted
  // up by 12, so any other flag that got changed would show here.
  EXPECT_EQ(pkBase->GetFlags() & ~0x0F00, (NiTexturingProperty::CLAMP_S_WRAP_T << 12));
  EXPECT_EQ(pkTexturing->GetMapAt(NiTexturingProperty::GLOW_INDEX)->GetTextureIndex(), 1u);
  QdRenderUtil::EnableMipMap(spNode, true);
  // The glow map was made without naming a filter, so this shows that switching on reaches maps
  // other than the base one.
  EXPECT_EQ(pkTexturing->GetMapAt(NiTexturingProperty::GLOW_INDEX)->GetFilterMode(),
            NiTexturingProperty::FILTER_TRILERP);
}

// A controller adds its phase to the time it is given, so at frequency 1 a phase of -5 makes time
// 5 play as time 0.
TEST(RenderUtilTest, RestartAnimationSetsEveryPhaseBelowTheObject) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spChild = new NiNode;
  spRoot->AttachChild(spChild);
  NiPointer<TimeRecorder> spTop = new TimeRecorder;
  NiPointer<TimeRecorder> spLow = new TimeRecorder;
  // One recorder sits on the root and one on its child, so a helper that stopped at the root would
  // leave the second phase unset.
  spTop->SetTarget(spRoot);
  spLow->SetTarget(spChild);
  QdRenderUtil::RestartAnimation(spRoot, 5.0f);
  EXPECT_EQ(spTop->GetPhase(), -5.0f);
  EXPECT_EQ(spLow->GetPhase(), -5.0f);
}

// A particle system below the node whose emitter controllers begin at the
// given key times; the node's recorder sees every update time.
NiPointer<NiNode> NodeWithParticleStarts(std::initializer_list<float> kBegins) {
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiParticleSystem> spSystem = new NiParticleSystem(4, false, false, false);
  // The local pointer ends with each pass; the controller lives on because setting the target
  // links it into the particle system's controller list.
  for (const float fBegin : kBegins) {
    NiPointer<NiPSysEmitterCtlr> spCtlr = new NiPSysEmitterCtlr("emitter");
    spCtlr->SetLoKeyTime(fBegin);
    spCtlr->SetTarget(spSystem);
  }
  spNode->AttachChild(spSystem);
  return spNode;
}

// The earliest begin time decides. With 0.5 and -0.05 the run starts at -0.05 and goes on in steps
// of 0.0167 to -0.0333 and -0.0166; the next step would be 0.0001, past zero, so three updates are
// expected. With no controllers, or none starting below zero, no update happens.
TEST(RenderUtilTest, ParticlesStartingBeforeZeroAreRunUpToIt) {
  struct Case {
    std::initializer_list<float> kBegins;
    std::vector<float> kExpected;
  };
  // Aggregate initialization keeps the arrays behind the initializer lists alive as long as
  // kCases. Giving Case a constructor would end that and leave kBegins dangling.
  const Case kCases[] = {
      {{}, {}},
      {{0.0f, 1.0f}, {}},
      {{0.5f, -0.05f}, {-0.05f, -0.0333f, -0.0166f}},
  };
  for (const Case& kCase : kCases) {
    NiPointer<NiNode> spNode = NodeWithParticleStarts(kCase.kBegins);
    NiPointer<TimeRecorder> spRecorder = new TimeRecorder;
    // The recorder sits on the node above the particle system, so it catches updates that start at
    // the node.
    spRecorder->SetTarget(spNode);
    QdRenderUtil::PreWarmParticles(spNode);
    // The sizes are asserted first because the loop below indexes both lists.
    ASSERT_EQ(spRecorder->m_kTimes.size(), kCase.kExpected.size());
    for (size_t i = 0; i < kCase.kExpected.size(); ++i) EXPECT_FLOAT_EQ(spRecorder->m_kTimes[i], kCase.kExpected[i]);
  }
}

// The 512x512 texture is reloaded at level 1, while the 512x256 one stays as it was, so one long
// side is not enough to count as large.
TEST(RenderUtilTest, ReloadingTouchesOnlyLargeTexturesAndLeavesTheRendererSetting) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  NiPointer<SettingWatchTexture> spLarge = new SettingWatchTexture(512, 512);
  NiPointer<SettingWatchTexture> spFlat = new SettingWatchTexture(512, 256);
  // These first uploads put one entry in each list. A later size of 2 thus means one reload and a
  // size of 1 means none.
  ASSERT_TRUE(spLarge->CreateRendererData());
  ASSERT_TRUE(spFlat->CreateRendererData());
  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetBaseTexture(spLarge);
  pkTexturing->SetMapAt(NiTexturingProperty::DETAIL_INDEX, new NiTexturingProperty::Map(spFlat, 0));
  NiPointer<NiNode> spNode = NodeWithShape(rendertest::PlainTriangle("s", 0, 0), pkTexturing);
  QdRenderUtil::ReloadTexture(spNode, 1);
  EXPECT_EQ(spLarge->GetReloadLevel(), 1u);
  // The reload's upload skipped the level; later ones take the renderer's
  // setting again.
  EXPECT_EQ(spLarge->m_kSkips, (std::vector<uint32_t>{0, 1}));
  EXPECT_EQ(spLarge->GetUploadSkipLevel(*kRenderer.Renderer()), 0u);
  EXPECT_EQ(spFlat->GetReloadLevel(), 0u);
  EXPECT_EQ(spFlat->m_kSettings.size(), 1u);
  // Textures loaded on other threads meanwhile keep the renderer's setting.
  EXPECT_EQ(spLarge->m_kSettings, (std::vector<uint32_t>{0, 0}));
  // The level is passed to the single texture and not through the renderer, so the global setting
  // reads 0 after the reload as well as during it.
  EXPECT_EQ(kRenderer.Renderer()->GetTextureReloadSetting(), 0u);
  QdRenderUtil::ReloadTexture(spNode, 1);
  EXPECT_EQ(spLarge->m_kSettings.size(), 2u) << "a texture at the level already stays";
}

// The table has four outcomes. DXT1 with inverse source alpha turns into alpha testing; B8G8R8 has
// no alpha, so blending is switched off with no test in its place. A destination factor of one
// keeps blending even on DXT1, and so does A8B8G8R8 with its full alpha channel.
TEST(RenderUtilTest, BlendingBecomesTestingWhereTheBaseTextureAllows) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  struct Case {
    const NiPixelFormatDesc* pkFormat;
    NiAlphaProperty::AlphaFunction eDest;
    bool bConverted;
    bool bTesting;
  } const akCases[] = {
      {&NiPixelFormatDesc::FMT_DXT1, NiAlphaProperty::ALPHA_INVSRCALPHA, true, true},
      {&NiPixelFormatDesc::FMT_B8G8R8, NiAlphaProperty::ALPHA_INVSRCALPHA, true, false},
      {&NiPixelFormatDesc::FMT_DXT1, NiAlphaProperty::ALPHA_ONE, false, false},
      {&NiPixelFormatDesc::FMT_A8B8G8R8, NiAlphaProperty::ALPHA_INVSRCALPHA, false, false},
  };
  for (const Case& kCase : akCases) {
    NiPointer<NiSourceTexture> spTexture =
        NiSourceTexture::Create(new NiPixelData(8, 8, *kCase.pkFormat, 1), NiTexture::GetDefaultFormatPreferences());
    ASSERT_NE(spTexture, nullptr);
    auto* pkAlpha = new NiAlphaProperty;
    pkAlpha->SetAlphaBlending(true);
    pkAlpha->SetDestBlendMode(kCase.eDest);
    // The test mode and reference are set while testing is still off, so the check below can tell
    // that the conversion keeps them.
    pkAlpha->SetTestMode(NiAlphaProperty::TEST_GREATER);
    pkAlpha->SetTestRef(77);
    NiTriShape* pkShape = rendertest::PlainTriangle("s", 0, 0);
    pkShape->AttachProperty(pkAlpha);
    auto* pkTexturing = new NiTexturingProperty;
    pkTexturing->SetBaseTexture(spTexture);
    // The alpha property is already on the shape here, so the state built inside NodeWithShape
    // holds both it and the texturing property.
    NiPointer<NiNode> spNode = NodeWithShape(pkShape, pkTexturing);
    // Held by a smart pointer because the conversion may give the shape another state, which could
    // otherwise free this one before the last check.
    NiPointer<NiPropertyState> spShared = pkShape->GetStoredPropertyState();
    EXPECT_EQ(QdRenderUtil::ConvertAlphaBlendToTest(pkShape), kCase.bConverted) << kCase.pkFormat->GetKind();
    const NiAlphaProperty* pkNow = pkShape->GetStoredPropertyState()->GetAlpha();
    // Blending has to be off exactly when the call reported a conversion.
    EXPECT_NE(pkNow->GetAlphaBlending(), kCase.bConverted);
    EXPECT_EQ(pkNow->GetAlphaTesting(), kCase.bTesting);
    if (kCase.bTesting) {
      EXPECT_EQ(pkNow->GetTestMode(), NiAlphaProperty::TEST_GREATER);
      EXPECT_EQ(pkNow->GetTestRef(), 77);
    }
    EXPECT_EQ(spShared->GetAlpha(), pkAlpha) << "a state other geometry may share is left alone";
  }
  // Without a base texture: nothing to test against, true unchanged.
  NiTriShape* pkPlain = rendertest::PlainTriangle("s", 0, 0);
  auto* pkBlend = new NiAlphaProperty;
  pkBlend->SetAlphaBlending(true);
  NiPointer<NiNode> spNode = NodeWithShape(pkPlain, pkBlend);
  // True does not prove that blending is gone: here it is returned while the property still
  // blends.
  EXPECT_TRUE(QdRenderUtil::ConvertAlphaBlendToTest(pkPlain));
  EXPECT_TRUE(pkPlain->GetStoredPropertyState()->GetAlpha()->GetAlphaBlending());
}

TEST(RenderUtilTest, LightsAreCountedByKindAndEffectsDetachedEverywhere) {
  NiPointer<NiNode> spNode = new NiNode;
  // The vector keeps its own references, so the effects are still alive to be asked after they are
  // detached.
  std::vector<NiPointer<NiDynamicEffect>> kEffects = {new NiAmbientLight, new NiDirectionalLight, new NiPointLight,
                                                      new NiSpotLight, new NiTextureEffect};
  for (NiDynamicEffect* pkEffect : kEffects) pkEffect->AttachAffectedNode(spNode);
  // Five effects are attached and three are counted, so the result is not simply the length of the
  // effect list.
  EXPECT_EQ(QdRenderUtil::CountLights(spNode), 3u);
  EXPECT_EQ(QdRenderUtil::CountLights(nullptr), 0u);
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->AttachChild(spNode);
  // Called on the parent although the effects hang on the child, which requires the helper to walk
  // down the tree.
  QdRenderUtil::DetachAllEffects(spRoot);
  EXPECT_TRUE(spNode->GetEffectList().IsEmpty());
  // The link between node and effect is kept on both sides, so both lists have to be empty.
  for (NiDynamicEffect* pkEffect : kEffects) EXPECT_TRUE(pkEffect->GetAffectedNodeList().IsEmpty());
}

// The steps build on each other: the fog property is made, switched off, removed and then replaced
// by a copy that the controller and clone checks use.
TEST(RenderUtilTest, PropertyHelpersAttachOnceAndClampFog) {
  NiPointer<NiNode> spNode = new NiNode;
  // The negative start of -5 and density of -1 are raised to 0, while the end of 300 passes
  // unchanged.
  NiFogProperty* pkFog = QdRenderUtil::CreateFogProperty(spNode, true, 1, -5.0f, 300.0f, -1.0f, true);
  ASSERT_NE(pkFog, nullptr);
  EXPECT_EQ(pkFog->GetFogStart(), 0.0f);
  EXPECT_EQ(pkFog->GetFogEnd(), 300.0f);
  EXPECT_EQ(pkFog->GetFogDensity(), 0.0f);
  QdRenderUtil::SetFog(spNode, false, nullptr, true);
  EXPECT_FALSE(pkFog->GetFog());
  // Removing the property may drop its last reference, so the raw pkFog is not read after this
  // call.
  QdRenderUtil::ApplyFog(false, spNode, true, nullptr, true);
  EXPECT_EQ(spNode->FindProperty(NiProperty::FOG), nullptr);
  NiPointer<NiFogProperty> spTemplate = new NiFogProperty;
  spTemplate->SetFogEnd(42.0f);
  QdRenderUtil::ApplyFog(true, spNode, true, spTemplate, true);
  auto* pkCopied = static_cast<NiFogProperty*>(spNode->FindProperty(NiProperty::FOG));
  ASSERT_NE(pkCopied, nullptr);
  // The node must get a copy of the template, or later changes on the node would alter the
  // template as well.
  EXPECT_NE(pkCopied, spTemplate);
  EXPECT_EQ(pkCopied->GetFogEnd(), 42.0f);
  EXPECT_TRUE(pkCopied->GetFog());

  // Test and write get different values, so mixing them up would fail the checks.
  QdRenderUtil::SetZBuffer(spNode, true, false, true);
  auto* pkDepth = static_cast<NiZBufferProperty*>(spNode->FindProperty(NiProperty::ZBUFFER));
  ASSERT_NE(pkDepth, nullptr);
  EXPECT_TRUE(pkDepth->GetZBufferTest());
  EXPECT_FALSE(pkDepth->GetZBufferWrite());

  // Asked while the node has properties but no controllers. The recorder then goes on the fog
  // property and not on the node, which shows that the search includes properties.
  EXPECT_FALSE(QdRenderUtil::HasAnyController(spNode));
  NiPointer<TimeRecorder> spOnFog = new TimeRecorder;
  spOnFog->SetTarget(pkCopied);
  EXPECT_TRUE(QdRenderUtil::HasAnyController(spNode));
  NiPointer<NiPropertyState> spClone;
  QdRenderUtil::ClonePropertyState(spNode->GetPropertyState(), spClone);
  ASSERT_NE(spClone, nullptr);
  // The clone is deep: its fog is another object with the same end distance of 42.
  EXPECT_NE(spClone->GetFog(), pkCopied);
  EXPECT_EQ(spClone->GetFog()->GetFogEnd(), 42.0f);
  EXPECT_EQ(QdRenderUtil::ClonePropertyState(nullptr), nullptr);
}

// Three shapes use two file names, so the total of 3 counts textured shapes while the map splits
// them into 2 and 1.
TEST(RenderUtilTest, SameTexturesAreCountedByFileName) {
  NiPointer<NiNode> spRoot = new NiNode;
  for (const char* pcFile : {"a.dds", "b.dds", "a.dds"}) {
    auto* pkTexturing = new NiTexturingProperty;
    pkTexturing->SetBaseTexture(NiSourceTexture::Create(NiFixedString(pcFile), NiTexture::GetDefaultFormatPreferences()));
    spRoot->AttachChild(NodeWithShape(rendertest::PlainTriangle("s", 0, 0), pkTexturing));
  }
  spRoot->UpdateProperties();
  std::map<std::string, int32_t> kCounts;
  int32_t iTotal = 0;
  QdRenderUtil::CountSameTexture(spRoot, kCounts, iTotal);
  EXPECT_EQ(iTotal, 3);
  // Indexing the map adds a zero for an absent key, so a name that was not counted fails the check
  // instead of throwing.
  EXPECT_EQ(kCounts["a.dds"], 2);
  EXPECT_EQ(kCounts["b.dds"], 1);
}

}  // namespace
