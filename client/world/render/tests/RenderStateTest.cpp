// Render-state numbers: geometry that draws alike shares one, tags cache it
// on the geometry, a new generation recomputes every tag.
#include <gtest/gtest.h>

#include "client/world/render/GroupAccumulator.h"
#include "client/world/render/RenderStateTable.h"
#include "client/world/render/RenderStateTagExtraData.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "engine/animation/NiGeomMorpherController.h"
#include "engine/animation/NiTextureTransformController.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTexturingProperty.h"

namespace {

using Lumvexa::Renderer::Kernel::GroupAccumulator;
using Lumvexa::Renderer::Kernel::RenderStateTable;
using Lumvexa::Renderer::Kernel::RenderStateTagExtraData;
using Lumvexa::Renderer::Kernel::SetRenderStateTag;

// A null name leaves that map out, while an empty name still creates a texture. The property comes
// back with no reference held, so the caller must attach it or put it in a smart pointer.
NiTexturingProperty* TexturingOfFile(const char* pcBase, const char* pcGlow = nullptr) {
  auto* pkTexturing = new NiTexturingProperty;
  if (pcBase)
    pkTexturing->SetBaseTexture(NiSourceTexture::Create(NiFixedString(pcBase), NiTexture::GetDefaultFormatPreferences()));
  if (pcGlow)
    pkTexturing->SetMapAt(NiTexturingProperty::GLOW_INDEX,
                          new NiTexturingProperty::Map(NiSourceTexture::Create(NiFixedString(pcGlow),
                                                                               NiTexture::GetDefaultFormatPreferences()),
                                                       0));
  return pkTexturing;
}

// The light affects only m_spLit, so shapes below that node get an effect state and shapes
// directly below the root get none. Tests use this to choose between states that can be matched
// and states that cannot.
class RenderStateTest : public ::testing::Test {
 protected:
  RenderStateTest() : m_kAccumulator(new RenderStateTable, 8) {
    m_spRoot = new NiNode;
    m_spLit = new NiNode;
    m_spRoot->AttachChild(m_spLit);
    m_spLit->AttachEffect(m_spLight);
  }
  // A lit triangle with these properties.
  NiTriShape* Shape(const char* pcName, std::initializer_list<NiProperty*> kProperties, bool bLit = true) {
    NiTriShape* pkShape = rendertest::PlainTriangle(pcName, 0.0f, 0.0f);
    for (NiProperty* pkProperty : kProperties) pkShape->AttachProperty(pkProperty);
    (bLit ? m_spLit : m_spRoot)->AttachChild(pkShape);
    // Both updates must follow the attaching, because they give the geometry the property and
    // effect states that the table compares. Geometry without a property state gets no tag at all.
    m_spRoot->UpdateProperties();
    m_spRoot->UpdateEffects();
    return pkShape;
  }
  // Asking for the tag is what assigns a number when none is cached, so the order of these calls
  // decides the numbering, not the order in which shapes are made. A missing tag is also reported
  // as NEVER_GROUPED.
  int32_t Number(NiTriShape* pkShape) {
    RenderStateTagExtraData* pkTag = m_kAccumulator.GetRenderStateTag(pkShape);
    return pkTag ? pkTag->m_iStateNumber : RenderStateTagExtraData::NEVER_GROUPED;
  }

  GroupAccumulator m_kAccumulator;
  // This initializer runs before the constructor body, so the light exists when it is attached to
  // m_spLit.
  NiPointer<NiDirectionalLight> m_spLight = new NiDirectionalLight;
  NiPointer<NiNode> m_spRoot;
  NiPointer<NiNode> m_spLit;
};

TEST_F(RenderStateTest, GeometryThatDrawsAlikeSharesANumber) {
  // Shapes a and b have separate texturing objects with equal file names and share number 0. Each
  // later shape differs from them in one respect (base map, glow map, blending or draw mode), and
  // each difference costs a new number, 1 to 4.
  NiTriShape* pkA = Shape("a", {TexturingOfFile("stone.dds", "glow.dds")});
  NiTriShape* pkB = Shape("b", {TexturingOfFile("stone.dds", "glow.dds")});
  NiTriShape* pkOtherBase = Shape("c", {TexturingOfFile("wood.dds", "glow.dds")});
  NiTriShape* pkNoGlow = Shape("d", {TexturingOfFile("stone.dds")});
  auto* pkBlend = new NiAlphaProperty;
  pkBlend->SetAlphaBlending(true);
  NiTriShape* pkBlended = Shape("e", {TexturingOfFile("stone.dds", "glow.dds"), pkBlend});
  auto* pkStencil = new NiStencilProperty;
  pkStencil->SetDrawMode(NiStencilProperty::DRAW_BOTH);
  NiTriShape* pkTwoSided = Shape("f", {TexturingOfFile("stone.dds", "glow.dds"), pkStencil});
  EXPECT_EQ(Number(pkA), 0);
  EXPECT_EQ(Number(pkB), 0);
  EXPECT_EQ(Number(pkOtherBase), 1);
  EXPECT_EQ(Number(pkNoGlow), 2);
  EXPECT_EQ(Number(pkBlended), 3);
  EXPECT_EQ(Number(pkTwoSided), 4);
  RenderStateTagExtraData* pkTag = m_kAccumulator.GetRenderStateTag(pkA);
  ASSERT_NE(pkTag, nullptr);
  // Equal NiFixedStrings share one stored character pointer, so the address serves as the key and
  // a string built here yields the same value.
  EXPECT_EQ(pkTag->m_uiTextureKey, reinterpret_cast<uintptr_t>(static_cast<const char*>(NiFixedString("stone.dds"))));
  // The snapshot holds clones, not the geometry's own properties.
  const RenderStateTable& kTable = m_kAccumulator.GetTable();
  EXPECT_NE(kTable.GetState(0).spPropertyState->GetTexturing(), pkA->GetStoredPropertyState()->GetTexturing());
  // Unlike the properties, the effect state is not cloned: the snapshot refers to the geometry's
  // own object.
  EXPECT_EQ(kTable.GetState(0).spEffectState, pkA->GetEffectState());
}

TEST_F(RenderStateTest, ASharedTexturingObjectMatchesWithoutComparingItsMaps) {
  NiPointer<NiTexturingProperty> spUnnamed = TexturingOfFile("");
  NiTriShape* pkA = Shape("a", {spUnnamed});
  NiTriShape* pkB = Shape("b", {spUnnamed});
  NiTriShape* pkCopy = Shape("c", {TexturingOfFile("")});
  EXPECT_EQ(Number(pkA), 0);
  EXPECT_EQ(Number(pkB), 0);
  // An empty file name matches only the same texturing object.
  EXPECT_EQ(Number(pkCopy), 1);
}

TEST_F(RenderStateTest, RegroupingLooksTheStateUpAgainAndTheTableOnlyGrows) {
  // Without an effect state a geometry matches no existing state: each
  // recomputation gives it a state of its own.
  NiTriShape* pkUnlit = Shape("unlit", {TexturingOfFile("stone.dds")}, false);
  EXPECT_EQ(Number(pkUnlit), 0);
  // RECOMPUTE only marks the tag; the next Number call does the lookup. The first number is 0 and
  // five recomputations add 1 to 5. Old states are not dropped, which makes six in the table.
  for (int i = 1; i <= 5; ++i) {
    SetRenderStateTag(pkUnlit, RenderStateTagExtraData::RECOMPUTE);
    EXPECT_EQ(Number(pkUnlit), i) << i;
  }
  EXPECT_EQ(m_kAccumulator.GetTable().GetStateCount(), 6u);
  // A lit geometry finds its state again.
  NiTriShape* pkLit = Shape("lit", {TexturingOfFile("stone.dds")});
  // This takes number 6 as the seventh state. The recomputation finds it again, so the count stays
  // at 7.
  const int32_t iLit = Number(pkLit);
  SetRenderStateTag(pkLit, RenderStateTagExtraData::RECOMPUTE);
  EXPECT_EQ(Number(pkLit), iLit);
  EXPECT_EQ(m_kAccumulator.GetTable().GetStateCount(), 7u);
  // A change that matters gives another state.
  pkUnlit->DetachPropertyByType(NiProperty::TEXTURING);
  pkUnlit->AttachProperty(TexturingOfFile("wood.dds"));
  // The new texturing property reaches the geometry's stored state only through this update.
  // Without it the lookup would still see the old texture.
  m_spRoot->UpdateProperties();
  SetRenderStateTag(pkUnlit, RenderStateTagExtraData::RECOMPUTE);
  // Numbers 0 to 5 belong to the earlier unlit states and 6 to the lit one, so the next is 7.
  EXPECT_EQ(Number(pkUnlit), 7);
}

TEST_F(RenderStateTest, MorphingOrMovingTexturesKeepGeometryOutOfGroupsForGood) {
  NiTriShape* pkMorph = Shape("morph", {});
  pkMorph->PrependController(new NiGeomMorpherController);
  EXPECT_EQ(Number(pkMorph), RenderStateTagExtraData::NEVER_GROUPED);
  // NEVER_GROUPED is final: a request to recompute leaves it in place and returns it unchanged.
  EXPECT_EQ(SetRenderStateTag(pkMorph, RenderStateTagExtraData::RECOMPUTE), RenderStateTagExtraData::NEVER_GROUPED);
  EXPECT_EQ(Number(pkMorph), RenderStateTagExtraData::NEVER_GROUPED);

  auto* pkTexturing = TexturingOfFile("water.dds");
  // Here the controller sits on the texturing property, not on the geometry, and still rules out
  // grouping.
  pkTexturing->PrependController(new NiTextureTransformController);
  NiTriShape* pkFlowing = Shape("flow", {pkTexturing});
  EXPECT_EQ(Number(pkFlowing), RenderStateTagExtraData::NEVER_GROUPED);
  // Geometry kept out of groups adds no state, so two shapes have been asked for and the table is
  // still empty.
  EXPECT_EQ(m_kAccumulator.GetTable().GetStateCount(), 0u);

  // A tag first made through SetRenderStateTag skips the test: the
  // geometry is grouped like any other.
  auto* pkOther = TexturingOfFile("lava.dds");
  pkOther->PrependController(new NiTextureTransformController);
  NiTriShape* pkSetFirst = Shape("set first", {pkOther});
  EXPECT_NE(SetRenderStateTag(pkSetFirst, RenderStateTagExtraData::RECOMPUTE), RenderStateTagExtraData::NEVER_GROUPED);
  // The table was empty until now, so this geometry gets the first number.
  EXPECT_EQ(Number(pkSetFirst), 0);
  EXPECT_EQ(m_kAccumulator.GetTable().GetStateCount(), 1u);
}

TEST_F(RenderStateTest, ANewGenerationNumbersFromZeroAgain) {
  NiTriShape* pkA = Shape("a", {TexturingOfFile("a.dds")});
  NiTriShape* pkB = Shape("b", {TexturingOfFile("b.dds")});
  EXPECT_EQ(Number(pkA), 0);
  EXPECT_EQ(Number(pkB), 1);
  // The generation is static and shared by all tables, so other tests may have raised it. Only the
  // step of one is checked, not an absolute value.
  const int32_t iGeneration = RenderStateTable::GetGeneration();
  m_kAccumulator.ResetRenderStates();
  EXPECT_EQ(RenderStateTable::GetGeneration(), iGeneration + 1);
  EXPECT_EQ(m_kAccumulator.GetTable().GetStateCount(), 0u);
  // The tags still cache a as 0 and b as 1 from the old generation. Asking for b first swaps the
  // numbers, which shows that both were computed anew and not read from the cache.
  EXPECT_EQ(Number(pkB), 0);
  EXPECT_EQ(Number(pkA), 1);
}

// A batch reads its two states from the table's side array: they must be
// the snapshot of the number, also after the numbering starts again.
TEST_F(RenderStateTest, EachNumbersBatchStatesAreItsSnapshotsThroughANewGeneration) {
  // The reference is used on both sides of ResetRenderStates, so the accumulator must empty this
  // same table and not replace it.
  const RenderStateTable& kTable = m_kAccumulator.GetTable();
  auto kExpectSnapshots = [&kTable](const char* pcWhen) {
    for (int32_t i = 0; i < static_cast<int32_t>(kTable.GetStateCount()); ++i) {
      EXPECT_EQ(kTable.GetBatchStates(i).pkPropertyState, kTable.GetState(i).spPropertyState) << pcWhen << " " << i;
      EXPECT_EQ(kTable.GetBatchStates(i).pkEffectState, kTable.GetState(i).spEffectState) << pcWhen << " " << i;
    }
  };
  // One lit and one unlit shape give two states that are easy to tell apart: only the lit one has
  // an effect state.
  NiTriShape* pkLit = Shape("lit", {TexturingOfFile("a.dds")});
  NiTriShape* pkUnlit = Shape("unlit", {TexturingOfFile("b.dds")}, false);
  ASSERT_EQ(Number(pkLit), 0);
  ASSERT_EQ(Number(pkUnlit), 1);
  EXPECT_NE(kTable.GetBatchStates(0).pkEffectState, nullptr);
  EXPECT_EQ(kTable.GetBatchStates(1).pkEffectState, nullptr);
  kExpectSnapshots("first");
  const NiPropertyState* pkOld = kTable.GetBatchStates(0).pkPropertyState;
  m_kAccumulator.ResetRenderStates();
  // Asking in the opposite order moves the null effect state from number 1 to number 0. A side
  // array left over from the first numbering would fail the checks below.
  ASSERT_EQ(Number(pkUnlit), 0);
  ASSERT_EQ(Number(pkLit), 1);
  EXPECT_NE(kTable.GetBatchStates(1).pkPropertyState, pkOld);
  EXPECT_EQ(kTable.GetBatchStates(0).pkEffectState, nullptr);
  kExpectSnapshots("again");
}

TEST_F(RenderStateTest, GeometryWithoutAPropertyStateStaysUngrouped) {
  // The shape is never attached or updated, so it has no stored property state. It then gets no
  // tag, is refused by the opaque group and adds nothing to the table. The smart pointer is its
  // only owner.
  NiPointer<NiTriShape> spBare = rendertest::PlainTriangle("bare", 0.0f, 0.0f);
  ASSERT_EQ(spBare->GetStoredPropertyState(), nullptr);
  EXPECT_EQ(m_kAccumulator.GetRenderStateTag(spBare), nullptr);
  EXPECT_FALSE(m_kAccumulator.AddToOpaqueGroup(spBare));
  EXPECT_EQ(m_kAccumulator.GetTable().GetStateCount(), 0u);
}

TEST_F(RenderStateTest, EveryNewStateIsAddedToTheTable) {
  GroupAccumulator kOwn(new RenderStateTable, 8);
  NiTriShape* apkShapes[3] = {Shape("a", {TexturingOfFile("a.dds")}), Shape("b", {TexturingOfFile("b.dds")}),
                              Shape("c", {TexturingOfFile("c.dds")})};
  for (NiTriShape* pkShape : apkShapes) EXPECT_NE(kOwn.GetRenderStateTag(pkShape), nullptr);
  // The third shape already has its tag, so adding it to a group reuses that state and the count
  // stays at three.
  EXPECT_TRUE(kOwn.AddToOpaqueGroup(apkShapes[2]));
  EXPECT_EQ(kOwn.GetTable().GetStateCount(), 3u);
}

TEST(RenderStateKeyTest, TheGeometryKeyNamesSkinColoursNormalsAndTextureSets) {
  auto* pkVertices = new NiPoint3[3]{};
  auto* pkNormals = new NiPoint3[3]{};
  auto* pkColours = new NiColorA[3]{};
  // Six coordinates are two texture sets for each of the three vertices. The shape takes ownership
  // of all these arrays, so they must come from new[] and are not freed here.
  auto* pkUVs = new NiPoint2[6]{};
  NiPointer<NiTriShape> spShape =
      new NiTriShape(3, pkVertices, pkNormals, pkColours, pkUVs, 2, 0, 1, new uint16_t[3]{0, 1, 2});
  // This shape has normals, colours and two texture sets but no skin. The plain triangle below has
  // a key of zero.
  EXPECT_EQ(RenderStateTable::GeometryKeyOf(*spShape), 0x206u);
  NiPointer<NiTriShape> spBare = rendertest::PlainTriangle("bare", 0, 0);
  EXPECT_EQ(RenderStateTable::GeometryKeyOf(*spBare), 0u);
}

}  // namespace
