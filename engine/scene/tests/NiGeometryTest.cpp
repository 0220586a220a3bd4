/*
 * Exercises scene geometry from bounds and lighting to shaders, drawing and streaming, mostly on
 * one small triangle. Tests build a little scene, run one update or render pass, and then read the
 * result from the geometry or from counters and call logs kept by test doubles. Materials are
 * found by name in a registry shared by the whole process, then in the libraries, so a test
 * depends on which materials are alive at that moment. The renderer, shader factory and log output
 * are also shared state, and tests that set them up take them down again before they end. The
 * stream tests build blocks byte by byte, or save and load whole objects, to pin down the file
 * layout.
 */
#include <gtest/gtest.h>

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiLines.h"
#include "engine/scene/NiMaterialLibraryBase.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSingleShaderMaterial.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamTestSupport.h"
#include "engine/system/NiLogger.h"
#include "engine/system/tests/MathTestSupport.h"
#include "platform/win32/DebugOutput.h"
#include "testing/TempDir.h"

namespace {

using scenetest::Sphere;
using scenetest::TestLight;
using scenetest::TestMaterial;
using scenetest::TestRenderer;
using scenetest::TestShader;
using scenetest::TestShaderFactory;
using scenetest::TestSkin;

// A triangle of three vertices on the x axis, bound centred on the origin
// with radius 1.
NiPointer<NiTriShape> Shape(const char* pcName = nullptr) {
  // The vertex, normal and index arrays are handed to the shape and are not freed here. The x
  // values run from -1 to 1, which gives the radius of 1 that the bound tests count on.
  auto* pkVertices = new NiPoint3[3]{NiPoint3(-1, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 0, 0)};
  auto* pkNormals = new NiPoint3[3]{NiPoint3(0, 0, 1), NiPoint3(0, 0, 1), NiPoint3(0, 0, 1)};
  NiPointer<NiTriShape> spShape =
      new NiTriShape(3, pkVertices, pkNormals, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
  if (pcName) spShape->SetName(pcName);
  return spShape;
}

// A controller that changes the geometry's vertices.
class Morpher : public scenetest::Ticker {
 public:
  // Answering true is what turns the target's data VOLATILE in the data consistency test, where no
  // skin is left to cause it.
  bool AnimatesGeometryData() const override { return true; }
  void UpdateBeforeDraw() override { ++m_iPreDisplays; }
  int m_iPreDisplays = 0;
};

// Collision data that records the calls of its owner.
class Recorder : public NiCollisionObject {
 public:
  // Both overrides only log their name, so a test can check the order of the two notifications as
  // well as their number.
  void UpdateWorldData() override { m_kCalls.push_back("update"); }
  void OnModelDataChange() override { m_kCalls.push_back("recreate"); }
  std::vector<std::string> m_kCalls;
};

TEST(NiGeometry, WorldBoundsFollowTheLeavesUpToTheRoot) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiTriShape> spA = Shape(), spB = Shape();
  EXPECT_EQ(spA->GetLocalTint(), NiColorA(1, 1, 1, 1));
  spRoot->SetTranslate(NiPoint3(10, 0, 0));
  spRoot->SetScale(2.0f);
  spA->SetTranslate(NiPoint3(3, 0, 0));
  spB->SetTranslate(NiPoint3(-3, 0, 0));
  spRoot->AttachChild(spA);
  spRoot->AttachChild(spB);
  spRoot->Update(0.0f);
  // The parent's scale applies to the child's offset and radius: 10 + 2 * 3 = 16, and 1 * 2 = 2.
  // Shape B lands at 10 - 6 = 4 with the same radius.
  EXPECT_EQ(spA->GetWorldBound().m_kCenter, NiPoint3(16, 0, 0));
  EXPECT_EQ(spA->GetWorldBound().m_fRadius, 2.0f);
  // On the x axis the two leaf spheres cover 2 to 6 and 14 to 18. The sphere around both spans 2
  // to 18, so its centre is 10 and its radius 8.
  EXPECT_TRUE(PointNear(spRoot->GetWorldBound().m_kCenter, NiPoint3(10, 0, 0), 1e-5f));
  EXPECT_FLOAT_EQ(spRoot->GetWorldBound().m_fRadius, 8.0f);

  // Updating one leaf carries its new bound up to the root.
  spA->SetTranslate(NiPoint3(7, 0, 0));
  spA->Update(0.0f);
  // A now sits at 10 + 2 * 7 = 24 and reaches 26, while B still begins at 2. The merged sphere has
  // its centre at 14 and a radius of 12, although Update was called on the leaf alone.
  EXPECT_TRUE(PointNear(spRoot->GetWorldBound().m_kCenter, NiPoint3(14, 0, 0), 1e-5f));
  EXPECT_FLOAT_EQ(spRoot->GetWorldBound().m_fRadius, 12.0f);

  // A skin's bound replaces the model data's.
  NiPointer<TestSkin> spSkin = new TestSkin;
  spSkin->m_kBound = Sphere(NiPoint3(0, 1, 0), 0.5f);
  spB->SetSkinInstance(spSkin);
  spB->Update(0.0f);
  // The skin's centre goes through the same transforms as a model bound: x is 10 + 2 * -3 = 4, y
  // is 2 * 1 = 2, and the radius 0.5 doubles to 1.
  EXPECT_EQ(spB->GetWorldBound().m_kCenter, NiPoint3(4, 2, 0));
  EXPECT_EQ(spB->GetWorldBound().m_fRadius, 1.0f);
}

TEST(NiGeometry, EffectStatesReachTheLeavesOfTheLitSubtree) {
  NiPointer<NiNode> spRoot = new NiNode, spLit = new NiNode, spDark = new NiNode;
  NiPointer<NiTriShape> spLitShape = Shape(), spDarkShape = Shape(), spRootShape = Shape();
  spRoot->AttachChild(spLit);
  spRoot->AttachChild(spDark);
  spRoot->AttachChild(spRootShape);
  spLit->AttachChild(spLitShape);
  spDark->AttachChild(spDarkShape);
  NiPointer<TestLight> spAmbient = new TestLight(NiDynamicEffect::AMBIENT_LIGHT);
  NiPointer<TestLight> spSpot = new TestLight(NiDynamicEffect::SPOT_LIGHT);
  spRoot->AttachEffect(spAmbient);
  spLit->AttachEffect(spSpot);
  // The ambient light hangs on the root but leaves out the dark node, so that node's shape must
  // end up with no light while its siblings keep theirs.
  spAmbient->AttachUnaffectedNode(spDark);
  spRoot->UpdateEffects();

  auto kLights = [](const NiGeometry& kGeometry) {
    std::vector<NiDynamicEffect*> kFound;
    // A geometry without an effect state counts as one with no lights, so the check on the dark
    // shape holds for a null state and for an empty list alike.
    if (!kGeometry.GetEffectState()) return kFound;
    for (auto* pkItem = kGeometry.GetEffectState()->GetLights(); pkItem; pkItem = pkItem->m_pkNext) {
      kFound.push_back(pkItem->m_pkEffect);
    }
    return kFound;
  };
  EXPECT_EQ(kLights(*spRootShape), (std::vector<NiDynamicEffect*>{spAmbient}));
  EXPECT_EQ(kLights(*spLitShape), (std::vector<NiDynamicEffect*>{spAmbient, spSpot}));
  EXPECT_EQ(kLights(*spDarkShape), std::vector<NiDynamicEffect*>{});

  // Updating a subtree alone gives it the state of the path from the root.
  spLit->DetachEffect(spSpot);
  // The update starts below the root, yet the root's ambient light must survive it. A state built
  // from the subtree's own effects would come out empty here.
  spLit->UpdateEffects();
  EXPECT_EQ(kLights(*spLitShape), (std::vector<NiDynamicEffect*>{spAmbient}));
}

TEST(NiGeometry, MaterialSlots) {
  NiPointer<NiTriShape> spShape = Shape();
  NiPointer<TestMaterial> spA = new TestMaterial("A"), spB = new TestMaterial("B"), spC = new TestMaterial("C");
  EXPECT_TRUE(spShape->SetActiveMaterial(spA, 7));
  // Activating a material that already has a slot reuses that slot. Leaving out the extra value
  // does not reset it, so the 7 from the first call is still there.
  EXPECT_TRUE(spShape->SetActiveMaterial(spA));
  EXPECT_EQ(spShape->GetMaterialCount(), 1u);
  EXPECT_EQ(spShape->GetActiveMaterialIndex(), 0);
  EXPECT_EQ(spShape->GetMaterialSlot(0).GetMaterialExtraData(), 7u);
  // AddMaterial refuses a material that already has a slot, and null. The name "B" resolves
  // because spB is alive and registered, while "nameless" matches nothing and adds no slot.
  EXPECT_FALSE(spShape->AddMaterial(spA));
  EXPECT_FALSE(spShape->AddMaterial(nullptr));
  EXPECT_TRUE(spShape->AddMaterial("B"));
  EXPECT_FALSE(spShape->AddMaterial("nameless"));
  // C has no slot yet, so activating it appends one. The slots are now A, B, C and the active
  // index is 2.
  EXPECT_TRUE(spShape->SetActiveMaterial(spC));
  EXPECT_EQ(spShape->GetActiveMaterialIndex(), 2);
  EXPECT_TRUE(spShape->HasMaterial(spB));
  EXPECT_FALSE(spShape->HasMaterial(nullptr));

  // The last slot moves into the removed one's place; the active index follows.
  EXPECT_TRUE(spShape->RemoveMaterial(spA));
  // Removing A from slot 0 moves C there from slot 2, leaving C, B. The active index changes from
  // 2 to 0 so that it still means C; code that keeps slot indices across a removal must expect
  // this.
  EXPECT_EQ(spShape->GetMaterialSlot(0).GetMaterial(), spC);
  EXPECT_EQ(spShape->GetActiveMaterialIndex(), 0);
  EXPECT_FALSE(spShape->RemoveMaterial(spA));
  EXPECT_TRUE(spShape->RemoveMaterial("C"));
  // Removing the active material leaves none active. B keeps its slot but is not promoted, so
  // there is no active shader either.
  EXPECT_EQ(spShape->GetActiveMaterialIndex(), -1);
  EXPECT_EQ(spShape->GetMaterialCount(), 1u);
  EXPECT_EQ(spShape->GetActiveShader(), nullptr);

  spShape->SetActiveMaterial(spB);
  // A null material switches the active one off without removing its slot. The cast picks the
  // overload that takes a material rather than a name.
  spShape->SetActiveMaterial(static_cast<NiMaterial*>(nullptr));
  EXPECT_EQ(spShape->GetActiveMaterialIndex(), -1);
  EXPECT_EQ(spShape->GetMaterialCount(), 1u);
  // The one reference left is spA itself, which shows that removing the slot released the
  // geometry's reference.
  EXPECT_EQ(spA->GetRefCount(), 1u);
}

// A library that makes its one material when first asked for it.
class OnDemandLibrary : public NiMaterialLibraryBase {
 public:
  OnDemandLibrary() : NiMaterialLibraryBase("on demand") {}
  NiMaterial* GetMaterial(const NiFixedString& kName) override {
    // The first request fixes the material's name, and later requests get the same object whatever
    // name they pass. The member keeps it alive, since callers receive a plain pointer.
    if (!m_spMade) m_spMade = new TestMaterial(kName);
    return m_spMade;
  }
  NiFixedString GetMaterialName(uint32_t) override { return "library made"; }
  uint32_t GetMaterialCount() const override { return 1; }

 private:
  NiPointer<TestMaterial> m_spMade;
};

TEST(NiGeometry, MaterialNamesReachTheLibrariesAfterTheRegistry) {
  NiPointer<OnDemandLibrary> spLibrary = new OnDemandLibrary;
  NiPointer<NiTriShape> spShape = Shape();
  // This precondition matters: if a material of that name were already registered, the lookup
  // would end there and never reach the library.
  ASSERT_EQ(NiMaterial::GetMaterial("library made"), nullptr);
  EXPECT_TRUE(spShape->AddMaterial("library made"));
  // The second lookup yields the material made by the first, so it activates the existing slot and
  // the count stays at 1.
  EXPECT_TRUE(spShape->SetActiveMaterial("library made"));
  EXPECT_EQ(spShape->GetMaterialCount(), 1u);
  EXPECT_EQ(spShape->GetActiveMaterialIndex(), 0);
  // The library's GetMaterial would answer this name too once its material exists, so the index of
  // -1 shows that a name which is not listed does not get that far. The call still returns true
  // and acts like activating null.
  EXPECT_TRUE(spShape->SetActiveMaterial("no such material"));
  EXPECT_EQ(spShape->GetActiveMaterialIndex(), -1);
}

TEST(NiGeometry, TheActiveShaderIsAskedAgainOnlyWhenStatesChange) {
  NiPointer<NiTriShape> spShape = Shape();
  NiPointer<TestShader> spShader = new TestShader("Lit");
  NiPointer<TestMaterial> spMaterial = new TestMaterial("M", spShader);
  spShape->SetActiveMaterial(spMaterial, 5);
  // The first request evaluates the slot: the material is asked once for a shader, receives the
  // slot's extra value 5, and the shader is set up once.
  ASSERT_EQ(spShape->GetActiveShader(), spShader);
  EXPECT_EQ(spMaterial->m_iShaderRequests, 1);
  EXPECT_EQ(spMaterial->m_uiLastExtra, 5u);
  EXPECT_EQ(spShader->m_iSetups, 1);
  // While the default-material flag is set the material confirms its shader.
  EXPECT_EQ(spShape->GetActiveShader(), spShader);
  EXPECT_EQ(spMaterial->m_iCurrentQueries, 1);
  // With the flag cleared and the slot already evaluated, the cached shader is returned without
  // asking the material, so the query count stays at 1.
  spShape->MarkMaterialsDirtyDefault(false);
  EXPECT_EQ(spShape->GetActiveShader(), spShader);
  EXPECT_EQ(spMaterial->m_iCurrentQueries, 1);

  // A property update marks the slots for evaluation.
  spShape->UpdateProperties();
  EXPECT_EQ(spShape->GetMaterialSlot(0).GetState(), NiMaterialSlot::NEEDS_EVALUATION);
  // The slot is due for evaluation and the material no longer confirms its shader, so the next
  // call has to request one again. That second request also clears the pending reset and the
  // default-material flag.
  spMaterial->m_bStillCurrent = false;
  spShape->SetResetPending(true);
  spShape->MarkMaterialsDirtyDefault(true);
  EXPECT_EQ(spShape->GetActiveShader(), spShader);
  EXPECT_EQ(spMaterial->m_iShaderRequests, 2);
  EXPECT_FALSE(spShape->GetResetPending());
  EXPECT_FALSE(spShape->GetDefaultMaterialFlag());
  EXPECT_EQ(spShape->GetCachedActiveShader(), spShader);

  spShape->ClearCachedShaderAt(0);
  EXPECT_EQ(spShape->GetCachedActiveShader(), nullptr);
  // Evaluation fails when the material supplies no shader. Index 1 fails as well, because the
  // shape has only slot 0.
  spMaterial->m_spShader = nullptr;
  EXPECT_FALSE(spShape->EvaluateShaderAt(0));
  EXPECT_FALSE(spShape->EvaluateShaderAt(1));
}

TEST(NiGeometry, ACachedShaderServesOnlyWhileTheMaterialConfirmsIt) {
  NiPointer<NiTriShape> spShape = Shape();
  NiPointer<TestShader> spShader = new TestShader("Lit");
  NiPointer<TestMaterial> spMaterial = new TestMaterial("M", spShader);
  spShape->SetActiveMaterial(spMaterial);
  const NiMaterialSlot& kSlot = spShape->GetMaterialSlot(0);
  // Nothing cached yet.
  EXPECT_EQ(kSlot.GetCachedShader(*spShape, nullptr, nullptr, nullptr), nullptr);
  ASSERT_EQ(spShape->GetActiveShader(), spShader);
  // Evaluated, but the default-material flag still asks for a new look.
  ASSERT_TRUE(spShape->GetDefaultMaterialFlag());
  EXPECT_EQ(kSlot.GetCachedShader(*spShape, nullptr, nullptr, nullptr), nullptr);
  spShape->MarkMaterialsDirtyDefault(false);
  // Earlier calls may have queried the material already, so only the difference counts: serving
  // the cached shader costs exactly one query.
  int iQueries = spMaterial->m_iCurrentQueries;
  EXPECT_EQ(kSlot.GetCachedShader(*spShape, nullptr, nullptr, nullptr), spShader);
  EXPECT_EQ(spMaterial->m_iCurrentQueries, iQueries + 1);
  // The shader is still cached, but a material that does not confirm it makes the slot answer null
  // instead of handing out the old one.
  spMaterial->m_bStillCurrent = false;
  EXPECT_EQ(kSlot.GetCachedShader(*spShape, nullptr, nullptr, nullptr), nullptr);
  // A slot due for evaluation never serves its cached shader.
  spMaterial->m_bStillCurrent = true;
  spShape->UpdateProperties();
  EXPECT_EQ(kSlot.GetCachedShader(*spShape, nullptr, nullptr, nullptr), nullptr);
}

TEST(NiGeometry, MaterialNamesReachTheLibraries) {
  struct Library : NiMaterialLibraryBase {
    explicit Library(NiMaterial* pkMaterial) : NiMaterialLibraryBase("shapes"), m_pkMaterial(pkMaterial) {}
    NiMaterial* GetMaterial(const NiFixedString&) override { return m_pkMaterial; }
    NiFixedString GetMaterialName(uint32_t) override { return "listed"; }
    uint32_t GetMaterialCount() const override { return 1; }
    // This plain pointer does not own the material. The test's spMaterial is declared before the
    // library and so outlives it.
    NiMaterial* m_pkMaterial;
  };
  NiPointer<TestMaterial> spMaterial = new TestMaterial("registered");
  NiPointer<Library> spLibrary = new Library(spMaterial);
  NiPointer<NiTriShape> spShape = Shape();
  // The library lists "listed" but returns a material named "registered". The slot takes the
  // returned object as it is, without comparing the two names.
  EXPECT_TRUE(spShape->AddMaterial("listed"));
  EXPECT_EQ(spShape->GetMaterialSlot(0).GetMaterial(), spMaterial);
}

TEST(NiGeometry, SetShaderUsesTheShadersOwnMaterial) {
  NiPointer<NiTriShape> spShape = Shape();
  NiPointer<TestShader> spShader = new TestShader("Glow", 0);
  spShape->SetShader(spShader);
  ASSERT_EQ(spShape->GetMaterialCount(), 1u);
  const NiMaterialSlot& kSlot = spShape->GetMaterialSlot(0);
  // SetShader passes no extra value, so the slot holds the default, all bits set. The material is
  // registered under the shader's name, which is how the second shape below comes to share it.
  EXPECT_EQ(kSlot.GetMaterialExtraData(), 0xFFFFFFFFu);
  EXPECT_EQ(kSlot.GetMaterial(), NiMaterial::GetMaterial("Glow"));
  EXPECT_TRUE(spShader->IsInitialized());
  // Without a shader factory only the cached shader can serve; it is of
  // implementation 0, not the factory's choice.
  EXPECT_EQ(spShape->GetActiveShader(), nullptr);
  NiPointer<NiTriShape> spOther = Shape();
  spOther->SetShader(spShader);
  EXPECT_EQ(spOther->GetMaterialSlot(0).GetMaterial(), kSlot.GetMaterial());
}

TEST(NiGeometry, AMaterialWithoutADataValueAsksForTheDefaultImplementation) {
  TestShaderFactory* pkFactory = new TestShaderFactory;
  // Two shaders share one name and differ in implementation. Only the one with implementation 0 is
  // in the factory, so returning the wrong one, or searching the factory at all, would show up in
  // the checks below.
  NiPointer<TestShader> spDefault = new TestShader("PlainQuad", NiShaderFactory::DEFAULT_IMPLEMENTATION);
  pkFactory->m_kShaders.push_back(new TestShader("PlainQuad", 0));
  NiPointer<NiMaterial> spMaterial = NiSingleShaderMaterial::Create(spDefault, false);
  NiPointer<NiTriShape> spActive = Shape(), spAdded = Shape();
  // One shape activates the material directly and the other adds it first, because both ways must
  // store the same default extra value.
  spActive->SetActiveMaterial(spMaterial);
  spAdded->AddMaterial(spMaterial);
  spAdded->SetActiveMaterial(spMaterial);
  for (NiTriShape* pkShape : {static_cast<NiTriShape*>(spActive), static_cast<NiTriShape*>(spAdded)}) {
    EXPECT_EQ(pkShape->GetMaterialSlot(0).GetMaterialExtraData(), NiShaderFactory::DEFAULT_IMPLEMENTATION);
    // The shader the material was made from serves; none is built again.
    EXPECT_EQ(pkShape->GetActiveShader(), spDefault);
  }
  EXPECT_EQ(pkFactory->m_iFinds, 0);
  // The factory is shared by the whole process. If it stayed, tests that count on having no
  // factory, such as the one for SetShader, would find this one.
  NiShaderFactory::Destroy();
}

TEST(NiGeometry, ClonesShareTheDataAndHoldTheSameMaterials) {
  NiPointer<NiTriShape> spShape = Shape();
  NiPointer<TestMaterial> spA = new TestMaterial("A"), spB = new TestMaterial("B");
  spShape->AddMaterial(spA, 1);
  spShape->SetActiveMaterial(spB, 2);
  // The cache is switched on so that the clone's disabled state proves the setting is not copied.
  // The clone also starts with its shader cache marked stale.
  spShape->SetShaderCacheEnabled(true);
  NiPointer<TestSkin> spSkin = new TestSkin;
  spShape->SetSkinInstance(spSkin);
  NiPointer<NiTriShape> spClone = static_cast<NiTriShape*>(spShape->Clone());
  // Both shapes point to one data object, so changing the vertices through either changes both.
  // The skin instance is different: the clone gets its own.
  EXPECT_EQ(spClone->GetModelData(), spShape->GetModelData());
  ASSERT_EQ(spClone->GetMaterialCount(), 2u);
  EXPECT_EQ(spClone->GetMaterialSlot(spClone->GetActiveMaterialIndex()).GetMaterial(), spB);
  // Slots keep their order and extra values: A with 1 in slot 0, B with 2 in slot 1, and B active.
  EXPECT_EQ(spClone->GetMaterialSlot(1).GetMaterialExtraData(), 2u);
  EXPECT_FALSE(spClone->GetShaderCacheEnabled());
  EXPECT_TRUE(spClone->GetShaderCacheStale());
  EXPECT_NE(spClone->GetSkinInstance(), spSkin);
  ASSERT_NE(spClone->GetSkinInstance(), nullptr);
  EXPECT_TRUE(spClone->IsEqual(spShape));
  // Without model data a geometry is never equal to another.
  NiPointer<NiTriShape> spEmpty = new NiTriShape, spOtherEmpty = new NiTriShape;
  EXPECT_FALSE(spEmpty->IsEqual(spOtherEmpty));
}

TEST(NiGeometry, TransformChangesAreBakedIntoTheData) {
  NiPointer<NiTriShape> spShape = Shape();
  spShape->ApplyTransformChange(NiMatrix3::IDENTITY, NiPoint3(1, 2, 3), false);
  NiGeometryData* pkData = spShape->GetModelData();
  // The first vertex moves from (-1, 0, 0) by (1, 2, 3) to (0, 2, 3). Normals are directions, so
  // the translation leaves them alone, while the bound's centre moves along with the vertices.
  EXPECT_EQ(pkData->GetVertices()[0], NiPoint3(0, 2, 3));
  EXPECT_EQ(pkData->GetNormals()[0], NiPoint3(0, 0, 1));
  EXPECT_EQ(pkData->GetBound().m_kCenter, NiPoint3(1, 2, 3));

  // Given in the parent's space, the change is moved into the model's first.
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutZ(NI_HALF_PI);
  spShape->SetRotate(kTurn);
  spShape->SetScale(2.0f);
  spShape->ApplyTransformChange(NiMatrix3::IDENTITY, NiPoint3(4, 0, 0), true);
  // (4, 0, 0) in the parent is (0, 2, 0) in the turned model of scale 2.
  EXPECT_TRUE(PointNear(pkData->GetVertices()[0], NiPoint3(0, 4, 3), 1e-5f));
}

TEST(NiGeometry, DataConsistencyFollowsControllersSkinAndRenderer) {
  NiPointer<NiTriShape> spShape = Shape();
  NiGeometryData* pkData = spShape->GetModelData();
  spShape->UpdateDataConsistency(false);
  EXPECT_EQ(pkData->GetConsistency(), NiGeometryData::STATIC);

  NiPointer<TestSkin> spSkin = new TestSkin;
  spShape->SetSkinInstance(spSkin);
  spShape->UpdateDataConsistency(true);
  // A skin without a partition makes the data VOLATILE. Once a partition is set, and before the
  // renderer below is created, it is STATIC again.
  EXPECT_EQ(pkData->GetConsistency(), NiGeometryData::VOLATILE);
  spSkin->SetSkinPartition(new NiSkinPartition);
  spShape->UpdateDataConsistency(false);
  EXPECT_EQ(pkData->GetConsistency(), NiGeometryData::STATIC);
  {
    // With this renderer present and no hardware skinning flag set by the test, the argument
    // decides: false gives VOLATILE and true gives STATIC. Once the renderer reports hardware
    // skinning, false gives STATIC as well. The enclosing block drops the renderer before the
    // controller is tested.
    NiPointer<TestRenderer> spRenderer = new TestRenderer;
    spShape->UpdateDataConsistency(false);
    EXPECT_EQ(pkData->GetConsistency(), NiGeometryData::VOLATILE);
    spShape->UpdateDataConsistency(true);
    EXPECT_EQ(pkData->GetConsistency(), NiGeometryData::STATIC);
    spRenderer->m_uiFlags = NiRenderer::CAPS_HARDWARESKINNING;
    spShape->UpdateDataConsistency(false);
    EXPECT_EQ(pkData->GetConsistency(), NiGeometryData::STATIC);
  }
  // The skin is taken off so that the controller alone can account for the VOLATILE result.
  spShape->SetSkinInstance(nullptr);
  NiPointer<Morpher> spMorpher = new Morpher;
  spMorpher->SetTarget(spShape);
  pkData->MarkAsChanged(NiGeometryData::VERTEX_MASK);
  spShape->UpdateDataConsistency(false);
  // The dirty flags hold the consistency together with the change mask. Updating the consistency
  // must keep the vertex bit, or the record of the changed vertices would be lost.
  EXPECT_EQ(pkData->GetDirtyFlags(), NiGeometryData::VOLATILE | NiGeometryData::VERTEX_MASK);
}

TEST(NiGeometry, SkinnedGeometryIsAlwaysSelectedAndNeverRigid) {
  NiPointer<NiTriShape> spShape = Shape();
  // These starting values are the opposite of what a skin forces. The first call must leave them
  // as they are, and the second must flip both.
  bool bSelective = false, bRigid = true;
  spShape->ComputeSelectiveFlags(bSelective, false, bRigid);
  EXPECT_FALSE(bSelective);
  EXPECT_TRUE(bRigid);
  spShape->SetSkinInstance(new TestSkin);
  spShape->ComputeSelectiveFlags(bSelective, false, bRigid);
  EXPECT_TRUE(bSelective);
  EXPECT_FALSE(bRigid);
  // The mask 0x0016 covers three bits, 0x10, 0x04 and 0x02, and the comparison requires all of
  // them to be set.
  EXPECT_EQ(spShape->GetFlags() & 0x0016, 0x0016);
}

TEST(NiGeometry, DrawingHandsTheStatesToTheRenderer) {
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  NiPointer<NiTriShape> spShape = Shape("drawn");
  NiPointer<Morpher> spMorpher = new Morpher;
  spMorpher->SetTarget(spShape);
  // This fills the stored property state, and the draw call must then receive that same object
  // rather than a copy.
  spShape->UpdateProperties();
  spShape->RenderImmediate(spRenderer);
  ASSERT_EQ(spRenderer->m_kCalls.size(), 1u);
  EXPECT_EQ(spRenderer->m_kCalls[0].m_kOperation, "DrawTriShape");
  EXPECT_EQ(spRenderer->m_kCalls[0].m_pkProperties, spShape->GetStoredPropertyState());
  // Drawing gives the attached controller its one chance to act before the shape is drawn.
  EXPECT_EQ(spMorpher->m_iPreDisplays, 1);
}

TEST(NiGeometry, ReleasingRendererDataReachesDataSkinAndEffects) {
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiTriShape> spShape = Shape();
  NiPointer<TestSkin> spSkin = new TestSkin;
  NiPointer<NiSkinPartition> spPartition = new NiSkinPartition;
  spSkin->SetSkinPartition(spPartition);
  spShape->SetSkinInstance(spSkin);
  NiPointer<scenetest::MaterialProperty> spMaterial = new scenetest::MaterialProperty;
  spShape->AttachProperty(spMaterial);
  // The alpha property is attached as a contrast: it causes no purge call, so the expected list
  // has no entry for it.
  spShape->AttachProperty(new scenetest::AlphaProperty);
  spNode->AttachChild(spShape);
  NiPointer<TestLight> spLight = new TestLight;
  spNode->AttachEffect(spLight);
  // Starting at the node reaches the child shape too. The comparison also fixes the order: the
  // node's effect first, then the shape's material property, geometry data, skin instance and skin
  // partition.
  spNode->ReleaseRendererData(spRenderer);
  std::vector<std::pair<std::string, const NiObject*>> kCalls;
  for (const auto& kCall : spRenderer->m_kCalls) kCalls.emplace_back(kCall.m_kOperation, kCall.m_pkObject);
  EXPECT_EQ(kCalls,
            (std::vector<std::pair<std::string, const NiObject*>>{{"PurgeEffect", spLight},
                                                                  {"PurgeMaterial", spMaterial},
                                                                  {"PurgeGeometryData", spShape->GetModelData()},
                                                                  {"PurgeSkinInstance", spSkin},
                                                                  {"PurgeSkinPartition", spPartition}}));
}

TEST(NiGeometry, NewModelDataIsAnnouncedToTheCollisionObject) {
  NiPointer<NiTriShape> spShape = Shape();
  NiPointer<Recorder> spRecorder = new Recorder;
  spRecorder->SetSceneObject(spShape);
  NiPointer<NiGeometryData> spOld = spShape->GetModelData();
  // Passing null is ignored: the old data stays and the collision object hears nothing. With real
  // data it is told first that the data changed and then to update its world data.
  spShape->SetModelData(nullptr);
  EXPECT_EQ(spShape->GetModelData(), spOld);
  EXPECT_TRUE(spRecorder->m_kCalls.empty());
  NiPointer<NiTriShape> spOther = Shape();
  spShape->SetModelData(spOther->GetModelData());
  EXPECT_EQ(spShape->GetModelData(), spOther->GetModelData());
  EXPECT_EQ(spRecorder->m_kCalls, (std::vector<std::string>{"recreate", "update"}));
}

// The geometry's part of a block in the current layout.
vtest::Bytes GeometryMaterialPart(uint32_t uiMaterials, uint32_t uiActive, uint8_t ucDefault) {
  vtest::Bytes kBytes;
  // The part is 17 bytes long, four 32-bit values and one flag byte. All bits set in a link stands
  // for no object.
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // no model data
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // no skin
  vtest::PutU32(kBytes, uiMaterials);
  vtest::PutU32(kBytes, uiActive);
  kBytes.push_back(ucDefault);
  return kBytes;
}

TEST(NiGeometryStream, AnActiveIndexWithoutMaterialsIsNone) {
  NiPointer<NiTriShape> spShape = new NiTriShape;
  vtest::Bytes kBlock = scenetest::AVObjectFields(scenetest::CURRENT_VERSION);
  // The block claims active index 3 with no materials. Loading must turn that into -1, or the
  // index would point past the empty slot list.
  scenetest::Append(kBlock, GeometryMaterialPart(0, 3, 0));
  ASSERT_TRUE(scenetest::ReadsWhole(kBlock, scenetest::CURRENT_VERSION,
                                    [&](NiNIFStream& kStream) { spShape->LoadFromStream(kStream); }));
  EXPECT_EQ(spShape->GetActiveMaterialIndex(), -1);
  EXPECT_FALSE(spShape->GetDefaultMaterialFlag());
  EXPECT_EQ(scenetest::Written([&](NiNIFStream& kStream) { spShape->SaveToStream(kStream); }), [&] {
    vtest::Bytes kSaved = kBlock;
    // The flag is the last byte, so the active index takes up the four bytes before it, at size -
    // 5 to size - 2. All other bytes must be saved just as they were read.
    kSaved[kSaved.size() - 5] = 0xFF;  // -1 is written back
    kSaved[kSaved.size() - 4] = 0xFF;
    kSaved[kSaved.size() - 3] = 0xFF;
    kSaved[kSaved.size() - 2] = 0xFF;
    return kSaved;
  }());
}

TEST(NiGeometryStream, OldFilesNameOneShader) {
  // 20.0.0.5: no material list; a shader named inline with its extra value.
  vtest::Bytes kBlock = scenetest::AVObjectFields(0x14000005);
  vtest::PutU32(kBlock, 0xFFFFFFFF);
  vtest::PutU32(kBlock, 0xFFFFFFFF);
  // The byte 1 says that a shader follows: its name as a length of 4 and the characters without a
  // terminator, then the extra value 9.
  kBlock.push_back(1);
  vtest::PutU32(kBlock, 4);
  kBlock.insert(kBlock.end(), {'R', 'i', 'm', 's'});
  vtest::PutU32(kBlock, 9);
  NiPointer<NiTriShape> spShape = new NiTriShape;
  ASSERT_TRUE(
      scenetest::ReadsWhole(kBlock, 0x14000005, [&](NiNIFStream& kStream) { spShape->LoadFromStream(kStream); }));
  ASSERT_EQ(spShape->GetMaterialCount(), 1u);
  // The loader turns the inline name into a single-shader material, places it in slot 0 and makes
  // it active, so the rest of the code sees an ordinary slot.
  auto* pkMaterial = NiDynamicCast<NiSingleShaderMaterial>(spShape->GetMaterialSlot(0).GetMaterial());
  ASSERT_NE(pkMaterial, nullptr);
  EXPECT_STREQ(pkMaterial->GetShaderName(), "Rims");
  EXPECT_EQ(spShape->GetMaterialSlot(0).GetMaterialExtraData(), 9u);
  EXPECT_EQ(spShape->GetActiveMaterialIndex(), 0);
}

TEST(NiGeometryStream, LinesKeepDataAndMaterialsThroughAFile) {
  NiPointer<TestMaterial> spMaterial = new TestMaterial("Wire");
  auto* pkVertices = new NiPoint3[2]{NiPoint3(0, 0, 0), NiPoint3(0, 3, 0)};
  NiPointer<NiLines> spLines = new NiLines(2, pkVertices, nullptr, nullptr, 0, 0, nullptr);
  spLines->SetActiveMaterial(spMaterial, 4);
  spLines->MarkMaterialsDirtyDefault(false);
  NiPointer<NiObject> spLoaded = scenetest::SavedAndLoaded(spLines);
  auto* pkLines = NiDynamicCast<NiLines>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkLines, nullptr);
  EXPECT_TRUE(pkLines->IsEqual(spLines));
  // Loading creates separate model data with equal content. The material is the very same object,
  // because it is looked up among the living ones and not rebuilt from the file.
  EXPECT_NE(pkLines->GetModelData(), spLines->GetModelData());
  ASSERT_EQ(pkLines->GetMaterialCount(), 1u);
  EXPECT_EQ(pkLines->GetMaterialSlot(0).GetMaterial(), spMaterial);
  EXPECT_EQ(pkLines->GetMaterialSlot(0).GetMaterialExtraData(), 4u);
  EXPECT_EQ(pkLines->GetActiveMaterialIndex(), 0);
  // The loaded lines hold a reference to the material. They must go first, or it would stay
  // registered and the second load would find it.
  spLoaded = nullptr;

  // A material that is gone when the file is read is logged and skipped.
  NiNIFStream kWriter;
  kWriter.InsertObject(spLines);
  char* pcBuffer = nullptr;
  uint32_t uiSize = 0;
  // Saving comes before the material is removed, so that the buffer still names it. Save supplies
  // the buffer, which is released with NiMemFree further down.
  ASSERT_TRUE(kWriter.Save(pcBuffer, uiSize));
  spLines->RemoveMaterial(spMaterial);
  // With the slot removed, this drops the last reference the test holds, and the name "Wire" can
  // no longer be resolved.
  spMaterial = nullptr;
  vtest::TempDir kDir;
  // Debugger output goes to a file so that the log text can be checked. Both this and the logger
  // setting affect the whole process and are put back after the load.
  ASSERT_TRUE(win32::DebugOutput::SendToFile(kDir / "debugger.txt"));
  NiLogger::SetOutputToDebugger(0, true);
  NiNIFStream kReader;
  EXPECT_TRUE(kReader.Load(pcBuffer, uiSize));
  NiLogger::SetOutputToDebugger(0, false);
  win32::DebugOutput::SendToStandardError();
  NiMemFree(pcBuffer);
  // The load as a whole succeeds despite the missing material. The geometry simply ends up with no
  // slot for it.
  EXPECT_EQ(static_cast<NiGeometry*>(kReader.GetObjectAt(0))->GetMaterialCount(), 0u);
  EXPECT_NE(vtest::ReadFile(kDir / "debugger.txt").find("Material Wire not found during file loading.\n"),
            std::string::npos);
}

}  // namespace
