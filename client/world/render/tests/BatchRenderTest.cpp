/*
 * Checks how QdBatchRender sorts geometry into groups by render state, writes the group number
 * onto the shape as extra data, and hands idle groups to new owners. BatchTestShapes builds
 * triangles that are ready to add and holds a reference to them, so the tests can work with raw
 * pointers. A shape must have its properties and effects updated before it is added, and a group's
 * geometry lasts only until the batch is rendered or cleared. The number left on a shape outlives
 * both, so several tests check what a stale number leads to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/world/render/QdBatchGroup.h"
#include "client/world/render/QdBatchRender.h"
#include "client/world/render/QdBatchRenderExtraData.h"
#include "client/world/render/tests/RenderTestShapes.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/animation/NiGeomMorpherController.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTexturingProperty.h"

namespace {

// Opaque triangles sharing one effect state, textured by file name.
class BatchTestShapes {
 public:
  // The properties go on before Prepare, which passes them down to the shape. The returned pointer
  // is not owned by the caller: the entry in m_kShapes keeps the shape alive.
  NiTriShape* Make(const char* pcTexture, NiProperty* pkExtra = nullptr) {
    NiPointer<NiTriShape> spShape = rendertest::Triangle("shape");
    spShape->AttachProperty(rendertest::NamedTexturing(pcTexture));
    if (pkExtra) spShape->AttachProperty(pkExtra);
    Prepare(*spShape);
    m_kShapes.push_back(spShape);
    return spShape;
  }
  // Every shape gets the same effect state object, so lights never separate two shapes unless a
  // test replaces that state afterwards.
  void Prepare(NiTriShape& kShape) {
    kShape.UpdateProperties();
    kShape.UpdateEffectStateDown(m_spEffects);
    kShape.Update(0.0f);
  }
  // Reads the number the batch left on the shape; -2 means that the shape carries no batch data.
  static int32_t GroupOf(NiTriShape* pkShape) {
    auto* pkData =
        static_cast<QdBatchRenderExtraData*>(pkShape->GetExtraData(NiFixedString(QdBatchRenderExtraData::NAME)));
    return pkData ? pkData->m_iGroup : -2;
  }

  NiPointer<NiEffectState> m_spEffects = new NiEffectState;
  // Declared before the batch in each test, this outlives it, so the plain geometry pointers in
  // the groups never outlast their shapes.
  std::vector<NiPointer<NiTriShape>> m_kShapes;
};

NiPointer<NiStencilProperty> StencilDrawing(NiStencilProperty::DrawMode eMode) {
  NiPointer<NiStencilProperty> spStencil = new NiStencilProperty;
  spStencil->SetDrawMode(eMode);
  return spStencil;
}

}  // namespace

// Five shapes with one effect state differ only in texture name or stencil draw mode. Equal states
// share a group, and new groups are numbered in the order they are first needed.
TEST(BatchRenderTest, GeometryOfOneRenderStateSharesAGroup) {
  BatchTestShapes kShapes;
  QdBatchRender kBatch;
  NiTriShape* pkA = kShapes.Make("rock.dds");
  NiTriShape* pkB = kShapes.Make("ROCK.dds");
  NiTriShape* pkC = kShapes.Make("rock.dds");
  NiTriShape* pkCw = kShapes.Make("rock.dds", StencilDrawing(NiStencilProperty::DRAW_CW));
  NiTriShape* pkBoth = kShapes.Make("rock.dds", StencilDrawing(NiStencilProperty::DRAW_BOTH));
  for (NiTriShape* pkShape : {pkA, pkB, pkC, pkCw, pkBoth}) EXPECT_TRUE(kBatch.Add(pkShape));
  // Null counts as handled, and no null entry turns up in group 0 below.
  EXPECT_TRUE(kBatch.Add(nullptr));
  EXPECT_EQ(BatchTestShapes::GroupOf(pkA), 0);
  EXPECT_EQ(BatchTestShapes::GroupOf(pkB), 1);  // file names compare exactly
  EXPECT_EQ(BatchTestShapes::GroupOf(pkC), 0);
  // Only the difference between the two draw modes is checked, not which numbers they get.
  EXPECT_NE(BatchTestShapes::GroupOf(pkCw), BatchTestShapes::GroupOf(pkBoth));
  // Members keep the order of adding; pkB, added between these two, went to group 1.
  EXPECT_EQ(kBatch.GetGroup(0)->m_kGeometry, (std::vector<NiGeometry*>{pkA, pkC}));

  // The membership is neither saved nor copied.
  NiPointer<NiObject> spClone = pkA->Clone();
  EXPECT_EQ(
      static_cast<NiTriShape*>(spClone.operator NiObject*())->GetExtraData(NiFixedString(QdBatchRenderExtraData::NAME)),
      nullptr);
}

TEST(BatchRenderTest, WhatCannotShareNeverJoinsAnotherGroup) {
  BatchTestShapes kShapes;
  QdBatchRender kBatch;
  NiTriShape* pkMorphed = kShapes.Make("rock.dds");
  NiPointer<NiGeomMorpherController> spMorpher = new NiGeomMorpherController;
  // Targeting the shape is what ties the morpher to it, so this has to come before Add.
  spMorpher->SetTarget(pkMorphed);
  EXPECT_FALSE(kBatch.Add(pkMorphed));
  EXPECT_EQ(BatchTestShapes::GroupOf(pkMorphed), QdBatchRenderExtraData::NEVER_BATCHABLE);
  // A new frame does not lift the refusal: the mark on the shape holds until something rewrites
  // it.
  kBatch.BeginFrame();
  EXPECT_FALSE(kBatch.Add(pkMorphed));

  // Textures without file names never share through the base map, even the
  // same texture; geometry without effects opens a group of its own.
  NiPointer<NiSourceTexture> spUnnamed = new NiSourceTexture;
  NiTriShape* pkFirst = kShapes.Make("");
  NiTriShape* pkSecond = kShapes.Make("");
  for (NiTriShape* pkShape : {pkFirst, pkSecond}) {
    static_cast<NiTexturingProperty*>(pkShape->FindProperty(NiProperty::TEXTURING))->SetBaseTexture(spUnnamed);
    // The base texture was swapped after Make had prepared the shape, so the properties are passed
    // down again.
    pkShape->UpdateProperties();
  }
  NiTriShape* pkNamed = kShapes.Make("rock.dds");
  NiTriShape* pkUnlit = kShapes.Make("rock.dds");
  // Replaces the state given by Prepare. The texture is that of pkNamed, which leaves the missing
  // effects as the only difference.
  pkUnlit->UpdateEffectStateDown(nullptr);
  for (NiTriShape* pkShape : {pkFirst, pkSecond, pkNamed, pkUnlit}) EXPECT_TRUE(kBatch.Add(pkShape));
  // Two unnamed, one named and one without effects make four; the refused morphed shape opened no
  // group.
  EXPECT_EQ(kBatch.GetGroupCount(), 4u);
  EXPECT_NE(BatchTestShapes::GroupOf(pkUnlit), BatchTestShapes::GroupOf(pkNamed));
}

TEST(BatchRenderTest, GroupsIdleForTenSecondsAreReusedAndTheirMembersRegroup) {
  vtest::ClientRenderer renderer(64, 64, false);
  ASSERT_TRUE(renderer.IsReady());
  NiDX9Renderer* pkRenderer = renderer.Renderer();
  BatchTestShapes kShapes;
  QdBatchRender kBatch;
  NiTriShape* pkRock = kShapes.Make("rock.dds");
  NiTriShape* pkRock2 = kShapes.Make("rock.dds");
  NiTriShape* pkSand = kShapes.Make("sand.dds");
  // Shapes are added between the batch's BeginFrame and Render, and Render runs inside an open
  // render target group. A failed ASSERT leaves only this lambda, not the test around it.
  auto DrawFrame = [&](std::initializer_list<NiTriShape*> kAdded, float fTime) {
    kBatch.BeginFrame();
    for (NiTriShape* pkShape : kAdded) kBatch.Add(pkShape);
    ASSERT_TRUE(pkRenderer->BeginFrame());
    ASSERT_TRUE(pkRenderer->BeginUsingRenderTargetGroup(pkRenderer->GetDefaultRenderTargetGroup(),
                                                        NiDX9Renderer::CLEAR_BACKBUFFER));
    kBatch.Render(&renderer.Wrapper(), nullptr, fTime);
    ASSERT_TRUE(pkRenderer->EndUsingRenderTargetGroup());
    ASSERT_TRUE(pkRenderer->EndFrame());
    ASSERT_TRUE(pkRenderer->DisplayFrame());
  };
  const uint32_t uiDrawsBefore = static_cast<uint32_t>(renderer.Log().Draws().size());
  DrawFrame({pkRock, pkRock2}, 1.0f);
  // Sharing a group does not merge draw calls: two shapes still give two draws.
  EXPECT_EQ(renderer.Log().Draws().size(), uiDrawsBefore + 2);
  // Rendering empties the member list but keeps the group and notes the time it was drawn.
  EXPECT_TRUE(kBatch.GetGroup(0)->m_kGeometry.empty());
  EXPECT_EQ(kBatch.GetGroup(0)->m_fLastDrawn, 1.0f);

  DrawFrame({}, 11.0f);  // 10 s idle: kept
  EXPECT_FALSE(kBatch.GetGroup(0)->m_bFree);
  // Last drawn at 1.0, the group has now been idle for 15.5 seconds.
  DrawFrame({}, 16.5f);
  EXPECT_TRUE(kBatch.GetGroup(0)->m_bFree);
  // The freed slot 0 is taken over, so the count stays at 1.
  DrawFrame({pkSand}, 17.0f);
  EXPECT_EQ(BatchTestShapes::GroupOf(pkSand), 0);
  EXPECT_EQ(kBatch.GetGroupCount(), 1u);
  // pkRock still carries number 0 from the first frame, but that slot now belongs to the sand
  // texture, so it gets a new group.
  DrawFrame({pkRock}, 18.0f);
  EXPECT_EQ(BatchTestShapes::GroupOf(pkRock), 1);

  kBatch.Reset();
  EXPECT_EQ(kBatch.GetGroupCount(), 0u);
  // pkSand still carries 0 from before the reset. The count of 1 shows that a group was really
  // opened for it.
  EXPECT_TRUE(kBatch.Add(pkSand));
  EXPECT_EQ(BatchTestShapes::GroupOf(pkSand), 0);
  EXPECT_EQ(kBatch.GetGroupCount(), 1u);
}

TEST(BatchRenderTest, CollectingASubtreeAddsEveryGeometry) {
  BatchTestShapes kShapes;
  QdBatchRender kBatch;
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spInner = new NiNode;
  spRoot->AttachChild(kShapes.Make("rock.dds"));
  // One shape hangs directly under the root and one a level deeper, so both are found only if the
  // walk descends.
  spRoot->AttachChild(spInner);
  spInner->AttachChild(kShapes.Make("rock.dds"));
  kBatch.Collect(spRoot);
  ASSERT_EQ(kBatch.GetGroupCount(), 1u);
  EXPECT_EQ(kBatch.GetGroup(0)->m_kGeometry.size(), 2u);
  // Clearing drops the members but leaves the group itself in place.
  kBatch.ClearGroupGeometry();
  EXPECT_TRUE(kBatch.GetGroup(0)->m_kGeometry.empty());
}
