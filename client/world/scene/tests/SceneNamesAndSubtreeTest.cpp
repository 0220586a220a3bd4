// Name operations and the subtree operations on loaded models.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "client/world/scene/QdSceneNames.h"
#include "client/world/scene/QdSceneSubtree.h"
#include "engine/animation/NiGeomMorpherController.h"
#include "engine/animation/NiVisController.h"
#include "engine/entity/NiEntityErrorCollector.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/particles/NiPSysEmitterCtlr.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiParticles.h"
#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiZBufferProperty.h"
#include "engine/scene/tests/RenderTestClasses.h"

namespace {

// Small scene graphs are built by hand, passed to one subtree operation at a time, and checked
// object by object; the first tests cover name comparison, component lookup and the shared entity
// error collector. SceneTriangle supplies the geometry and RangedController the timed controllers.
// A root is held in an NiPointer while its children, properties and controllers are raw pointers,
// valid only as long as something in the graph still holds them. Where an operation depends on the
// renderer's abilities, a test renderer is constructed before the call.
NiTriShape* SceneTriangle(const char* pcName = nullptr) {
  // Three vertices and one triangle, with no normals, colours or texture coordinates. The shape
  // takes over both arrays, so nothing here frees them.
  auto* pkShape = new NiTriShape(3, new NiPoint3[3]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, nullptr, nullptr, nullptr, 0, 0,
                                 1, new uint16_t[3]{0, 1, 2});
  if (pcName) pkShape->SetName(pcName);
  return pkShape;
}

// Counts the geometry the renderer was asked to prepare ahead of drawing.
class PrecachingRenderer : public scenetest::TestRenderer {
 public:
  bool PrecacheGeometry(NiGeometry* pkGeometry, uint32_t uiA, uint32_t uiB) override {
    // Recording in call order lets a test check the order of the walk as well as its reach; the
    // two numbers keep only the values of the last call.
    m_kPrecached.push_back(pkGeometry);
    m_uiLastA = uiA;
    m_uiLastB = uiB;
    return true;
  }
  std::vector<NiGeometry*> m_kPrecached;
  uint32_t m_uiLastA = 0, m_uiLastB = 0;
};

TEST(SceneNames, UpperCasingTouchesOnlyAsciiLetters) {
  // The literal is split because a hex escape takes in as many hex digits as follow, so the 'b'
  // would become part of it. Byte 0xE9 must come out unchanged, which a locale-aware conversion
  // would not guarantee.
  std::string kText = "a\xE9" "b/x.nif";
  EXPECT_EQ(ToUpper(kText), "A\xE9" "B/X.NIF");
  // An empty fixed string equals a null pointer, and neither equals a real name.
  EXPECT_TRUE(NameEqualsIgnoreCase(NiFixedString(), nullptr));
  EXPECT_FALSE(NameEqualsIgnoreCase(NiFixedString(), "a"));
  EXPECT_FALSE(NameEqualsIgnoreCase(NiFixedString("a"), nullptr));
  EXPECT_TRUE(NameEqualsIgnoreCase(NiFixedString("Rock"), "ROCK"));
}

TEST(SceneNames, ComponentsAreFoundByTheirName) {
  NiPointer<NiGeneralEntity> spEntity = new NiGeneralEntity("Box", NiTemplateId(), 1);
  auto* pkTransform = new NiTransformationComponent;
  spEntity->AddComponent(pkTransform, false);
  EXPECT_EQ(FindComponentByName(spEntity, "Transformation"), pkTransform);
  // Unlike NameEqualsIgnoreCase, this lookup respects case.
  EXPECT_EQ(FindComponentByName(spEntity, "transformation"), nullptr);
  EXPECT_EQ(FindComponentByName(nullptr, "Transformation"), nullptr);
}

// Shut-down releases the collector: no engine object outlives the run,
// and a later use makes a new, empty one.
TEST(SceneNames, TheEntityErrorCollectorGoesAtItsRelease) {
  // Drops a collector that an earlier test may have left, so that the count taken next does not
  // include one.
  QdReleaseEntityErrors();
  const uint32_t uiBefore = NiRefObject::GetLiveObjectCount();
  QdGetEntityErrors()->ReportError("bad value", "not a number", "rock_1", "Scale");
  EXPECT_EQ(QdGetEntityErrors()->GetErrorCount(), 1u);
  // The collector accounts for exactly one live object; the error it stores adds none.
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), uiBefore + 1);
  QdReleaseEntityErrors();
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), uiBefore);
  EXPECT_EQ(QdGetEntityErrors()->GetErrorCount(), 0u);
  // The check above created a new collector by asking for it, so it is released again.
  QdReleaseEntityErrors();
}

TEST(SceneSubtree, ChildArraysAreCompactedThroughTheSubtree) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiNode* pkA = new NiNode;
  NiPointer<NiAVObject> spB = SceneTriangle();
  spRoot->SetAt(0, pkA);
  // Slot 1 stays empty, which leaves a gap between two children.
  spRoot->SetAt(2, spB);
  spRoot->SetAt(3, new NiNode);
  spRoot->DetachAt(3);
  pkA->SetAt(1, new NiNode);
  pkA->DetachAt(1);
  pkA->SetAt(3, new NiNode);
  pkA->DetachAt(3);
  // Four slots had been used, but detaching the last child lowers the count to 3; the gap at slot
  // 1 remains until the compaction.
  EXPECT_EQ(spRoot->GetArrayCount(), 3u);
  CompactChildArraysInSubtree(spRoot);
  EXPECT_EQ(spRoot->GetArrayCount(), 2u);
  EXPECT_EQ(spRoot->GetChildCount(), 2u);
  EXPECT_EQ(spRoot->GetAt(0), pkA);
  // The second child moves from slot 2 to slot 1, so children keep their order but not their
  // indices.
  EXPECT_EQ(spRoot->GetAt(1), spB);
  EXPECT_EQ(pkA->GetArrayCount(), 0u);
}

TEST(SceneSubtree, GeometryDataIsMarkedVolatileOrStaticForTheRenderer) {
  // Static needs hardware skinning, no morpher and no particles; any one of these conditions
  // failing gives volatile. The hidden case also lacks hardware skinning, so it would turn
  // volatile if it were visited, and keeping MUTABLE proves that it was skipped.
  struct Case {
    const char* name;
    bool bParticles, bSkinningCaps, bMorpher, bHidden;
    NiGeometryData::Consistency eExpected;
  } cases[] = {
      {"plain mesh, hardware skinning", false, true, false, false, NiGeometryData::STATIC},
      {"particles", true, true, false, false, NiGeometryData::VOLATILE},
      {"no hardware skinning", false, false, false, false, NiGeometryData::VOLATILE},
      {"a morpher", false, true, true, false, NiGeometryData::VOLATILE},
      {"hidden: left alone", false, false, false, true, NiGeometryData::MUTABLE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scenetest::TestRenderer kRenderer;
    // The capability is read from the current renderer and not from an argument, so the flag has
    // to be set before the geometry is prepared.
    kRenderer.m_uiFlags = c.bSkinningCaps ? NiRenderer::CAPS_HARDWARESKINNING : 0;
    NiPointer<NiNode> spRoot = new NiNode;
    NiGeometry* pkGeometry = c.bParticles ? static_cast<NiGeometry*>(new NiParticles(
                                                1, new NiPoint3[1], nullptr, nullptr, nullptr, nullptr, nullptr))
                                          : SceneTriangle();
    // Starts from a value that no visited geometry ends with, so an untouched object can be told
    // from a prepared one.
    pkGeometry->GetModelData()->SetConsistency(NiGeometryData::MUTABLE);
    // SetTarget links the controller to the geometry, which is how the morpher is found.
    if (c.bMorpher) (new NiGeomMorpherController)->SetTarget(pkGeometry);
    pkGeometry->SetAppCulled(c.bHidden);
    spRoot->AttachChild(pkGeometry);
    PrepareGeometryDataInSubtree(spRoot, false);
    NiGeometryData* pkData = pkGeometry->GetModelData();
    EXPECT_EQ(pkData->GetConsistency(), c.eExpected);
    // Visited geometry gets the same compress and keep flags whether it turned static or volatile.
    if (!c.bHidden) {
      EXPECT_EQ(pkData->GetCompressFlags(), 31);
      EXPECT_EQ(pkData->GetKeepFlags(), 19);
    }
  }
}

TEST(SceneSubtree, GeometryWalksReachEveryGeometryBelowTheRoot) {
  PrecachingRenderer kRenderer;
  NiPointer<NiNode> spRoot = new NiNode;
  NiNode* pkInner = new NiNode;
  spRoot->AttachChild(pkInner);
  NiTriShape* pkDeep = SceneTriangle();
  NiTriShape* pkShallow = SceneTriangle();
  pkInner->AttachChild(pkDeep);
  spRoot->AttachChild(pkShallow);
  PrecacheSubtreeGeometry(&kRenderer, spRoot, 3, 4);
  // The walk goes depth first in child order: the inner node was attached first, so its triangle
  // comes before the root's own.
  EXPECT_EQ(kRenderer.m_kPrecached, (std::vector<NiGeometry*>{pkDeep, pkShallow}));
  EXPECT_EQ(kRenderer.m_uiLastB, 4u);
  SetGeometryMarkersInSubtree(spRoot, 7, 9);
  EXPECT_EQ(pkDeep->GetMarkerA(), 7);
  EXPECT_EQ(pkDeep->GetMarkerB(), 9);
  UpdateGeometryFlagsRecursive(spRoot, true);
  // Marker B was 9 after the previous call, so the 1 can only come from this one.
  EXPECT_EQ(pkShallow->GetMarkerB(), 1);
  EXPECT_FALSE(pkShallow->GetDefaultMaterialFlag());
}

TEST(SceneSubtree, SearchesAndMovesByName) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiParticleSystem> spSystem = new NiParticleSystem;
  // The object passed in counts too, not just what lies below it.
  EXPECT_TRUE(ContainsParticleSystem(spSystem));
  EXPECT_FALSE(ContainsParticleSystem(spRoot));
  auto* pkCamera = new NiCamera;
  pkCamera->SetName("Eye");
  spRoot->AttachChild(pkCamera);
  spRoot->AttachChild(SceneTriangle("physx"));
  NiNode* pkInner = new NiNode;
  spRoot->AttachChild(pkInner);
  pkInner->AttachChild(SceneTriangle("PhysX"));
  pkInner->AttachChild(SceneTriangle("physx"));
  // Ignores case and searches all depths: one match under the root and two under the inner node.
  EXPECT_EQ(FindAllByName(spRoot, "PHYSX").size(), 3u);
  EXPECT_EQ(FindFirstCameraByName(spRoot, "eye"), pkCamera);
  EXPECT_EQ(FindFirstCameraByName(spRoot, "other"), nullptr);
  EXPECT_EQ(FindAllCameras(spRoot).size(), 1u);
  // The new parent lies outside the searched tree, so moved objects leave it.
  NiPointer<NiNode> spPhysX = new NiNode;
  // Interned names compare by handle: "PhysX" stays.
  EXPECT_EQ(ReparentObjectsByName(spRoot, "physx", spPhysX), 2u);
  EXPECT_EQ(spPhysX->GetChildCount(), 2u);
  // One "physx" is taken from the root and one from the inner node, which keeps only "PhysX".
  EXPECT_EQ(pkInner->GetChildCount(), 1u);
}

TEST(SceneSubtree, PropertyWalksChangeEveryObjectHoldingTheProperty) {
  NiPointer<NiNode> spRoot = new NiNode;
  auto* pkRootAlpha = new NiAlphaProperty;
  spRoot->AttachProperty(pkRootAlpha);
  NiTriShape* pkFirst = SceneTriangle();
  NiTriShape* pkSecond = SceneTriangle();
  NiTriShape* pkBare = SceneTriangle();
  auto* pkFirstAlpha = new NiAlphaProperty;
  auto* pkSecondAlpha = new NiAlphaProperty;
  pkFirst->AttachProperty(pkFirstAlpha);
  pkSecond->AttachProperty(pkSecondAlpha);
  auto* pkFog = new NiFogProperty;
  auto* pkDepth = new NiZBufferProperty;
  pkSecond->AttachProperty(pkFog);
  pkSecond->AttachProperty(pkDepth);
  for (NiTriShape* pkShape : {pkFirst, pkSecond, pkBare}) spRoot->AttachChild(pkShape);

  SetAlphaBlendingInSubtree(spRoot, true);
  // The root is a plain node, so blending is switched on nodes as well as on geometry.
  EXPECT_TRUE(pkRootAlpha->GetAlphaBlending());
  EXPECT_TRUE(pkSecondAlpha->GetAlphaBlending());
  // The value beside the alpha state goes to geometry only.
  SetAlphaExtraValueInSubtree(spRoot, 3);
  EXPECT_EQ(pkRootAlpha->GetExtraValue(), 0u);
  EXPECT_EQ(pkFirstAlpha->GetExtraValue(), 3u);
  SetFogInSubtree(spRoot, true);
  EXPECT_TRUE(pkFog->GetFog());
  SetZBufferInSubtree(spRoot, false, true);
  // Testing and writing are separate switches, given in that order: false turns testing off and
  // true keeps writing on.
  EXPECT_FALSE(pkDepth->GetZBufferTest());
  EXPECT_TRUE(pkDepth->GetZBufferWrite());
  // The walk changes properties that exist and adds none to objects without one.
  EXPECT_EQ(pkBare->FindProperty(NiProperty::ZBUFFER), nullptr);

  // Removes only the property object given, not every alpha property. The triangle was its only
  // holder, so pkFirstAlpha must not be used afterwards.
  RemoveAlphaPropertyInSubtree(spRoot, pkFirstAlpha);
  // FindProperty looks at the object itself: the root's alpha property does not show up here.
  EXPECT_EQ(pkFirst->FindProperty(NiProperty::ALPHA), nullptr);
  EXPECT_EQ(pkSecond->FindProperty(NiProperty::ALPHA), pkSecondAlpha);
  EXPECT_EQ(spRoot->FindProperty(NiProperty::ALPHA), pkRootAlpha);
}

TEST(SceneSubtree, ParticleSystemsAreHiddenStoppedAndUnfogged) {
  NiPointer<NiNode> spRoot = new NiNode;
  auto* pkSystem = new NiParticleSystem;
  auto* pkEmitter = new NiPSysEmitterCtlr;
  pkEmitter->SetTarget(pkSystem);
  // A second controller of another kind on the same system shows that only emitter controllers are
  // stopped.
  auto* pkOther = new NiVisController;
  pkOther->SetTarget(pkSystem);
  auto* pkBillboard = new NiBillboardNode;
  auto* pkOldFog = new NiFogProperty;
  pkOldFog->SetFog(true);
  pkBillboard->AttachProperty(pkOldFog);
  NiNode* pkPlain = new NiNode;
  for (NiAVObject* pkChild : {static_cast<NiAVObject*>(pkSystem), static_cast<NiAVObject*>(pkBillboard),
                              static_cast<NiAVObject*>(pkPlain)})
    spRoot->AttachChild(pkChild);

  SetParticleSystemsHidden(spRoot, true);
  EXPECT_TRUE(pkSystem->GetAppCulled());
  EXPECT_FALSE(pkPlain->GetAppCulled());
  // The flag means stop: true deactivates the emitters, and false below starts them again.
  StopParticleEmitters(spRoot, true);
  EXPECT_FALSE(pkEmitter->GetActive());
  EXPECT_TRUE(pkOther->GetActive());
  StopParticleEmitters(spRoot, false);
  EXPECT_TRUE(pkEmitter->GetActive());

  // The particle system had no fog property and the billboard had one switched on; both end with
  // one that is switched off, while the plain node gets none.
  ResetFogOnBillboardsAndParticles(spRoot);
  for (NiAVObject* pkObject : {static_cast<NiAVObject*>(pkSystem), static_cast<NiAVObject*>(pkBillboard)}) {
    auto* pkFog = static_cast<NiFogProperty*>(pkObject->FindProperty(NiProperty::FOG));
    ASSERT_TRUE(pkFog);
    EXPECT_NE(pkFog, pkOldFog);
    EXPECT_FALSE(pkFog->GetFog());
  }
  EXPECT_EQ(pkPlain->FindProperty(NiProperty::FOG), nullptr);
}

// A controller of the target over the key range.
NiVisController* RangedController(NiObjectNET* pkTarget, float fBegin, float fEnd) {
  auto* pkController = new NiVisController;
  // The target holds the controller from here on, so the returned pointer is valid only while the
  // target lives.
  pkController->SetTarget(pkTarget);
  pkController->SetLoKeyTime(fBegin);
  pkController->SetHiKeyTime(fEnd);
  return pkController;
}

// Server time 12345 ms: a range of 0.5 to 2.5 s gives (12345 + 500) mod
// 2000 = 845 ms; a property's range of 0 to 4 s gives 345 ms; a controller
// without a key range keeps its phase.
TEST(SceneSubtree, ControllersTakeTheServerTimeWithinTheirKeyRange) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiVisController* pkRanged = RangedController(spRoot, 0.5f, 2.5f);
  auto* pkChild = new NiNode;
  spRoot->AttachChild(pkChild);
  auto* pkAlpha = new NiAlphaProperty;
  pkChild->AttachProperty(pkAlpha);
  NiVisController* pkOnProperty = RangedController(pkAlpha, 0.0f, 4.0f);
  // No key times are set on this one, so there is no range to wrap the time into.
  auto* pkUnranged = new NiVisController;
  pkUnranged->SetTarget(pkChild);
  pkUnranged->SetPhase(7.0f);

  SyncControllersToServerTime(spRoot, 12345);
  EXPECT_FLOAT_EQ(pkRanged->GetPhase(), 0.845f);
  EXPECT_FLOAT_EQ(pkOnProperty->GetPhase(), 0.345f);
  EXPECT_EQ(pkUnranged->GetPhase(), 7.0f);
  // Days of server time still give a phase within the range.
  SyncControllersToServerTime(spRoot, 4000000000ull);
  // (4000000000 + 500) mod 2000 = 500 ms. The phase is computed afresh from the time, not added to
  // the one set by the first call.
  EXPECT_FLOAT_EQ(pkRanged->GetPhase(), 0.5f);
}

// A loaded file may leave a property slot empty and give key times no
// millisecond count holds: those controllers keep their phases.
TEST(SceneSubtree, ServerTimePassesOverEmptyPropertiesAndEndlessKeyRanges) {
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->AttachProperty(nullptr);
  // The second value overflows float once multiplied by 1000. The third is 2.0e12 ms, which is
  // finite but far more than 32 bits hold.
  const float afEnds[] = {std::numeric_limits<float>::infinity(), 3.0e38f, 2.0e9f};
  std::vector<NiVisController*> kEndless;
  for (float fEnd : afEnds) {
    kEndless.push_back(RangedController(spRoot, 0.0f, fEnd));
    kEndless.back()->SetPhase(7.0f);
  }
  // Shares its node with the three endless controllers, so passing over them must not keep the
  // rest of the object from being set.
  NiVisController* pkRanged = RangedController(spRoot, 0.5f, 2.5f);

  SyncControllersToServerTime(spRoot, 12345);
  for (const NiVisController* pkController : kEndless) EXPECT_EQ(pkController->GetPhase(), 7.0f);
  EXPECT_FLOAT_EQ(pkRanged->GetPhase(), 0.845f);
}

// Every controller of every object takes the negated phase; a property's
// controllers are not the object's and keep theirs.
TEST(SceneSubtree, ControllerPhasesAreSetToTheNegatedTime) {
  // A null root is accepted and does nothing.
  SetControllerPhaseInSubtree(nullptr, 1.5f);
  // A chain of three nodes with two controllers each, the last one with an
  // alpha property that has a controller of its own.
  NiPointer<NiNode> spRoot = new NiNode;
  std::vector<NiVisController*> kOnNodes;
  NiNode* pkLast = spRoot;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      auto* pkChild = new NiNode;
      pkLast->AttachChild(pkChild);
      pkLast = pkChild;
    }
    // Indices follow the chain: 0 and 1 sit on the root, 2 and 3 on the middle node, 4 and 5 on
    // the last.
    for (int j = 0; j < 2; ++j) kOnNodes.push_back(RangedController(pkLast, 0.0f, 1.0f));
  }
  auto* pkAlpha = new NiAlphaProperty;
  pkLast->AttachProperty(pkAlpha);
  NiVisController* pkOnProperty = RangedController(pkAlpha, 0.0f, 1.0f);
  pkOnProperty->SetPhase(7.0f);

  SetControllerPhaseInSubtree(spRoot, 1.5f);
  for (const NiVisController* pkController : kOnNodes) EXPECT_EQ(pkController->GetPhase(), -1.5f);
  EXPECT_EQ(pkOnProperty->GetPhase(), 7.0f);
  SetControllerPhaseInSubtree(pkLast, -2.0f);
  // The given time is negated, so -2.0 gives a phase of 2.0.
  EXPECT_EQ(kOnNodes[5]->GetPhase(), 2.0f);
  EXPECT_EQ(kOnNodes[0]->GetPhase(), -1.5f) << "only the subtree below the root given";
}

TEST(SceneSubtree, LoadedModelsArePreparedForDrawing) {
  EXPECT_FALSE(OptimizeLoadedModel(nullptr, true));
  NiPointer<NiNode> spRoot = new NiNode;
  // Leaves slots 0 and 1 empty, so the model also has gaps to compact.
  spRoot->SetAt(2, SceneTriangle());
  // Two groups on one transform become one; a skinned mesh drops its
  // partition to have it built again.
  NiTriShape* pkSkinned = SceneTriangle();
  auto* pkSkin = new NiSkinInstance;
  pkSkin->SetSkinPartition(new NiSkinPartition);
  pkSkinned->SetSkinInstance(pkSkin);
  for (int i = 0; i < 2; ++i) {
    auto* pkGroup = new NiNode;
    // The equal translation is what makes the two groups mergeable.
    pkGroup->SetTranslate(NiPoint3(1, 2, 3));
    pkGroup->AttachChild(i == 0 ? pkSkinned : SceneTriangle());
    spRoot->AttachChild(pkGroup);
  }
  EXPECT_TRUE(OptimizeLoadedModel(spRoot, true));
  // The root had a triangle and two groups. Merging leaves two children, and compacting removes
  // the empty slots, so the group ends at index 1.
  EXPECT_EQ(spRoot->GetArrayCount(), 2u);
  // Fetched from the root again because merging does not keep both of the groups made in the loop.
  auto* pkGroup = NiDynamicCast<NiNode>(spRoot->GetAt(1));
  ASSERT_TRUE(pkGroup);
  // The merged group holds the triangles of both, so no geometry is lost.
  EXPECT_EQ(pkGroup->GetChildCount(), 2u);
  EXPECT_EQ(pkSkin->GetSkinPartition(), nullptr);
  EXPECT_EQ(pkSkinned->GetMarkerB(), 1);
}

}  // namespace
