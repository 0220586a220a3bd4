// Hardware occlusion: query answers (3 pixels hidden, 4 visible, a lost
// device one pixel, waiting bounded), the answer taken a frame late, which
// geometry may hide others, the device states of each pass, and
// registrations that go with their geometry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/render/HWOcclusionCuller.h"
#include "client/world/render/HWOcclusionRegistry.h"
#include "client/world/render/OcclusionProxyMesh.h"
#include "client/world/render/OcclusionQueryD3D.h"
#include "client/world/render/OcclusionRenderState.h"
#include "client/world/render/OcclusionTimeController.h"
#include "client/world/render/SceneCuller.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiWireframeProperty.h"
#include "engine/system/NiColor.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace Lumvexa::Renderer::OCuller::HW {
namespace {

using Answer = IDirect3DDevice9::QueryAnswer;

// A square of the given half side in the plane z = fZ.
NiPointer<NiTriShape> Square(const char* pcName, float fHalf, float fZ) {
  // The corners run counter-clockwise seen from +z, and the two triangles share the diagonal from
  // corner 0 to corner 2. The new arrays are handed to the shape and not freed here.
  NiPointer<NiTriShape> spShape =
      new NiTriShape(4, new NiPoint3[4]{{-fHalf, -fHalf, fZ}, {fHalf, -fHalf, fZ}, {fHalf, fHalf, fZ}, {-fHalf, fHalf, fZ}},
                     nullptr, nullptr, nullptr, 0, 0, 2, new uint16_t[6]{0, 1, 2, 0, 2, 3});
  spShape->SetName(pcName);
  return spShape;
}

// Each test gets its own renderer, built before the test body and destroyed after the body's
// locals. Cullers, registries and queries declared in a test therefore go while the device still
// exists.
class HWOcclusionTest : public ::testing::Test {
 protected:
  HWOcclusionTest() : m_kRenderer(64, 64, false) {}
  IDirect3DDevice9& Device() { return *m_kRenderer.Renderer()->GetD3DDevice(); }
  NiPointer<NiNode> Root(std::initializer_list<NiAVObject*> kChildren) {
    NiPointer<NiNode> spRoot = new NiNode;
    for (NiAVObject* pkChild : kChildren) spRoot->AttachChild(pkChild);
    // Attaching a child does not by itself bring inherited properties, world positions and bounds
    // up to date. Both updates run here so that a registration made afterwards sees the geometry
    // as it stands in the scene, blending and size included.
    spRoot->UpdateProperties();
    spRoot->Update(0.0f);
    return spRoot;
  }

  vtest::ClientRenderer m_kRenderer;
};

// Building proxies needs no device, so this test runs without the renderer fixture.
TEST(OcclusionProxyMeshTest, ProxiesShowThemselvesOnlyWhenAsked) {
  NiPointer<NiTriShape> spTarget = Square("target", 2.0f, 0.0f);
  const NiColor kRed(1.0f, 0.0f, 0.0f);
  NiPointer<NiTriShape> spPlain = BuildBoxProxy(*spTarget, kRed, false);
  NiPointer<NiTriShape> spShown = BuildBoxProxy(*spTarget, kRed, true);
  NiPointer<NiTriShape> spSphere = BuildSphereProxy(NiPoint3(1, 2, 3), 2.0f, kRed, true);
  ASSERT_TRUE(spPlain && spShown && spSphere);
  // The target is flat, yet its box proxy still has all eight corners.
  EXPECT_EQ(spPlain->GetModelData()->GetVertexCount(), 8u);
  EXPECT_EQ(spPlain->FindProperty(NiProperty::WIREFRAME), nullptr);
  EXPECT_EQ(spPlain->FindProperty(NiProperty::MATERIAL), nullptr);
  for (NiTriShape* pkShape : {spShown.operator->(), spSphere.operator->()}) {
    auto* pkWire = static_cast<NiWireframeProperty*>(pkShape->FindProperty(NiProperty::WIREFRAME));
    auto* pkColors = static_cast<NiVertexColorProperty*>(pkShape->FindProperty(NiProperty::VERTEX_COLOR));
    auto* pkMaterial = static_cast<NiMaterialProperty*>(pkShape->FindProperty(NiProperty::MATERIAL));
    ASSERT_TRUE(pkWire && pkColors && pkMaterial);
    EXPECT_TRUE(pkWire->GetWireframe());
    // Vertex colours ignored and emissive lighting together leave the material's emittance as the
    // colour seen, so the shown proxy is plain red whatever lights the scene has.
    EXPECT_EQ(pkColors->GetSourceMode(), NiVertexColorProperty::SOURCE_IGNORE);
    EXPECT_EQ(pkColors->GetLightingMode(), NiVertexColorProperty::LIGHTING_E);
    EXPECT_EQ(pkMaterial->GetEmittance(), kRed);
  }
  // The vertex count tells the two proxy kinds apart: 72 for a sphere, 8 for a box. The particle
  // check further down relies on the same numbers.
  EXPECT_EQ(spSphere->GetModelData()->GetVertexCount(), 72u);
}

TEST_F(HWOcclusionTest, QueryAnswersAndBoundedWaiting) {
  struct AnswerCase {
    const char* pcName;
    std::vector<Answer> kScript;
    bool bWait;
    bool bAvailable;
    uint32_t uiPixels;
  };
  // Each script holds as many answers as the case should read. With two S_FALSE and then four
  // pixels, a waiting read goes round three times and reports 4; without waiting, a single S_FALSE
  // ends the call with nothing available. A lost device gives an answer of 1 in both modes, while
  // another failure gives UNKNOWN_PIXELS.
  const AnswerCase akCases[] = {
      {"three pixels", {{D3D_OK, 3}}, false, true, 3},
      {"not yet, not waiting", {{S_FALSE, 0}}, false, false, 0},
      {"not yet twice, then four", {{S_FALSE, 0}, {S_FALSE, 0}, {D3D_OK, 4}}, true, true, 4},
      {"device lost", {{D3DERR_DEVICELOST, 0}}, true, true, 1},
      {"device lost, not waiting", {{D3DERR_DEVICELOST, 0}}, false, true, 1},
      {"a failure while waiting counts as visible", {{E_FAIL, 0}}, true, true, OcclusionQueryD3D::UNKNOWN_PIXELS},
  };
  for (const AnswerCase& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    OcclusionQueryD3D kQuery;
    ASSERT_TRUE(kQuery.IsCreated());
    // Answers are queued one after the other and used up in that order by the query's reads.
    for (const Answer& kAnswer : kCase.kScript) Device().ScriptQueryAnswers({kAnswer});
    uint32_t uiPixels = 0;
    bool bAvailable = false;
    kQuery.GetResult(kCase.bWait, uiPixels, bAvailable);
    EXPECT_EQ(bAvailable, kCase.bAvailable);
    // The pixel count is compared just where an answer was available; without one it carries no
    // meaning.
    if (kCase.bAvailable) EXPECT_EQ(uiPixels, kCase.uiPixels);
  }
  // A result that never comes is waited for a bounded number of reads,
  // then counts as visible.
  OcclusionQueryD3D kStuck;
  // Five answers more than the limit keep the script from running dry, so the reads stop because
  // of the limit and not because the answers ended.
  for (uint32_t i = 0; i < OcclusionQueryD3D::WAIT_LIMIT + 5; ++i) Device().ScriptQueryAnswers({{S_FALSE, 0}});
  // The log already holds the reads of the cases above, so the count is taken before and
  // subtracted afterwards.
  const uint32_t uiReads = m_kRenderer.Log().Count("GetData");
  uint32_t uiPixels = 0;
  bool bAvailable = false;
  kStuck.GetResult(true, uiPixels, bAvailable);
  EXPECT_TRUE(bAvailable);
  // Giving up has to land above the hidden threshold: geometry with an unknown result is drawn and
  // does not vanish.
  EXPECT_GT(uiPixels, OcclusionCuller::HIDDEN_PIXELS);
  EXPECT_EQ(m_kRenderer.Log().Count("GetData") - uiReads, OcclusionQueryD3D::WAIT_LIMIT);
}

TEST_F(HWOcclusionTest, GeometryIsDrawnAFrameAfterItsQuerySawMoreThanThreePixels) {
  NiPointer<NiTriShape> spNear = Square("near", 20.0f, 5.0f);
  NiPointer<NiTriShape> spFar = Square("far", 20.0f, -5.0f);
  NiPointer<NiNode> spRoot = Root({spFar, spNear});
  OcclusionCuller kCuller;
  // The registry works on the culler it is given, so the culler is declared first and destroyed
  // last.
  OcclusionRegistry kRegistry(kCuller);
  kRegistry.Register(spRoot);
  EXPECT_EQ(kCuller.GetQueryCount(), 2u);
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  NiVisibleArray kCandidates(4, 4);
  // The far square goes in first on purpose: the nearest-first order of the queries must come from
  // the camera distance, not from the order of the candidates.
  kCandidates.Add(*spFar);
  kCandidates.Add(*spNear);

  // The first run has no answers yet: nothing to draw.
  EXPECT_EQ(kCuller.Run(spCamera, kCandidates, true), 0u);
  EXPECT_EQ(kCuller.GetVisibleSet().GetCount(), 0u);
  // Two queries, each issued once to begin and once to end, make four calls.
  EXPECT_EQ(m_kRenderer.Log().Count("Issue"), 4u);
  // Queries are read nearest first: the near square saw 3 pixels, the far 4.
  Device().ScriptQueryAnswers({{D3D_OK, 3}, {D3D_OK, 4}});
  // This run reads the answers to the queries issued by the run before. Near gets 3, which is not
  // above the limit of three, and stays hidden; far gets 4 and is drawn, so the count is 1.
  EXPECT_EQ(kCuller.Run(spCamera, kCandidates, true), 1u);
  ASSERT_EQ(kCuller.GetVisibleSet().GetCount(), 1u);
  EXPECT_EQ(&kCuller.GetVisibleSet().GetAt(0), spFar);
  // A lost device answers one pixel: hidden.
  Device().ScriptQueryAnswers({{D3DERR_DEVICELOST, 0}, {D3D_OK, 400}});
  EXPECT_EQ(kCuller.Run(spCamera, kCandidates, true), 1u);
  // A run must leave the device in the normal mode, or ordinary drawing after it would inherit the
  // states of the query pass.
  EXPECT_EQ(kCuller.GetRenderState().GetMode(), OcclusionRenderState::NORMAL);
  // Removing the registrations takes away both halves: the culler's queries and the controllers
  // hung on the geometry.
  kRegistry.RemoveAll();
  EXPECT_EQ(kCuller.GetQueryCount(), 0u);
  EXPECT_EQ(OcclusionTimeController::Find(*spNear), nullptr);
}

TEST_F(HWOcclusionTest, SmallBlendedAndParticleGeometryNeverHidesOthers) {
  // Large and small differ in size alone: half sides of 20 and 7 give radii of about 28.3 and 9.9
  // (half side x 1.414), and the size limit for hiding others lies between them.
  NiPointer<NiTriShape> spLarge = Square("large", 20.0f, 0.0f);
  NiPointer<NiTriShape> spSmall = Square("small", 7.0f, 0.0f);  // its box's bound: radius 9.9
  NiPointer<NiTriShape> spBlended = Square("blended", 20.0f, 0.0f);
  auto* pkAlpha = new NiAlphaProperty;
  pkAlpha->SetAlphaBlending(true);
  spBlended->AttachProperty(pkAlpha);
  NiPointer<NiParticleSystem> spParticles = new NiParticleSystem(8, false, false, true);
  NiPointer<NiNode> spRoot = Root({spLarge, spSmall, spBlended, spParticles});
  OcclusionCuller kCuller;
  OcclusionRegistry kRegistry(kCuller);
  kRegistry.Register(spRoot);
  struct OccluderCase {
    NiGeometry* pkGeometry;
    int32_t iBits;
    bool bSphere;
  };
  // Bits 3 mean the geometry hides others and is tested itself; 2 means it is tested but hides
  // nothing. Particles also get a sphere in place of a box.
  for (const OccluderCase& kCase : {OccluderCase{spLarge, 3, false}, OccluderCase{spSmall, 2, false},
                                    OccluderCase{spBlended, 2, false}, OccluderCase{spParticles, 2, true}}) {
    // The particle system was given no name, so the trace falls back to a fixed one.
    SCOPED_TRACE(static_cast<const char*>(kCase.pkGeometry->GetName() ? kCase.pkGeometry->GetName() : "particles"));
    OcclusionTimeController* pkController = OcclusionTimeController::Find(*kCase.pkGeometry);
    ASSERT_NE(pkController, nullptr);
    EXPECT_EQ(OcclusionTimeController::OccluderBits(*kCase.pkGeometry), kCase.iBits);
    EXPECT_EQ(pkController->IsSphereProxy(), kCase.bSphere);
  }
  EXPECT_EQ(OcclusionTimeController::Find(*spParticles)->GetProxy()->GetModelData()->GetVertexCount(), 72u);
  EXPECT_EQ(OcclusionTimeController::Find(*spLarge)->GetProxy()->GetModelData()->GetVertexCount(), 8u);

  // Blending seen once makes an occluder tested only, for good.
  OcclusionTimeController* pkLarge = OcclusionTimeController::Find(*spLarge);
  auto* pkLateAlpha = new NiAlphaProperty;
  pkLateAlpha->SetAlphaBlending(true);
  // A property attached after registration reaches the geometry's state through UpdateProperties,
  // and the controller takes notice of it in Refresh; both come before the check.
  spLarge->AttachProperty(pkLateAlpha);
  spLarge->UpdateProperties();
  pkLarge->Refresh(nullptr);
  EXPECT_EQ(OcclusionTimeController::OccluderBits(*spLarge), 2);
  // Blending is off again and the controller refreshed, yet the bits stay at 2. Going back to 3
  // whenever blending stops would break this rule.
  pkLateAlpha->SetAlphaBlending(false);
  pkLarge->Refresh(nullptr);
  EXPECT_EQ(OcclusionTimeController::OccluderBits(*spLarge), 2);
}

TEST_F(HWOcclusionTest, EachPassSetsItsStatesInOrderAndTheSameModeSendsNothing) {
  OcclusionRenderState kStates;
  // Returns the ids of the render states one mode change sends, in order. It notes the log's
  // length first and reads from there, so earlier calls do not count.
  auto StatesSent = [&](int32_t iMode) {
    const size_t stFrom = m_kRenderer.Log().Calls().size();
    EXPECT_TRUE(kStates.SetMode(iMode));
    std::vector<uint32_t> kSent;
    const auto& kCalls = m_kRenderer.Log().Calls();
    for (size_t i = stFrom; i < kCalls.size(); ++i)
      if (kCalls[i].kMethod == "SetRenderState") kSent.push_back(kCalls[i].kArgs[0]);
    return kSent;
  };
  // Starts from a known mode. What this first change sends depends on the states the renderer had
  // set before, so the result is not checked.
  StatesSent(OcclusionRenderState::NORMAL);
  // Only the values that change reach the device, in the pass's order.
  EXPECT_EQ(StatesSent(OcclusionRenderState::OCCLUDERS),
            (std::vector<uint32_t>{D3DRS_COLORWRITEENABLE, D3DRS_ZWRITEENABLE, D3DRS_ALPHABLENDENABLE,
                                   D3DRS_ALPHATESTENABLE, D3DRS_CULLMODE}));
  // The query pass differs from the occluder pass in depth writing alone; colour writing,
  // blending, alpha test and culling carry over from the pass before.
  EXPECT_EQ(StatesSent(OcclusionRenderState::QUERIES), (std::vector<uint32_t>{D3DRS_ZWRITEENABLE}));
  EXPECT_EQ(StatesSent(OcclusionRenderState::QUERIES), std::vector<uint32_t>{});
  // Depth writing is missing from this list because it was switched on entering the occluder pass
  // and switched back on entering the query pass, so it already has its normal value.
  EXPECT_EQ(StatesSent(OcclusionRenderState::NORMAL),
            (std::vector<uint32_t>{D3DRS_ALPHATESTENABLE, D3DRS_ALPHABLENDENABLE, D3DRS_CULLMODE,
                                   D3DRS_COLORWRITEENABLE}));
}

TEST_F(HWOcclusionTest, RegistrationsAreKeptOnceAndGoWithTheirGeometry) {
  NiPointer<NiTriShape> spWall = Square("wall", 20.0f, 0.0f);
  NiPointer<NiNode> spRoot = Root({spWall});
  OcclusionCuller kCuller;
  OcclusionRegistry kRegistry(kCuller);
  kRegistry.Register(spRoot);
  // Registering the same root again must add nothing: one root, one controller on the wall and one
  // query, as the next three checks show.
  kRegistry.Register(spRoot);
  EXPECT_EQ(kRegistry.GetRootCount(), 1u);
  EXPECT_EQ(NiTimeController::CountChain(spWall->GetControllers()), 1u);
  EXPECT_EQ(kCuller.GetQueryCount(), 1u);
  // The geometry leaves the scene and is freed: its query goes with it.
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  NiVisibleArray kCandidates(4, 4);
  kCandidates.Add(*spWall);
  // This run issues the wall's query, so the wall is freed below while an answer is still
  // outstanding.
  kCuller.Run(spCamera, kCandidates, true);
  // The candidate array does not keep its geometry alive, so it is emptied before the wall goes;
  // the last run would otherwise meet a dangling pointer.
  kCandidates.RemoveAll();
  spRoot->DetachChild(spWall);
  // Detaching dropped the root's reference and this drops the test's own, which frees the wall.
  // Anything else still holding a reference would keep the query count at 1.
  spWall = nullptr;
  EXPECT_EQ(kCuller.GetQueryCount(), 0u);
  EXPECT_EQ(kCuller.Run(spCamera, kCandidates, true), 0u);
}

TEST_F(HWOcclusionTest, QueriesAreMadeAgainAfterADeviceReset) {
  NiPointer<NiTriShape> spWall = Square("wall", 20.0f, 0.0f);
  NiPointer<NiNode> spRoot = Root({spWall});
  OcclusionCuller kCuller;
  OcclusionRegistry kRegistry(kCuller);
  kRegistry.Register(spRoot);
  EXPECT_EQ(m_kRenderer.Log().Count("CreateQuery"), 1u);
  // A Direct3D 9 query does not outlive a device reset. The count going from 1 to 2 shows that one
  // new query was made for the one wall, without registering it again.
  ASSERT_TRUE(m_kRenderer.Renderer()->Recreate());
  EXPECT_EQ(m_kRenderer.Log().Count("CreateQuery"), 2u);
  EXPECT_TRUE(kCuller.HasQuery(spWall));
}

TEST_F(HWOcclusionTest, TheSceneCullerRegistersOnlyWhileSwitchedOn) {
  NiPointer<NiTriShape> spWall = Square("wall", 20.0f, 0.0f);
  NiPointer<NiNode> spRoot = Root({spWall});
  SceneCuller kCuller;
  kCuller.AddRoot(spRoot);
  EXPECT_EQ(OcclusionTimeController::Find(*spWall), nullptr);
  kCuller.SetEnabled(true);
  // The root is added again because the first call came while occlusion was off and left no
  // controller on the wall.
  kCuller.AddRoot(spRoot);
  EXPECT_NE(OcclusionTimeController::Find(*spWall), nullptr);
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  // A frame goes in this order: camera, cull, finish. The draw set is read after Finish.
  kCuller.SetCamera(spCamera);
  kCuller.Cull(spRoot, true);
  kCuller.Finish();
  // The first frame with occlusion draws nothing of it.
  EXPECT_EQ(kCuller.GetDrawSet().GetCount(), 0u);
  // Switching off also removes the controllers already in place. The next frame then draws the
  // wall at once, with no query answer to wait for.
  kCuller.SetEnabled(false);
  EXPECT_EQ(OcclusionTimeController::Find(*spWall), nullptr);
  kCuller.SetCamera(spCamera);
  kCuller.Cull(spRoot, true);
  kCuller.Finish();
  EXPECT_EQ(kCuller.GetDrawSet().GetCount(), 1u);
}

}  // namespace
}  // namespace Lumvexa::Renderer::OCuller::HW
